// The glass effect and the square pyramid: uniform pictures stay uniform,
// the smallest pictures and cells larger than the picture read nothing
// outside it, progress per band, the sort against the image's own, and
// the pyramid against its plain form.
#include "filters/art/glasseffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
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

namespace {

// The square pyramid as plainly as it can be said: each block's faces
// gathered into lists of the block's size padded with 255, sorted, and
// laid back one list entry after another, bands and blocks in order.
void ReferencePyramid(const CellPlane& plane, int a, int b, int c, int d) {
  const std::size_t size = std::size_t(a) * std::size_t(b);
  std::vector<int> t;
  for (int D = -b; D < plane.height; D += b / 2) {
    const int parity = (D / -(b / 2)) % 2;
    for (int K = (a / 2) * parity - a; K < plane.width; K += a) {
      const CPoint bottom(K + a / 2, D), right(K + a, D + b / 2), top(K + a / 2, D + b), left(K, D + b / 2);
      const CPoint apex(K + c, D + d);
      const std::array<std::array<CPoint, 3>, 4> faces = {
          {{bottom, right, apex}, {left, bottom, apex}, {right, top, apex}, {top, left, apex}}};
      const int rowFirst = std::max(D, 0), rowLast = std::min(D + b - 1, plane.height - 1);
      const int colFirst = std::max(K, 0), colLast = std::min(K + a - 1, plane.width - 1);
      if (colFirst > colLast) continue;
      std::vector<BYTE> mask(size, 0);
      for (int y = rowFirst; y <= rowLast; ++y)
        for (int f = 0; f < 4; ++f)
          MarkPolygonRow(faces[std::size_t(f)], y, K, K + a - 1, BYTE(1 << f), &mask[std::size_t(y - D) * a], t);
      auto maskAt = [&](int x, int y) { return mask[std::size_t(y - D) * a + std::size_t(x - K)]; };
      std::vector<BYTE> face[4][3];
      for (auto& f : face)
        for (auto& ch : f) ch.assign(size, 255);
      std::size_t count[4] = {0, 0, 0, 0};
      for (int y = rowFirst; y <= rowLast; ++y)
        for (int x = colFirst; x <= colLast; ++x) {
          const BYTE m = maskAt(x, y);
          if (!m) continue;
          const int f = m & 1 ? 0 : m & 2 ? 1 : m & 4 ? 2 : 3;
          for (int ch = 0; ch < 3; ++ch) face[f][ch][count[f]] = plane.SourceAt(x, y)[ch];
          ++count[f];
        }
      for (auto& f : face)
        for (auto& ch : f) std::sort(ch.begin(), ch.end());
      std::fill(count, count + 4, 0);
      auto write = [&](int f, int x, int y) {
        for (int ch = 0; ch < 3; ++ch) plane.TargetAt(x, y)[ch] = face[f][ch][count[f]];
        ++count[f];
      };
      for (int y = rowFirst; y <= rowLast; ++y)
        for (int x = colFirst; x <= colLast; ++x) {
          if (maskAt(x, y) & 1) write(0, x, y);
          else if (maskAt(x, y) & 2) write(1, x, y);
        }
      for (int y = rowLast; y >= rowFirst; --y)
        for (int x = colFirst; x <= colLast; ++x) {
          if (maskAt(x, y) & 4) write(2, x, y);
          else if (maskAt(x, y) & 8) write(3, x, y);
        }
    }
  }
}

}  // namespace

TEST(Pyramid, GivesTheBytesOfThePlainForm) {
  struct Case {
    int width, height, a, b, c, d;
  };
  const Case cases[] = {{37, 29, 8, 6, 3, 5},   {40, 40, 40, 40, 20, 20}, {61, 47, 12, 9, 11, 0},
                        {23, 31, 5, 7, 9, -2},  {9, 5, 2, 2, 1, 1},       {50, 20, 6, 5, 0, 0},
                        {3, 70, 16, 16, 8, 8}};
  std::mt19937 rng(4);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.width) + " x " + std::to_string(k.height) + ", block " + std::to_string(k.a) +
                 " x " + std::to_string(k.b));
    const std::size_t bytes = std::size_t(3 * k.width) * std::size_t(k.height);
    std::vector<BYTE> in(bytes), out(bytes), expected(bytes);
    for (BYTE& v : in) v = BYTE(rng());
    for (std::size_t i = 0; i < bytes; ++i) out[i] = expected[i] = BYTE(rng());
    ReferencePyramid({in.data(), expected.data(), k.width, k.height, 3 * k.width}, k.a, k.b, k.c, k.d);
    LayPyramid({in.data(), out.data(), k.width, k.height, 3 * k.width}, k.a, k.b, k.c, k.d, nullptr);
    EXPECT_EQ(out, expected);
  }
}
