#include "filters/tone/tiling.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <set>
#include <utility>
#include <vector>

#include "tests/filters/failing_new.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
using Tiling = void (*)(CPmImage&, int);

Rgb ThumbPixel(const tiling::Thumbnail& t, int c, int q) {
  const BYTE* p = t.Pixel(c, q);
  return {p[2], p[1], p[0]};
}

// Every thumbnail pixel differs and none is black: each base pixel (x, r)
// has red 1 + x / d and blue 1 + r / d, and green 100.
FilterImage Blocks(int w, int h, int d) {
  return FilterImage(w, h, [d](int x, int r) { return Rgb{1 + x / d, 100, 1 + r / d}; });
}

TEST(Tiling, ThumbnailBoxesOf640x480AtTenthAreNineWide) {
  // Column 9 of every ten (and row 9) carries 200. Box 0 covers columns
  // 0 .. 8 and misses it; box 1 starts at trunc(9.984375) = 9 and takes it
  // once: 200 / 9 = 22 (a box of 10 would give 20). Box 2 starts at 19, so
  // column 18 never enters the average.
  FilterImage f(640, 480, [](int x, int r) { return Rgb{x % 10 == 9 ? 200 : 0, 0, r % 10 == 9 ? 200 : 0}; });
  RecordingFrame frame;
  const tiling::Thumbnail t = tiling::MakeThumbnail(f.image.basePixels, 640, 480, 10);
  EXPECT_EQ(t.width, 64);
  EXPECT_EQ(t.height, 48);
  EXPECT_EQ(frame.RowSteps(), 48);
  EXPECT_EQ(ThumbPixel(t, 0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(ThumbPixel(t, 1, 1), (Rgb{22, 0, 22}));
  EXPECT_EQ(ThumbPixel(t, 2, 0), (Rgb{22, 0, 0}));
}

TEST(Tiling, TranslucentCheckerboard) {
  FilterImage f = Blocks(8, 6, 2);
  tiling::Translucent(f.image, 2);
  const tiling::Thumbnail t = tiling::MakeThumbnail(f.image.basePixels, 8, 6, 2);
  EXPECT_EQ(f.Current(1, 0), ThumbPixel(t, 1, 0));
  EXPECT_EQ(f.Current(0, 1), ThumbPixel(t, 0, 1));
  EXPECT_EQ(f.Current(5, 4), ThumbPixel(t, 1, 1));  // 5 mod 4, 4 mod 3
  EXPECT_EQ(f.Current(0, 0), f.Pixel(f.image.basePixels, 0, 0));
  EXPECT_EQ(f.Current(1, 1), f.Pixel(f.image.basePixels, 1, 1));
}

TEST(Tiling, KaleidoscopeMirrorsNeighbouringTiles) {
  // 16 x 12, d = 4: thumbnail 4 x 3.
  FilterImage f = Blocks(16, 12, 4);
  tiling::Kaleidoscope(f.image, 4);
  const tiling::Thumbnail t = tiling::MakeThumbnail(f.image.basePixels, 16, 12, 4);
  const int columns[8] = {3, 2, 1, 0, 0, 1, 2, 3};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(f.Current(x, 0), ThumbPixel(t, columns[x], 2)) << x;
  // The tile above the bottom-left one is mirrored left to right only.
  EXPECT_EQ(f.Current(0, 3), ThumbPixel(t, 3, 0));
  EXPECT_EQ(f.Current(4, 3), ThumbPixel(t, 0, 0));
}

// The black pixels of the first S x S tile.
std::set<std::pair<int, int>> BlackInTile(const FilterImage& f, int s) {
  std::set<std::pair<int, int>> black;
  for (int r = 0; r < s; ++r)
    for (int x = 0; x < s; ++x)
      if (f.Current(x, r) == (Rgb{0, 0, 0})) black.insert({x, r});
  return black;
}

TEST(Tiling, WovenTile) {
  const std::set<std::pair<int, int>> gaps = {{0, 0}, {5, 0}, {0, 5}, {5, 5}};
  for (auto [w, h] : {std::pair{16, 24}, std::pair{24, 16}}) {
    FilterImage f = Blocks(w, h, 4);
    tiling::Woven(f.image, 4);
    EXPECT_EQ(BlackInTile(f, 10), gaps) << w << "x" << h;
    for (int r = 0; r + 10 < h; ++r)
      for (int x = 0; x + 10 < w; ++x) EXPECT_EQ(f.Current(x, r), f.Current(x + 10, r + 10));
  }
  // Portrait 16 x 24: thumbnail 4 x 6, J = 1: the upright copy sits from column 1.
  FilterImage f = Blocks(16, 24, 4);
  tiling::Woven(f.image, 4);
  const tiling::Thumbnail t = tiling::MakeThumbnail(f.image.basePixels, 16, 24, 4);
  EXPECT_EQ(f.Current(1, 0), ThumbPixel(t, 0, 0));
  EXPECT_EQ(f.Current(4, 5), ThumbPixel(t, 3, 5));
  // A square picture leaves no gap.
  FilterImage square = Blocks(12, 12, 3);
  tiling::Woven(square.image, 3);
  EXPECT_TRUE(BlackInTile(square, 8).empty());
}

TEST(Tiling, RowStepsAndDivisorsThatDoNotFit) {
  for (Tiling method : {Tiling(tiling::Translucent), Tiling(tiling::Kaleidoscope), Tiling(tiling::Woven)}) {
    FilterImage f = Blocks(9, 7, 3);
    {
      RecordingFrame frame;
      method(f.image, 3);
      EXPECT_EQ(frame.RowSteps(), 2 + 7);
    }
    FilterImage small = Blocks(3, 5, 1);
    const std::vector<BYTE> before = PlaneBytes(small.image, small.image.pixels);
    RecordingFrame frame;
    method(small.image, 4);
    method(small.image, 0);
    EXPECT_EQ(frame.RowSteps(), 0);
    EXPECT_EQ(PlaneBytes(small.image, small.image.pixels), before);
  }
}

TEST(Tiling, FailedAllocationLeavesTheImageAsItWas) {
  for (Tiling method : {Tiling(tiling::Translucent), Tiling(tiling::Kaleidoscope), Tiling(tiling::Woven)}) {
    FilterImage f = Blocks(40, 30, 3);
    const BYTE* plane = f.image.pixels;
    const std::vector<BYTE> before = PlaneBytes(f.image, f.image.pixels);
    {
      FailingArrayNew failing(f.image.PlaneSize());
      EXPECT_THROW(method(f.image, 3), std::bad_alloc);
    }
    EXPECT_EQ(f.image.pixels, plane);
    EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), before);
  }
}

}  // namespace
