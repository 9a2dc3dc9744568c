// The ink and sketch looks: the mode table, the progress passes, pictures
// of one colour, the trace stage's hand fixture, the colours each look may
// give, and the preview against the command where they agree (the edge
// step's orientation, the black ink's grey metal form).
#include "filters/sketch/sketchlooks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "filters/sketch/directionalkernel.h"
#include "filters/sketch/sketchmodes.h"
#include "filters/sketch/sketchpreview.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// The dialog's start values of a mode, direction "左上".
SketchSettings Start(int mode) {
  const sketch::SketchModeRow* row = sketch::FindSketchMode(mode);
  sketch::SketchPositions p{};
  for (std::size_t k = 0; k < 5; ++k) p[k] = row->sliders[k].HasRange() ? row->sliders[k].start : 0;
  return sketch::SettingsOf(0, p);
}

struct ModeCase {
  int mode;
  const char* title;
  std::array<int, 5> starts;  // -1: hidden
  const char* caption3;
  int passes;  // progress range over the height at the start values
};

TEST(SketchModes, EveryModeSetUp) {
  const ModeCase cases[] = {
      {kColorInk, "カラーインク", {3, 2, 2, 30, 50}, nullptr, 6},
      {kInkWash, "水墨画", {3, 2, 2, 30, 50}, nullptr, 7},
      {kBlackInk, "黒インク", {3, 2, 2, 30, 128}, nullptr, 7},
      {kTrace, "トレース", {3, 2, -1, -1, -1}, nullptr, 4},
      {kColorPencil, "色鉛筆", {3, 2, 5, 200, -1}, "筆圧", 6},
      {kPencil, "鉛筆", {3, 2, 5, 200, -1}, "筆圧", 7},
      {kPen, "ペン", {3, 2, 5, 250, -1}, "筆圧", 6},
      {kPastel, "パステル画", {3, 2, 5, 200, -1}, "粗さ", 6},
      {kCharcoal, "木炭画", {3, 2, 5, 200, -1}, "粗さ", 7},
      {kConte, "コンテ画", {3, 2, 5, 250, -1}, "粗さ", 6},
  };
  for (const ModeCase& c : cases) {
    const sketch::SketchModeRow* row = sketch::FindSketchMode(c.mode);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->title, c.title);
    for (std::size_t k = 0; k < 5; ++k) {
      if (c.starts[k] < 0) {
        EXPECT_TRUE(row->sliders[k].hidden) << c.title << k;
      } else {
        EXPECT_EQ(row->sliders[k].start, c.starts[k]) << c.title << k;
      }
    }
    EXPECT_EQ(row->sliders[1].maximum, 3);  // strength limited by the start sensitivity
    if (c.caption3) {
      EXPECT_STREQ(row->sliders[2].caption, c.caption3);
    }
    const bool ink = c.mode <= kBlackInk;
    ASSERT_EQ(row->sliders[3].readOut != nullptr, ink);
    if (ink) {
      EXPECT_EQ(row->sliders[3].readOut(10), "0");
    }
    EXPECT_EQ(SketchProgressPasses(c.mode, Start(c.mode)), c.passes);
  }
  EXPECT_EQ(sketch::FindSketchMode(10), nullptr);
  EXPECT_EQ(sketch::FindSketchMode(-1), nullptr);
}

TEST(SketchLooks, OneColourGivesWhiteAndProgressStaysInRange) {
  for (int mode = kColorInk; mode < kSketchModeCount; ++mode) {
    FilterImage image(16, 14, [](int, int) { return Rgb{70, 140, 210}; });
    image.image.FreeBase();
    RecordingFrame frame;
    const SketchSettings s = Start(mode);
    ApplySketchLook(image.image, mode, s);
    // The snapshot write takes the last height of the range.
    EXPECT_LE(frame.RowSteps(), (SketchProgressPasses(mode, s) - 1) * 14) << mode;
    for (int r = 0; r < 14; ++r)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(image.Current(x, r), (Rgb{255, 255, 255})) << mode;
    EXPECT_EQ(image.image.basePixels, nullptr);
    EXPECT_EQ(image.image.overPixels, nullptr);
    EXPECT_EQ(image.image.maskPixels, nullptr);
  }
}

TEST(SketchLooks, ColoursEachLookGives) {
  for (int mode = kColorInk; mode < kSketchModeCount; ++mode) {
    FilterImage image = FilterImage::Random(20, 17, 9);
    image.image.FreeBase();
    ApplySketchLook(image.image, mode, Start(mode));
    for (int r = 0; r < 17; ++r)
      for (int x = 0; x < 20; ++x) {
        const Rgb p = image.Current(x, r);
        if (mode == kBlackInk || mode == kPen || mode == kConte) {
          EXPECT_TRUE(p == (Rgb{0, 0, 0}) || p == (Rgb{255, 255, 255})) << mode;
        }
        if (mode == kInkWash || mode == kPencil || mode == kCharcoal) {
          EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << mode;
        }
      }
  }
}

// Trace on a picture bright (200) above and dark (50) below on screen,
// direction "上", L 1, s 1: the two lines next to the boundary are edges of
// grey 105, mixed with white: (255 x 105 + i x 150) / 255; all else white.
TEST(SketchLooks, TraceKeepsTheColoursAlongTheEdges) {
  FilterImage image(6, 6, [](int, int r) { return r >= 3 ? Rgb{200, 200, 200} : Rgb{50, 50, 50}; });
  image.image.FreeBase();
  ApplySketchLook(image.image, kTrace, {1, 1, 1, 0, 0, 0});
  for (int r = 0; r < 6; ++r)
    for (int x = 0; x < 6; ++x) {
      const int v = r == 3 ? 222 : r == 2 ? 134 : 255;
      EXPECT_EQ(image.Current(x, r), (Rgb{v, v, v})) << x << "," << r;
    }
}

// The edge step of the preview weights the same screen neighbours as the
// command's: on a top-down buffer of the same picture, every interior
// pixel agrees, for every direction.
TEST(SketchPreview, EdgeStepAgreesWithTheCommandInEveryDirection) {
  for (int direction : {0, 1, 2, 3, 5, 6, 7, 8})
    for (const auto& [L, s] : {std::pair{1, 1}, {2, 1}, {3, 2}}) {
      FilterImage image = FilterImage::Random(14, 12, unsigned(direction * 10 + L));
      std::vector<BYTE> buffer = image.AsBuffer(image.image.pixels);
      ApplyDirectionalKernel(image.image, direction, L, s);
      const auto kernel = BuildDirectionalKernel(direction, L, s, KernelRows::kTopDown);
      PreviewConvolveInverted(buffer.data(), 14, 12, kernel->weights.data(), kernel->side, 1);
      const std::vector<BYTE> command = image.AsBuffer(image.image.pixels);
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 14; ++x)
          for (int c = 0; c < 3; ++c) {
            const std::size_t k = std::size_t(y * 14 + x) * 3 + std::size_t(c);
            const bool frame = x < L || y < L || x >= 14 - L || y >= 12 - L;
            EXPECT_EQ(buffer[k], frame ? 255 : command[k]) << direction << " " << x << "," << y;
          }
    }
}

// Black ink without blur: the preview takes the metal's grey form as the
// command does, so inside its 10-pixel frame it shows the command's pixels.
TEST(SketchPreview, BlackInkPreviewMatchesTheCommand) {
  FilterImage image(30, 26, [](int x, int r) { return Rgb{(x * 37) & 255, (r * 53) & 255, ((x + r) * 29) & 255}; });
  const std::vector<BYTE> region = image.AsBuffer(image.image.pixels);
  image.image.FreeBase();
  SketchSettings s = Start(kBlackInk);
  s.vagueness = 0;
  ApplySketchLook(image.image, kBlackInk, s);
  const std::vector<BYTE> command = image.AsBuffer(image.image.pixels);
  std::vector<BYTE> out(region.size(), 7);
  PreviewSketch(region.data(), out.data(), 30, 26, kBlackInk, {0, {3, 2, 0, 30, 128}});
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 30; ++x)
      for (int c = 0; c < 3; ++c) {
        const std::size_t k = std::size_t(y * 30 + x) * 3 + std::size_t(c);
        const bool frame = x < 10 || y < 10 || x >= 20 || y >= 16;
        EXPECT_EQ(out[k], frame ? 255 : command[k]) << x << "," << y;
      }
}

// The trace blend reads the unfiltered region from the input buffer: what
// the output held before does not matter, and a flat region is white.
TEST(SketchPreview, TraceBlendReadsTheRegionFromItsBuffer) {
  FilterImage image = FilterImage::Random(32, 24, 4);
  const std::vector<BYTE> region = image.AsBuffer(image.image.pixels);
  std::vector<BYTE> first(region.size(), 0), second(region.size(), 255);
  for (int mode = kTrace; mode < kSketchModeCount; ++mode) {
    const SketchControls controls{1, {2, 2, 3, 100, 0}};
    PreviewSketch(region.data(), first.data(), 32, 24, mode, controls);
    PreviewSketch(region.data(), second.data(), 32, 24, mode, controls);
    EXPECT_EQ(first, second) << mode;
  }
  const std::vector<BYTE> flat(std::size_t(32 * 24 * 3), 90);
  PreviewSketch(flat.data(), first.data(), 32, 24, kTrace, {0, {3, 2, 0, 0, 0}});
  for (BYTE b : first) ASSERT_EQ(b, 255);
}

TEST(SketchPreview, SmallRegionsAndPicturesStayInside) {
  for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {5, 5}, {7, 1}, {21, 4}})
    for (int mode = kColorInk; mode < kSketchModeCount; ++mode) {
      FilterImage image = FilterImage::Random(w, h, 1);
      const std::vector<BYTE> region = image.AsBuffer(image.image.pixels);
      std::vector<BYTE> out(region.size());
      const SketchSettings s = Start(mode);
      PreviewSketch(region.data(), out.data(), w, h, mode,
                    {0, {s.sensitivity, s.strength, s.vagueness, s.brightness, s.clarity}});
      image.image.FreeBase();
      ApplySketchLook(image.image, mode, s);
      for (BYTE b : PaddingBytes(image.image, image.image.pixels)) EXPECT_EQ(b, FilterImage::kPadding);
    }
}

// Grey 100 above and black below on screen, "上" at sensitivity 3: the
// band of six rows around the boundary, in the command and in the preview
// (inside its frame of 3), the rest black.
TEST(Outline, BandAroundTheBoundaryInCommandAndPreview) {
  struct Case {
    int strength;
    std::array<int, 6> band;  // screen rows 3 above to 3 below the boundary
  };
  for (const Case& c : {Case{1, {100, 100, 100, 100, 100, 100}}, Case{3, {100, 200, 255, 255, 200, 100}}}) {
    // 16 rows: screen rows 0..7 grey, 8..15 black.
    FilterImage image(9, 16, [](int, int r) { return r >= 8 ? Rgb{100, 100, 100} : Rgb{0, 0, 0}; });
    const std::vector<BYTE> region = image.AsBuffer(image.image.pixels);
    ApplyOutlineKernel(image.image, 1, 3, c.strength);
    std::vector<BYTE> preview(region.size());
    PreviewOutline(region.data(), preview.data(), 9, 16, 1, 3, c.strength);
    for (int y = 0; y < 16; ++y) {
      const int v = y >= 5 && y < 11 ? c.band[std::size_t(y - 5)] : 0;
      for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(image.Current(x, 15 - y), (Rgb{v, v, v})) << c.strength << " " << x << "," << y;
        const bool frame = x < 3 || x >= 6 || y < 3 || y >= 13;
        EXPECT_EQ(preview[std::size_t(y * 9 + x) * 3], frame ? 255 : v) << x << "," << y;
      }
    }
  }
  // No kernel: the picture and the region stay.
  FilterImage image = FilterImage::Random(8, 8, 2);
  const auto before = PlaneBytes(image.image, image.image.pixels);
  const std::vector<BYTE> region = image.AsBuffer(image.image.pixels);
  ApplyOutlineKernel(image.image, 4, 3, 2);
  EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), before);
  std::vector<BYTE> preview(region.size());
  PreviewOutline(region.data(), preview.data(), 8, 8, 1, 2, 3);
  EXPECT_EQ(preview, region);
}

TEST(SketchLooks, SharpenKernelsByPressure) {
  const int centres[] = {13, 12, 11, 10, 9};
  for (int p = 1; p <= 5; ++p) {
    short w[9];
    int divisor = 0;
    ASSERT_TRUE(SharpenKernel(p, w, divisor));
    EXPECT_EQ(w[4], centres[p - 1]);
    EXPECT_EQ(divisor, 6 - p);
    int sum = 0;
    for (short v : w) sum += v;
    EXPECT_EQ(sum, divisor);
  }
  short w[9];
  int divisor = 0;
  EXPECT_FALSE(SharpenKernel(0, w, divisor));
  EXPECT_FALSE(SharpenKernel(6, w, divisor));
}

}  // namespace
