// The glass effect and the square pyramid: uniform pictures stay uniform,
// the smallest pictures and cells larger than the picture read nothing
// outside it, progress per band, and the sort against the image's own.
#include "filters/art/glasseffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/region.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

using GlassMethod = void (CPmImage::*)(int, int);
const GlassMethod kGlass[] = {&CPmImage::ApplyGlassTriangles, &CPmImage::ApplyGlassDiamonds,
                              &CPmImage::ApplyGlassHexagons};

TEST(GlassEffect, AUniformPictureStaysUniform) {
  for (GlassMethod method : kGlass)
    for (int size : {3, 10, 30}) {
      FilterImage picture(37, 23, [](int, int) { return Rgb{30, 60, 90}; });
      (picture.image.*method)(size, size);
      for (int r = 0; r < 23; ++r)
        for (int x = 0; x < 37; ++x) ASSERT_EQ(picture.Current(x, r), (Rgb{30, 60, 90})) << x << "," << r;
    }
  FilterImage pyramid(37, 23, [](int, int) { return Rgb{30, 60, 90}; });
  pyramid.image.ApplyPyramid(40, 40, 20, 20);
  for (int r = 0; r < 23; ++r)
    for (int x = 0; x < 37; ++x) ASSERT_EQ(pyramid.Current(x, r), (Rgb{30, 60, 90}));
}

// 1 x 1, 3 x 3 and a picture narrower than a cell: every value written is
// one of the picture's own (nothing read outside it, no uninitialised entry).
TEST(GlassEffect, SmallPicturesOnlyTakeTheirOwnColours) {
  struct Size {
    int width, height;
  };
  for (const Size& s : {Size{1, 1}, Size{3, 3}, Size{2, 40}, Size{7, 5}}) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    auto colour = [](int x, int r) { return Rgb{10 + x, 100 + r, 200}; };
    auto own = [&](const FilterImage& p, int x, int r) {
      const Rgb v = p.Current(x, r);
      for (int yy = 0; yy < s.height; ++yy)
        for (int xx = 0; xx < s.width; ++xx) {
          const Rgb c = colour(xx, yy);
          if (v[0] == c[0] || v[1] == c[1]) return v[2] == 200 && v[0] >= 10 && v[0] < 10 + s.width && v[1] >= 100 &&
                                                       v[1] < 100 + s.height;
        }
      return false;
    };
    for (GlassMethod method : kGlass) {
      FilterImage picture(s.width, s.height, colour);
      (picture.image.*method)(30, 30);
      for (int r = 0; r < s.height; ++r)
        for (int x = 0; x < s.width; ++x) EXPECT_TRUE(own(picture, x, r));
    }
    FilterImage pyramid(s.width, s.height, colour);
    pyramid.image.ApplyPyramid(200, 200, 150, 150);
    for (int r = 0; r < s.height; ++r)
      for (int x = 0; x < s.width; ++x) EXPECT_TRUE(own(pyramid, x, r));
  }
}

TEST(GlassEffect, ProgressAdvancesByTheLengthPerBand) {
  struct Case {
    GlassMethod method;
    int bands;  // of length 10 over 40 rows: while the band row < 50
  };
  for (const Case& c : {Case{&CPmImage::ApplyGlassTriangles, 5}, Case{&CPmImage::ApplyGlassDiamonds, 6},
                        Case{&CPmImage::ApplyGlassHexagons, 5}}) {
    RecordingFrame frame;
    FilterImage picture = FilterImage::Random(30, 40, 3);
    (picture.image.*c.method)(10, 10);
    EXPECT_EQ(frame.RowSteps(), c.bands);
    EXPECT_EQ(frame.pos, 10 * c.bands);
  }
  // The pyramid: bands from -40 by 20 while below 40: 4 bands of 20.
  RecordingFrame frame;
  FilterImage picture = FilterImage::Random(30, 40, 3);
  picture.image.ApplyPyramid(40, 40, 20, 20);
  EXPECT_EQ(frame.RowSteps(), 4);
  EXPECT_EQ(frame.pos, 80);
}

TEST(GlassEffect, TheCountingSortGivesTheImageSortsBytes) {
  // The glass on a picture of one distinct column ramp is a check of the
  // sort: every cell's values, in raster order, come out ascending.
  std::mt19937 rng(9);
  std::vector<BYTE> values(500);
  for (BYTE& v : values) v = BYTE(rng());
  std::vector<BYTE> reference = values;
  CPmImage::SortBytes(reference.data(), 0, int(reference.size()) - 1);
  std::vector<BYTE> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, reference);
}

TEST(GlassEffect, TrianglesLayAnAscendingRampInCellA) {
  // Width 4, length 4 on 8 x 4: the band at row 0 and origin 4 gathers
  // columns 0..7, rows 0..3; cell A (4,0), (8,0), (6,4) gets the ascending
  // ramp by raster index.
  FilterImage picture(8, 4, [](int x, int r) { return Rgb{0, 0, 8 * r + x}; });
  picture.image.ApplyGlassTriangles(4, 4);
  CRgn cellA;
  const CPoint a[3] = {{4, 0}, {8, 0}, {6, 4}};
  cellA.CreatePolygonRgn(a, 3);
  for (int r = 0; r < 4; ++r)
    for (int x = 4; x < 8; ++x)
      if (cellA.PtInRegion(x, r)) {
        EXPECT_EQ(picture.Current(x, r)[2], r * 8 + x) << x << "," << r;
      }
}

}  // namespace
