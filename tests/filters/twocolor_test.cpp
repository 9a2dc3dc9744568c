/*
 * Checks twocolor::ApplyTwoColorFilter, which blends two colours by each pixel's luminance. It is
 * tested against worked values, against PreviewTwoColor on an image holding all values, and for
 * one row step per row and a new plane when the current one is missing.
 */
#include "filters/tone/twocolor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
using twocolor::Colors;

// Filters a one-pixel image and returns the resulting current pixel.
Rgb Filtered(const Rgb& pixel, const Colors& colors) {
  FilterImage f({pixel});
  twocolor::ApplyTwoColorFilter(f.image, colors);
  return f.Current(0, 0);
}

TEST(TwoColorFilter, BlendsByLuminance) {
  // Colors holds red, green and blue of colour 1, then of colour 2.
  const Colors whiteBlack{255, 255, 255, 0, 0, 0};
  const Colors orangeNavy{250, 120, 10, 0, 20, 90};
  const struct {
    Rgb in;
    Colors colors;
    Rgb out;
  } cases[] = {
      // White over black gives the truncated luminance: grey 23 comes out a hair below.
      {{128, 128, 128}, whiteBlack, {128, 128, 128}},
      {{23, 23, 23}, whiteBlack, {22, 22, 22}},
      {{97, 97, 97}, whiteBlack, {96, 96, 96}},
      // White takes colour 1, black colour 2.
      {{255, 255, 255}, orangeNavy, {250, 120, 10}},
      {{0, 0, 0}, orangeNavy, {0, 20, 90}},
      // L = 0.11 * 50 + 0.59 * 100 + 0.30 * 200 = 124.5:
      // R (250 * 124.5 + 0 * 130.5) / 255 = 122.05..., G (120 * 124.5 + 20 * 130.5) / 255 = 68.82...,
      // B (10 * 124.5 + 90 * 130.5) / 255 = 50.94...
      {{200, 100, 50}, orangeNavy, {122, 68, 50}},
      // Only the low bytes count.
      {{255, 255, 255}, Colors{0x1FA, 0x178, 0x10A, 0, 0, 0}, {250, 120, 10}},
  };
  for (const auto& c : cases) EXPECT_EQ(Filtered(c.in, c.colors), c.out) << c.in[0] << "," << c.in[1] << "," << c.in[2];
}

TEST(TwoColorFilter, PreviewGivesTheMethodsBytes) {
  const Colors colors{200, 30, 170, 5, 250, 60};
  FilterImage f = FilterImage::AllValues();
  std::vector<BYTE> buffer = f.AsBuffer(f.image.basePixels);
  twocolor::ApplyTwoColorFilter(f.image, colors);
  // 16 x 16 are the all-values image's sizes, so the preview covers the same pixels the method
  // wrote.
  twocolor::PreviewTwoColor(buffer.data(), 16, 16, colors);
  EXPECT_EQ(buffer, f.AsBuffer(f.image.pixels));
}

TEST(TwoColorFilter, OneRowStepPerRowAndAMissingPlaneIsMade) {
  // This image is 3 wide and 5 tall, so five row steps are expected.
  FilterImage f = FilterImage::Random(3, 5, 2);
  delete[] f.image.pixels;
  f.image.pixels = nullptr;
  RecordingFrame frame;
  twocolor::ApplyTwoColorFilter(f.image, {255, 255, 255, 0, 0, 0});
  EXPECT_EQ(frame.RowSteps(), 5);
  ASSERT_NE(f.image.pixels, nullptr);
}

}  // namespace
