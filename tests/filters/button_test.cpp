#include "filters/deform/button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
using button::Side;

// n / d >= 1 as the quotient in floating point decides it, 0 / 0 below 1.
bool QuotientAtLeastOne(int n, int d) { return d == 0 ? n > 0 : double(n) / d >= 1; }

// The decision table written out: the offset the pixel (x, y from the
// bottom) of a w x h picture gets.
int ReferenceOffset(int x, int y, int w, int h, int a, int s, int t) {
  const int xr = w - 1 - x;
  const int yt = h - 1 - y;
  if (x < a && y < a) return QuotientAtLeastOne(x, y) && x >= 1 ? -t : s;
  if (xr < a && yt < a) return QuotientAtLeastOne(xr, yt) && xr >= 1 ? t : -s;
  if (x < a && yt < a) return QuotientAtLeastOne(x, yt) && x >= 1 ? t : s;
  if (xr < a && y < a) return QuotientAtLeastOne(xr, y) && xr >= 1 ? -t : -s;
  if (x < a) return s;
  if (yt < a) return t;
  if (y < a) return -t;
  if (xr < a) return -s;
  return 0;
}

std::vector<BYTE> ReferenceButton(const CPmImage& image, int a, int s, int t) {
  std::vector<BYTE> out = PlaneBytes(image, image.basePixels);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int d = ReferenceOffset(x, y, image.width, image.height, a, s, t);
      for (int c = 0; c < 3; ++c) {
        BYTE& b = out[std::size_t(y) * image.Stride() + 3 * std::size_t(x) + std::size_t(c)];
        b = BYTE(std::clamp<int>(std::int16_t(b + d), 0, 255));
      }
    }
  return out;
}

FilterImage Grey(int width, int height, int grey) {
  return FilterImage(width, height, [grey](int, int) { return Rgb{grey, grey, grey}; });
}

TEST(Button, BandZeroLeavesThePicture) {
  FilterImage f = FilterImage::Random(9, 7, 1);
  const std::vector<BYTE> before = PlaneBytes(f.image, f.image.basePixels);
  f.image.ApplyButton(0, 255, -255);
  EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), before);
}

// A band below 0 puts every pixel inside: nothing changes, and no column
// arithmetic runs outside the rows (the library takes any band).
TEST(Button, NegativeBandLeavesThePictureAndStaysInsideTheRows) {
  const struct {
    int width, height;
  } sizes[] = {{1, 1}, {2, 1}, {1, 3}, {9, 7}};
  for (const auto& size : sizes)
    for (const int a : {-1, -2, INT_MIN}) {
      FilterImage f = FilterImage::Random(size.width, size.height, 3);
      const std::vector<BYTE> before = PlaneBytes(f.image, f.image.basePixels);
      RecordingFrame frame;
      f.image.ApplyButton(a, 255, -255);
      EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), before) << size.width << "x" << size.height << " a " << a;
      EXPECT_EQ(frame.RowSteps(), size.height);

      std::vector<BYTE> buffer = f.AsBuffer(f.image.basePixels);
      const std::vector<BYTE> unchanged = buffer;
      button::PreviewButton(buffer.data(), size.width, size.height, a, -255, 255);
      EXPECT_EQ(buffer, unchanged) << size.width << "x" << size.height << " a " << a;
    }
}

TEST(Button, HundredSquareWithBandTenHasTheWorkedBands) {
  FilterImage f = Grey(100, 100, 100);
  f.image.ApplyButton(10, 50, 20);
  const struct {
    int x, y;
    int value;
  } cases[] = {
      {0, 50, 150}, {9, 50, 150}, {10, 50, 100},   // left band: columns 0 to 9
      {90, 50, 50}, {99, 50, 50}, {89, 50, 100},   // right band: columns 90 to 99
      {50, 0, 80},  {50, 9, 80},  {50, 10, 100},   // bottom band: rows 0 to 9
      {50, 90, 120}, {50, 99, 120}, {50, 89, 100}, // top band: rows 90 to 99
      // The corner pixels take the side offset.
      {0, 0, 150}, {0, 99, 150}, {99, 0, 50}, {99, 99, 50},
      // On the diagonals the bottom corners go to the bottom band, the top
      // corners to the top band.
      {5, 5, 80}, {94, 5, 80}, {5, 94, 120}, {94, 94, 120},
      // Off the diagonals, the nearer edge decides.
      {3, 7, 150}, {7, 3, 80}, {96, 7, 50}, {92, 3, 80}, {3, 92, 150}, {7, 96, 120}, {96, 92, 50}, {92, 96, 120},
  };
  for (const auto& c : cases) EXPECT_EQ(f.Current(c.x, c.y), (Rgb{c.value, c.value, c.value})) << c.x << "," << c.y;
}

TEST(Button, SidesOfTheCornerSquares) {
  EXPECT_EQ(button::SideOf(0, 0, 100, 100, 10), Side::kLeft);
  EXPECT_EQ(button::SideOf(1, 0, 100, 100, 10), Side::kBottom);
  EXPECT_EQ(button::SideOf(0, 1, 100, 100, 10), Side::kLeft);
  EXPECT_EQ(button::SideOf(99, 99, 100, 100, 10), Side::kRight);
  EXPECT_EQ(button::SideOf(98, 99, 100, 100, 10), Side::kTop);
  EXPECT_EQ(button::SideOf(50, 50, 100, 100, 10), Side::kNone);
  // A band wider than the picture: the bottom-left square's rule, tested
  // first, decides every pixel.
  EXPECT_EQ(button::SideOf(2, 1, 3, 3, 5), Side::kBottom);
  EXPECT_EQ(button::SideOf(1, 2, 3, 3, 5), Side::kLeft);
}

TEST(Button, DefaultsLightenLeftAndTopAndDarkenRightAndBottom) {
  FilterImage f = Grey(40, 20, 100);
  f.image.ApplyButton(1, 128, 128);
  EXPECT_EQ(f.Current(0, 10), (Rgb{228, 228, 228}));
  EXPECT_EQ(f.Current(20, 19), (Rgb{228, 228, 228}));
  EXPECT_EQ(f.Current(39, 10), (Rgb{0, 0, 0}));
  EXPECT_EQ(f.Current(20, 0), (Rgb{0, 0, 0}));
  // Negative offsets press the button in.
  FilterImage g = Grey(40, 20, 100);
  g.image.ApplyButton(1, -50, -60);
  EXPECT_EQ(g.Current(0, 10), (Rgb{50, 50, 50}));
  EXPECT_EQ(g.Current(20, 19), (Rgb{40, 40, 40}));
  EXPECT_EQ(g.Current(39, 10), (Rgb{150, 150, 150}));
  EXPECT_EQ(g.Current(20, 0), (Rgb{160, 160, 160}));
}

// Every slider corner (band 0 or half the shorter side, offsets at -255
// and 255) on bytes at both ends: each sum clamped, none wrapped.
TEST(Button, SliderCornersEqualTheTableWrittenOut) {
  const struct {
    int width, height;
  } sizes[] = {{31, 20}, {20, 31}, {1, 1}, {2, 5}, {64, 3}};
  for (const auto& size : sizes) {
    const int half = std::min(size.width, size.height) / 2;
    for (const int a : {0, 1, half / 3, half})
      for (const int s : {-255, 0, 255})
        for (const int t : {-255, 255}) {
          FilterImage f(size.width, size.height, [](int x, int r) {
            const int v = (x * 7 + r * 3) % 3 == 0 ? 0 : (x + r) % 2 ? 255 : 128;
            return Rgb{v, 255 - v, v};
          });
          const std::vector<BYTE> expected = ReferenceButton(f.image, a, s, t);
          f.image.ApplyButton(a, s, t);
          EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), expected)
              << size.width << "x" << size.height << " a " << a << " s " << s << " t " << t;
        }
  }
}

TEST(Button, RandomPicturesEqualTheTableWrittenOut) {
  for (const int a : {3, 8, 12}) {
    FilterImage f = FilterImage::Random(37, 25, unsigned(a));
    const std::vector<BYTE> expected = ReferenceButton(f.image, a, 77, -31);
    RecordingFrame frame;
    f.image.ApplyButton(a, 77, -31);
    EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), expected) << a;
    EXPECT_EQ(frame.RowSteps(), 25);
  }
}

// The preview runs the same rule on the buffer (rows from the top), so a
// buffer of the whole picture shows the command's result.
TEST(Button, PreviewOfTheWholePictureIsTheCommandsResult) {
  for (const int a : {0, 4, 9}) {
    FilterImage f = FilterImage::Random(23, 19, 5);
    std::vector<BYTE> buffer = f.AsBuffer(f.image.basePixels);
    button::PreviewButton(buffer.data(), 23, 19, a, -128, 200);
    f.image.ApplyButton(a, -128, 200);
    EXPECT_EQ(buffer, f.AsBuffer(f.image.pixels)) << a;
  }
}

}  // namespace
