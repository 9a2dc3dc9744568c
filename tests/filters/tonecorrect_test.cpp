/*
 * Checks the CPmImage tone methods against worked examples, one stored row before and after each
 * method. The table kToneCases is run three ways: on a FilterImage with every plane present, on
 * one whose current plane has been deleted and nulled, and under a RecordingFrame that counts row
 * steps. A run on a missing current plane must allocate it and match the normal run, so the result
 * depends only on the base plane. Further tests cover the channel argument of ApplyLevels,
 * FillCurrent, the methods that write the over plane, and GetHistogram, which reads the current
 * plane and composes it first when it is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
using Method = void (*)(CPmImage&);

// The padding bytes of a plane of the image's size, all of one value.
std::vector<BYTE> Padding(const CPmImage& image, BYTE value) {
  // Each row has Stride() - 3 * width padding bytes. For example, 3 x 2 with stride 12 gives 3 per
  // row and 6 in all. Both factors are widened to size_t before multiplying.
  return std::vector<BYTE>(std::size_t(image.height) * std::size_t(image.Stride() - 3 * image.width), value);
}

// One stored row of pixels before and after a method.
struct ToneCase {
  // Printed with every failure, so a failing case can be found in the table.
  const char* what;
  std::vector<Rgb> before;
  // Method is a plain function pointer, so each case's lambda must not capture anything.
  Method method;
  // Only the first after.size() pixels of row 0 are compared.
  std::vector<Rgb> after;
};

const ToneCase kToneCases[] = {
    {"balance limits both ways",
     {{10, 20, 30}},
     [](CPmImage& i) { i.ApplyColorBalance(255, 0, -255); },
     {{255, 20, 0}}},
    {"brightness -100", {{50, 150, 250}}, [](CPmImage& i) { i.ApplyBrightness(-100); }, {{0, 50, 150}}},
    // Saturation -255 forces the chroma to 0: 30 + 118 + 5.5 = 153.5.
    {"hue/saturation grey", {{100, 200, 50}}, [](CPmImage& i) { i.ApplyHueSaturation(0, -255, 0); }, {{153, 153, 153}}},
    {"hue/saturation luma limited",
     {{100, 200, 50}},
     [](CPmImage& i) { i.ApplyHueSaturation(90, -255, 200); },
     {{255, 255, 255}}},
    // Kept as the method is defined: at 0, 0, 0 it lowers some bytes by one.
    {"hue/saturation zero is not the identity",
     {{255, 0, 0}},
     [](CPmImage& i) { i.ApplyHueSaturation(0, 0, 0); },
     {{254, 0, 0}}},
    // Equal bounds 100, 100 become 100, 101: a threshold.
    {"levels, equal bounds", {{100, 101, 0}}, [](CPmImage& i) { i.ApplyLevels(0, 255, 100, 100, 0); }, {{0, 255, 0}}},
    // Equal bounds 255, 255 become 254, 255: only 255 stays.
    {"levels, equal bounds at 255",
     {{254, 255, 0}},
     [](CPmImage& i) { i.ApplyLevels(0, 255, 255, 255, 0); },
     {{0, 255, 0}}},
    {"levels, identity", {{10, 128, 250}}, [](CPmImage& i) { i.ApplyLevels(0, 255, 0, 255, 0); }, {{10, 128, 250}}},
    {"levels, inverting", {{0, 100, 255}}, [](CPmImage& i) { i.ApplyLevels(0, 255, 255, 0, 0); }, {{255, 155, 0}}},
    {"contrast 100",
     {{100, 128, 155}, {101, 154, 255}},
     [](CPmImage& i) { i.ApplyLevels(0, 255, 100, 155, 0); },
     {{0, 129, 255}, {4, 250, 255}}},
    {"contrast -100", {{0, 128, 255}}, [](CPmImage& i) { i.ApplyLevels(0, 255, -100, 355, 0); }, {{56, 127, 198}}},
    // (173 - 82) * 255 / 91 is 255 exactly; in double it comes out just
    // below, and the rounding to single precision brings it back to 255.
    {"contrast 82 rounds through single precision",
     {{173, 173, 173}},
     [](CPmImage& i) { i.ApplyLevels(0, 255, 82, 173, 0); },
     {{255, 255, 255}}},
    {"gamma 2", {{0, 64, 255}}, [](CPmImage& i) { i.ApplyGamma(2.0, 2.0, 2.0); }, {{0, 127, 255}}},
    {"gamma per channel", {{64, 64, 64}}, [](CPmImage& i) { i.ApplyGamma(2.0, 1.0, 0.5); }, {{127, 64, 16}}},
    // Kept as the method is defined: v * 0.00392156862745098 * 255 falls a
    // hair short of v for some values.
    {"gamma 1 is not the identity", {{33, 34, 244}}, [](CPmImage& i) { i.ApplyGamma(1.0, 1.0, 1.0); }, {{32, 34, 243}}},
    {"invert", {{0, 100, 255}}, [](CPmImage& i) { i.ApplyInvert(); }, {{255, 155, 0}}},
    // (0.11 * 23 + 0.59 * 23) + 0.30 * 23 is 22.999999999999996.
    {"grayscale",
     {{23, 23, 23}, {128, 128, 128}, {255, 255, 255}, {0, 0, 255}},
     [](CPmImage& i) { i.ApplyGrayscale(); },
     {{22, 22, 22}, {128, 128, 128}, {255, 255, 255}, {28, 28, 28}}},
    {"two levels at 22", {{23, 23, 23}}, [](CPmImage& i) { i.ApplyTwoTone(22); }, {{255, 255, 255}}},
    {"two levels at 23", {{23, 23, 23}}, [](CPmImage& i) { i.ApplyTwoTone(23); }, {{0, 0, 0}}},
    {"two levels at 128",
     {{128, 128, 128}, {129, 129, 129}},
     [](CPmImage& i) { i.ApplyTwoTone(128); },
     {{0, 0, 0}, {255, 255, 255}}},
    {"posterize 2",
     {{0, 126, 127}, {255, 255, 255}},
     [](CPmImage& i) { i.ApplyPosterize(2); },
     {{127, 127, 255}, {255, 255, 255}}},
    // q = 63: bands 0..62, 63..125, 126..188, 189..255.
    {"posterize 4",
     {{0, 62, 63}, {125, 126, 188}, {189, 254, 255}},
     [](CPmImage& i) { i.ApplyPosterize(4); },
     {{63, 63, 126}, {126, 189, 189}, {255, 255, 255}}},
    {"posterize above 255 levels", {{0, 128, 255}}, [](CPmImage& i) { i.ApplyPosterize(300); }, {{255, 255, 255}}},
    // Pure red: Y = 76.5, chroma about 194.2.
    {"single hue 90", {{255, 0, 0}}, [](CPmImage& i) { i.ApplySingleHue(90); }, {{255, 0, 76}}},
    {"single hue 0", {{255, 0, 0}}, [](CPmImage& i) { i.ApplySingleHue(0); }, {{76, 40, 255}}},
    {"single hue -90", {{255, 0, 0}}, [](CPmImage& i) { i.ApplySingleHue(-90); }, {{0, 175, 76}}},
    {"single hue 180", {{255, 0, 0}}, [](CPmImage& i) { i.ApplySingleHue(180); }, {{76, 112, 0}}},
    {"single hue -180", {{255, 0, 0}}, [](CPmImage& i) { i.ApplySingleHue(-180); }, {{76, 112, 0}}},
    // The hue is taken as a 16-bit value: 65536 + 90 is 90.
    {"single hue narrowed", {{255, 0, 0}}, [](CPmImage& i) { i.ApplySingleHue(65536 + 90); }, {{255, 0, 76}}},
    {"fill, low bytes",
     {{1, 2, 3}, {4, 5, 6}},
     [](CPmImage& i) { i.FillCurrent(0x1FF, 0x100, 0x2AB); },
     {{255, 0, 0xAB}, {255, 0, 0xAB}}},
};

// Besides the pixels, the padding must keep FilterImage::kPadding, so each method writes only the
// 3 * width pixel bytes of a row.
TEST(ToneMethods, WorkedExamples) {
  for (const ToneCase& c : kToneCases) {
    FilterImage f(c.before);
    c.method(f.image);
    for (std::size_t x = 0; x < c.after.size(); ++x)
      EXPECT_EQ(f.Current(int(x), 0), c.after[x]) << c.what << " x " << x;
    EXPECT_EQ(PaddingBytes(f.image, f.image.pixels), Padding(f.image, FilterImage::kPadding)) << c.what;
  }
}

// The kept image runs the method normally. The fresh image loses its current plane first, so the
// method must allocate one, fill it from the base plane alone, and leave its padding at zero.
TEST(ToneMethods, ReadTheBasePlaneAndAllocateAMissingCurrentPlane) {
  for (const ToneCase& c : kToneCases) {
    FilterImage kept(c.before);
    c.method(kept.image);
    FilterImage fresh(c.before);
    delete[] fresh.image.pixels;
    fresh.image.pixels = nullptr;
    c.method(fresh.image);
    ASSERT_NE(fresh.image.pixels, nullptr) << c.what;
    for (int x = 0; x < fresh.image.width; ++x) EXPECT_EQ(fresh.Current(x, 0), kept.Current(x, 0)) << c.what;
    EXPECT_EQ(PaddingBytes(fresh.image, fresh.image.pixels), Padding(fresh.image, 0)) << c.what;
  }
}

// This image is 2 wide and 3 tall. The RecordingFrame must exist before the method runs to see its
// three row steps and the final position 3.
TEST(ToneMethods, OneRowStepPerRow) {
  for (const ToneCase& c : kToneCases) {
    FilterImage f(2, 3, [](int x, int r) { return Rgb{x, r, 9}; });
    RecordingFrame frame;
    c.method(f.image);
    EXPECT_EQ(frame.RowSteps(), 3) << c.what;
    EXPECT_EQ(frame.pos, 3) << c.what;
  }
}

// Channel 1 selects red, 2 green and 3 blue. Only the chosen byte becomes 255 - 100 = 155.
TEST(ToneMethods, LevelsOnOneChannelLeaveTheOtherBytesOfTheCurrentPlane) {
  // Base (100, 100, 100) inverted; the current plane holds (1, 2, 3), which
  // differs from the base, so an unwritten byte shows.
  const struct {
    int channel;
    Rgb after;
  } cases[] = {{1, {155, 2, 3}}, {2, {1, 155, 3}}, {3, {1, 2, 155}}};
  for (const auto& c : cases) {
    FilterImage f({{100, 100, 100}});
    // Bytes are stored blue, green, red, so 3, 2, 1 reads back as Rgb {1, 2, 3}.
    f.image.pixels[0] = 3;
    f.image.pixels[1] = 2;
    f.image.pixels[2] = 1;
    f.image.ApplyLevels(0, 255, 255, 0, c.channel);
    EXPECT_EQ(f.Current(0, 0), c.after) << c.channel;
  }
}

// An out-of-range channel writes no pixel and takes no row step. The 99 put straight into the
// green byte survives, and red and blue keep 10 and 30. With the current plane nulled, the same
// call only allocates a plane of zeros.
TEST(ToneMethods, LevelsWithAnUnknownChannelOnlyAllocate) {
  for (int channel : {-1, 4}) {
    FilterImage f({{10, 20, 30}});
    f.image.pixels[1] = 99;
    RecordingFrame frame;
    f.image.ApplyLevels(0, 255, 255, 0, channel);
    EXPECT_EQ(f.Current(0, 0), (Rgb{10, 99, 30})) << channel;
    EXPECT_EQ(frame.RowSteps(), 0);

    delete[] f.image.pixels;
    f.image.pixels = nullptr;
    f.image.ApplyLevels(0, 255, 255, 0, channel);
    ASSERT_NE(f.image.pixels, nullptr);
    EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), std::vector<BYTE>(f.image.PlaneSize(), 0));
  }
}

// The base plane is freed first, so FillCurrent must not need one. The six padding bytes must keep
// kPadding.
TEST(ToneMethods, FillWritesEveryPixelAndNoPadding) {
  // 3 x 2 filled with pure red: stride 12, three padding bytes per row.
  FilterImage f(3, 2, [](int x, int r) { return Rgb{x, r, 7}; });
  f.image.FreeBase();
  f.image.FillCurrent(255, 0, 0);
  for (int r = 0; r < 2; ++r)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(f.Current(x, r), (Rgb{255, 0, 0}));
  EXPECT_EQ(PaddingBytes(f.image, f.image.pixels), std::vector<BYTE>(6, FilterImage::kPadding));
}

// The over-plane methods: base to over, flag set, current plane untouched.
TEST(ToneMethods, OverPlaneShifts) {
  // CMY arithmetic: cyan 10 takes 30 from red and adds 10 to green and blue. In the limited case,
  // yellow -100 takes 100 from red and green (250 to 150, 5 to 0) and adds 300 to blue, which
  // clamps to 255. Average of one pixel: the pixel's means equal the pixel itself, so every
  // channel lands on its target.
  const ToneCase cases[] = {
      {"CMY cyan", {{100, 100, 100}}, [](CPmImage& i) { i.ChangeCMY(10, 0, 0); }, {{70, 110, 110}}},
      // R + 20 + 30 - 30, G + 10 + 30 - 60, B + 10 + 20 - 90.
      {"CMY all", {{100, 100, 100}}, [](CPmImage& i) { i.ChangeCMY(10, 20, 30); }, {{120, 80, 40}}},
      {"CMY limited", {{250, 5, 128}}, [](CPmImage& i) { i.ChangeCMY(0, 0, -100); }, {{150, 0, 255}}},
      // Means R 100, G 150, B 128: R + 28, G - 22, B + 0, limited.
      {"average",
       {{90, 140, 128}, {110, 160, 128}, {0, 145, 255}, {240, 155, 1}, {60, 150, 128}},
       [](CPmImage& i) { i.ColorAverage(128, 128, 128); },
       {{118, 118, 128}, {138, 138, 128}, {28, 123, 255}, {255, 133, 1}, {88, 128, 128}}},
      {"average of one pixel", {{10, 20, 30}}, [](CPmImage& i) { i.ColorAverage(40, 0, 255); }, {{40, 0, 255}}},
  };
  // Each method must allocate the over plane, set overChanged, take no row steps and leave the
  // current plane's bytes unchanged.
  for (const ToneCase& c : cases) {
    FilterImage f(c.before);
    const std::vector<BYTE> current = PlaneBytes(f.image, f.image.pixels);
    RecordingFrame frame;
    c.method(f.image);
    ASSERT_NE(f.image.overPixels, nullptr) << c.what;
    EXPECT_EQ(f.image.overChanged, TRUE) << c.what;
    EXPECT_EQ(frame.RowSteps(), 0) << c.what;
    EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), current) << c.what;
    for (std::size_t x = 0; x < c.after.size(); ++x)
      EXPECT_EQ(f.Pixel(f.image.overPixels, int(x), 0), c.after[x]) << c.what;
  }
}

// Red is filled with 77 beforehand, so the counts only come out right if the arrays are cleared
// first. Each channel's counts sum to the two pixels, taken from the current plane while the base
// is freed.
TEST(ToneMethods, HistogramCountsTheCurrentPlane) {
  FilterImage f({{0, 0, 0}, {255, 0, 0}});
  f.image.FreeBase();
  int red[256], green[256], blue[256];
  std::fill(red, red + 256, 77);
  RecordingFrame frame;
  f.image.GetHistogram(red, green, blue);
  EXPECT_EQ(frame.RowSteps(), 0);
  EXPECT_EQ(red[0], 1);
  EXPECT_EQ(red[255], 1);
  EXPECT_EQ(green[0], 2);
  EXPECT_EQ(blue[0], 2);
  EXPECT_EQ(std::accumulate(red, red + 256, 0), 2);
  EXPECT_EQ(std::accumulate(green, green + 256, 0), 2);
  EXPECT_EQ(std::accumulate(blue, blue + 256, 0), 2);
}

// With the current plane missing, GetHistogram must compose it from the base, over and mask planes
// before counting. It leaves the composed plane allocated.
TEST(ToneMethods, HistogramComposesAMissingCurrentPlane) {
  // Base black, over white, mask 255: the composition is white.
  FilterImage f({{0, 0, 0}, {0, 0, 0}});
  delete[] f.image.pixels;
  f.image.pixels = nullptr;
  f.image.overPixels = SolidPlane(f.image, 255, 255, 255);
  f.image.maskPixels = SolidPlane(f.image, 255, 255, 255);
  int red[256], green[256], blue[256];
  f.image.GetHistogram(red, green, blue);
  ASSERT_NE(f.image.pixels, nullptr);
  EXPECT_EQ(red[255], 2);
  EXPECT_EQ(green[255], 2);
  EXPECT_EQ(blue[255], 2);
}

}  // namespace
