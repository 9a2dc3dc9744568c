/*
 * Checks that each dialog's preview routine, run on a buffer cut from the base plane, gives the
 * very bytes its command writes. The pair builders sweep slider values for each mode and pair a
 * preview call with the method called on the same values, converted as the command handler
 * converts them. ExpectPreviewMatchesMethod runs every pair on an image holding all values and on
 * a random 7 x 5 image. It compares the buffer with the over plane or the current plane, as
 * writesOver selects. The last tests give one-row worked examples and the base-plane means used by
 * the colour average.
 */
#include "filters/common/tonemodes.h"
#include "filters/common/tonepreview.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/filters/filter_image.h"

namespace {
// A dialog's preview with its slider values, and the command that the same
// values start (converted as the command handler converts them).
struct PreviewPair {
  std::string what;
  std::function<void(CPmImage&)> method;
  bool writesOver;  // the method writes the over plane instead of the current plane
  // The preview gets the image as well, since the colour average needs the base plane's means.
  std::function<void(BYTE* buffer, int width, int height, const CPmImage& image)> preview;
};

// Mode 1 (contrast) becomes ApplyLevels(0, 255, v, 255 - v, 0) and mode 2 brightness, both over
// -100..100. Mode 3 posterizes with 2..10 levels, and mode 4 thresholds at every third value from
// 0 to 255.
std::vector<PreviewPair> ToneLevelPairs() {
  std::vector<PreviewPair> pairs;
  // add captures pairs by reference, but each preview lambda copies mode and v, so it still holds
  // them after the loop moves on.
  auto add = [&](int mode, int v, std::function<void(CPmImage&)> method) {
    pairs.push_back({"tone level " + std::to_string(mode) + " at " + std::to_string(v), std::move(method), false,
                     [=](BYTE* b, int w, int h, const CPmImage&) { tone::PreviewToneLevel(b, w, h, mode, v); }});
  };
  for (int v = -100; v <= 100; ++v) {
    const float f = float(v);
    add(1, v, [=](CPmImage& i) { i.ApplyLevels(0, 255, f, 255 - f, 0); });
    add(2, v, [=](CPmImage& i) { i.ApplyBrightness(short(v)); });
  }
  for (int v = 2; v <= 10; ++v) add(3, v, [=](CPmImage& i) { i.ApplyPosterize(v); });
  for (int v = 0; v <= 255; v += 3) add(4, v, [=](CPmImage& i) { i.ApplyTwoTone(v); });
  return pairs;
}

// Modes 1 to 5 are balance, CMY, hue/saturation, average and gamma. CMY and average write the over
// plane, so their pairs pass over as true.
std::vector<PreviewPair> ColorAdjustPairs() {
  std::vector<PreviewPair> pairs;
  auto add = [&](int mode, int p1, int p2, int p3, bool over, std::function<void(CPmImage&)> method) {
    pairs.push_back({"colour adjust " + std::to_string(mode) + " at " + std::to_string(p1) + ", " + std::to_string(p2) +
                         ", " + std::to_string(p3),
                     std::move(method), over, [=](BYTE* b, int w, int h, const CPmImage& image) {
                       // ExpectPreviewMatchesMethod calls the preview before the method, so the
                       // means come from the untouched base plane.
                       tone::PreviewColorAdjust(b, w, h, mode, p1, p2, p3, tone::ColorAverageMeans(image));
                     }});
  };
  // The triples reach both ends, ±255, and mix in small and odd values.
  const int signedTriples[][3] = {{0, 0, 0}, {255, -255, 17}, {-100, 50, 100}, {-255, 255, -1}, {100, -100, 90}};
  for (const auto& t : signedTriples) {
    const short a = short(t[0]), b = short(t[1]), c = short(t[2]);
    add(1, a, b, c, false, [=](CPmImage& i) { i.ApplyColorBalance(a, b, c); });
    add(2, a, b, c, true, [=](CPmImage& i) { i.ChangeCMY(a, b, c); });
  }
  // Hue runs from -180 to 180 in steps of 15. The second and third of each triple serve as
  // saturation and luma.
  for (int hue = -180; hue <= 180; hue += 15)
    for (const auto& t : signedTriples) {
      const short b = short(t[1]), c = short(t[2]);
      add(3, hue, b, c, false, [=](CPmImage& i) { i.ApplyHueSaturation(short(hue), b, c); });
    }
  const int averages[][3] = {{128, 128, 128}, {0, 255, 17}, {255, 0, 200}};
  for (const auto& t : averages)
    add(4, t[0], t[1], t[2], true, [=](CPmImage& i) { i.ColorAverage(BYTE(t[0]), BYTE(t[1]), BYTE(t[2])); });
  const int tenths[][3] = {{10, 10, 10}, {5, 25, 50}, {13, 7, 41}};
  for (const auto& t : tenths)
    add(5, t[0], t[1], t[2], false, [=](CPmImage& i) { i.ApplyGamma(t[0] * 0.1, t[1] * 0.1, t[2] * 0.1); });
  return pairs;
}

// Channels 0 to 3 are each paired with every pair of the five levels, including equal bounds and
// low above high. Single hue runs every 5 degrees.
std::vector<PreviewPair> HistogramAndHuePairs() {
  std::vector<PreviewPair> pairs;
  const int levels[] = {0, 50, 100, 200, 255};
  for (int channel = 0; channel < 4; ++channel)
    for (int lo : levels)
      for (int hi : levels)
        pairs.push_back(
            {"histogram " + std::to_string(lo) + ".." + std::to_string(hi) + " channel " + std::to_string(channel),
             [=](CPmImage& i) { i.ApplyLevels(0, 255, float(lo), float(hi), channel); }, false,
             [=](BYTE* b, int w, int h, const CPmImage&) { tone::PreviewHistogram(b, w, h, lo, hi, channel); }});
  for (int hue = -180; hue <= 180; hue += 5)
    pairs.push_back({"single hue " + std::to_string(hue), [=](CPmImage& i) { i.ApplySingleHue(hue); }, false,
                     [=](BYTE* b, int w, int h, const CPmImage&) { tone::PreviewSingleHue(b, w, h, hue); }});
  return pairs;
}

// The preview, run on the buffer cut from the base plane, gives the bytes
// the method writes into its plane.
void ExpectPreviewMatchesMethod(const std::vector<PreviewPair>& pairs) {
  for (const PreviewPair& p : pairs) {
    // Seed 0 uses the all-values image and seed 1 a random 7 x 5 image.
    for (unsigned seed = 0; seed < 2; ++seed) {
      FilterImage f = seed == 0 ? FilterImage::AllValues() : FilterImage::Random(7, 5, seed);
      // AsBuffer cuts the plane into a packed buffer without padding, the form the preview works
      // on.
      std::vector<BYTE> buffer = f.AsBuffer(f.image.basePixels);
      p.preview(buffer.data(), f.image.width, f.image.height, f.image);
      p.method(f.image);
      // The buffer is compared with the plane the method writes.
      ASSERT_EQ(buffer, f.AsBuffer(p.writesOver ? f.image.overPixels : f.image.pixels)) << p.what << ", image " << seed;
    }
  }
}

TEST(TonePreview, ToneLevelDialogGivesTheCommandsBytes) { ExpectPreviewMatchesMethod(ToneLevelPairs()); }
TEST(TonePreview, ColorAdjustDialogGivesTheCommandsBytes) { ExpectPreviewMatchesMethod(ColorAdjustPairs()); }
TEST(TonePreview, HistogramAndSingleHueGiveTheCommandsBytes) { ExpectPreviewMatchesMethod(HistogramAndHuePairs()); }

// The dialogs' worked examples, on one-row buffers (blue, green, red).
TEST(TonePreview, DialogWorkedExamples) {
  using Bgr = std::vector<int>;
  using Preview = std::function<void(BYTE*, int)>;
  // Each preview runs on one row whose width is the buffer's byte count divided by three.
  auto toneLevel = [](int mode, int v) -> Preview {
    return [=](BYTE* b, int w) { tone::PreviewToneLevel(b, w, 1, mode, v); };
  };
  // Means 0: the image has no base plane.
  auto colorAdjust = [](int mode, int p1, int p2, int p3) -> Preview {
    // Zero means stand for an image without a base plane. The average then shifts each byte by its
    // target: 10, 20, 30 with red 5, green 6 and blue 7 becomes 17, 26, 35.
    return [=](BYTE* b, int w) { tone::PreviewColorAdjust(b, w, 1, mode, p1, p2, p3, {0, 0, 0}); };
  };
  auto histogram = [](int lo, int hi, int channel) -> Preview {
    return [=](BYTE* b, int w) { tone::PreviewHistogram(b, w, 1, lo, hi, channel); };
  };
  const struct {
    const char* what;
    Bgr before;
    Preview preview;
    Bgr after;
  } cases[] = {
      {"contrast 100", {100, 128, 155}, toneLevel(1, 100), {0, 129, 255}},
      {"contrast -100", {0, 128, 255}, toneLevel(1, -100), {56, 127, 198}},
      {"contrast 0", {0, 77, 255}, toneLevel(1, 0), {0, 77, 255}},
      {"brightness -100", {250, 150, 50}, toneLevel(2, -100), {150, 50, 0}},
      {"posterize 4",
       {0, 63, 126, 189, 62, 125, 188, 255, 255},
       toneLevel(3, 4),
       {63, 126, 189, 255, 63, 126, 189, 255, 255}},
      {"two levels 128", {128, 128, 128, 129, 129, 129}, toneLevel(4, 128), {0, 0, 0, 255, 255, 255}},
      {"balance, red 255", {10, 20, 30}, colorAdjust(1, 255, 0, 0), {10, 20, 255}},
      {"average without a base plane", {10, 20, 30}, colorAdjust(4, 5, 6, 7), {17, 26, 35}},
      {"histogram, threshold at 100", {100, 101, 0}, histogram(100, 100, 0), {0, 255, 0}},
      {"histogram, inverted", {0, 100, 255}, histogram(255, 0, 0), {255, 155, 0}},
      {"histogram, blue only", {0, 100, 255}, histogram(255, 0, 3), {255, 100, 255}},
      {"unknown tone-level mode", {1, 2, 3}, toneLevel(5, 100), {1, 2, 3}},
      {"unknown colour-adjust mode", {1, 2, 3}, colorAdjust(0, 100, 100, 100), {1, 2, 3}},
      {"unknown histogram channel", {1, 2, 3}, histogram(255, 0, 4), {1, 2, 3}},
  };
  // Bytes run blue, green, red, so "balance, red 255" changes the third byte. "histogram, blue
  // only" inverts only the first byte, turning 0 into 255.
  for (const auto& c : cases) {
    std::vector<BYTE> buffer(c.before.begin(), c.before.end());
    c.preview(buffer.data(), int(buffer.size() / 3));
    EXPECT_EQ(std::vector<int>(buffer.begin(), buffer.end()), c.after) << c.what;
  }
}

// Means: red (90 + 110) / 2 = 100 and green (140 + 160) / 2 = 150. They are returned blue, green,
// red as {128, 150, 100}, and are all zero once the base plane is freed.
TEST(TonePreview, AverageMeansComeFromTheBasePlane) {
  FilterImage f({{90, 140, 128}, {110, 160, 128}});
  EXPECT_EQ(tone::ColorAverageMeans(f.image), (std::array<std::int64_t, 3>{128, 150, 100}));
  f.image.FreeBase();
  EXPECT_EQ(tone::ColorAverageMeans(f.image), (std::array<std::int64_t, 3>{0, 0, 0}));
}

}  // namespace
