// The regular and random polygon mosaics: worked values, the progress they
// report, and their bytes against the straightforward form (one region
// point test per pixel of a cell's box).
#include "filters/mosaic/polygonmosaic.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/crtrand.h"
#include "platform/core/region.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// The straightforward cell: the region's point test at every pixel of the
// box, sums and count, then the truncated means written at the same pixels.
void ReferenceCell(const CellPlane& plane, std::span<const CPoint> polygon, CellBox box) {
  // The region is built once per cell, and its point test decides every pixel, which is the
  // straightforward form the tested span code must match.
  CRgn region;
  region.CreatePolygonRgn(polygon.data(), int(polygon.size()));
  long long sum[3] = {0, 0, 0}, count = 0;
  auto inside = [&](int x, int y) {
    return x >= 0 && x < plane.width && y >= 0 && y < plane.height && region.PtInRegion(x, y);
  };
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x)
      if (inside(x, y)) {
        // Sums read from the source while writes go to the target, so cells already written never
        // change the means of later cells.
        for (int c = 0; c < 3; ++c) sum[c] += plane.SourceAt(x, y)[c];
        ++count;
      }
  // A cell with no pixel on the plane writes nothing and avoids a division by zero.
  if (count == 0) return;
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x)
      if (inside(x, y))
        for (int c = 0; c < 3; ++c) plane.TargetAt(x, y)[c] = BYTE(double(sum[c]) / double(count));
}

std::vector<BYTE> ReferenceRegular(const std::vector<BYTE>& in, int width, int height, PolygonShape shape, int side) {
  std::vector<BYTE> out = in;
  // The source is the input and the target the output, with a row stride of 3 * width.
  const CellPlane plane{in.data(), out.data(), width, height, 3 * width};
  ForEachPolygonCell(shape, side, width, height, nullptr,
                     [&](std::span<const CPoint> polygon, CellBox box) { ReferenceCell(plane, polygon, box); });
  return out;
}

// The random grid drawn point by point, the quadrilaterals (or their two
// triangles, the first winning a pixel both hold) tested pixel by pixel.
std::vector<BYTE> ReferenceRandom(const std::vector<BYTE>& in, int width, int height, RandomPolygonShape shape,
                                  int countX, int countY) {
  std::vector<BYTE> out = in;
  const CellPlane plane{in.data(), out.data(), width, height, 3 * width};
  // For example, 40 wide with 5 columns gives stepX = 40 / 5 + 1 = 9.
  const int stepX = width / countX + 1, stepY = height / countY + 1;
  // The grid holds (countX + 2) by (countY + 2) points, one more ring than the cells, because cell
  // (c, k) also uses points c + 1 and k + 1.
  std::vector<std::vector<CPoint>> p(std::size_t(countX + 2), std::vector<CPoint>(std::size_t(countY + 2)));
  // Both the reference and the code under test start from seed 0 and draw two numbers per point, x
  // then y, column by column; this order must match for the grids, and so the bytes, to agree.
  pm::srand(0);
  for (int c = 0; c < countX + 2; ++c)
    for (int k = 0; k < countY + 2; ++k) {
      // Point c lies in the strip from (c - 1) * stepX, shifted by 0 to stepX - 1, so with stepX 9
      // column 0 falls in -9 .. -1.
      const int x = -stepX + c * stepX + pm::rand() % stepX;
      p[c][k] = CPoint(x, -stepY + k * stepY + pm::rand() % stepY);
    }
  for (int c = 0; c <= countX; ++c)
    for (int k = 0; k <= countY; ++k) {
      // The box reaches two steps each way from the cell's first corner, 4 * stepX by 4 * stepY
      // pixels.
      const CellBox box{p[c][k].x - 2 * stepX, p[c][k].y - 2 * stepY, p[c][k].x + 2 * stepX - 1,
                        p[c][k].y + 2 * stepY - 1};
      if (shape == RandomPolygonShape::kQuadrilaterals) {
        const std::array<CPoint, 4> q = {p[c][k], p[c + 1][k], p[c + 1][k + 1], p[c][k + 1]};
        ReferenceCell(plane, q, box);
        continue;
      }
      // t1 is tested before t2, so a pixel on their shared diagonal counts toward, and is painted
      // with, t1's mean.
      const std::array<CPoint, 3> t1 = {p[c + 1][k], p[c][k + 1], p[c + 1][k + 1]};
      const std::array<CPoint, 3> t2 = {p[c][k], p[c + 1][k], p[c][k + 1]};
      CRgn r1, r2;
      r1.CreatePolygonRgn(t1.data(), 3);
      r2.CreatePolygonRgn(t2.data(), 3);
      long long sum[2][3] = {}, count[2] = {};
      auto owner = [&](int x, int y) {
        if (x < 0 || x >= width || y < 0 || y >= height) return -1;
        return r1.PtInRegion(x, y) ? 0 : r2.PtInRegion(x, y) ? 1 : -1;
      };
      for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
          if (const int o = owner(x, y); o >= 0) {
            for (int ch = 0; ch < 3; ++ch) sum[o][ch] += plane.SourceAt(x, y)[ch];
            ++count[o];
          }
      for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
          if (const int o = owner(x, y); o >= 0)
            for (int ch = 0; ch < 3; ++ch) plane.TargetAt(x, y)[ch] = BYTE(sum[o][ch] / count[o]);
    }
  return out;
}

std::vector<BYTE> RandomBuffer(int width, int height, unsigned seed) {
  FilterImage picture = FilterImage::Random(width, height, seed);
  return picture.AsBuffer(picture.image.basePixels);
}

TEST(PolygonMosaic, SpansGiveTheBytesOfThePointTests) {
  struct Case {
    int width, height, side;
  };
  for (PolygonShape shape : {PolygonShape::kTriangles, PolygonShape::kRhombi, PolygonShape::kHexagons})
    for (const Case& c : {Case{37, 29, 5}, Case{50, 41, 8}, Case{64, 48, 20}, Case{3, 3, 20}, Case{1, 1, 5}}) {
      SCOPED_TRACE(testing::Message() << int(shape) << " " << c.width << "x" << c.height << " side " << c.side);
      const std::vector<BYTE> in = RandomBuffer(c.width, c.height, unsigned(c.side));
      std::vector<BYTE> out = in;
      PolygonMosaicPreview(in.data(), out.data(), c.width, c.height, shape, c.side);
      EXPECT_EQ(out, ReferenceRegular(in, c.width, c.height, shape, c.side));
    }
}

TEST(RandomPolygons, SpansGiveTheBytesOfThePointTests) {
  struct Case {
    int width, height, countX, countY;
  };
  for (RandomPolygonShape shape : {RandomPolygonShape::kTriangles, RandomPolygonShape::kQuadrilaterals})
    for (const Case& c : {Case{40, 30, 5, 3}, Case{33, 47, 7, 9}, Case{20, 20, 1, 1}, Case{2, 3, 4, 6}}) {
      SCOPED_TRACE(testing::Message() << int(shape) << " " << c.width << "x" << c.height);
      const std::vector<BYTE> in = RandomBuffer(c.width, c.height, 7);
      std::vector<BYTE> out = in;
      RandomPolygonPreview(in.data(), out.data(), c.width, c.height, shape, c.countX, c.countY);
      EXPECT_EQ(out, ReferenceRandom(in, c.width, c.height, shape, c.countX, c.countY));
    }
}

TEST(PolygonMosaic, MeanIsTruncatedAndOnePixelKeepsItsColour) {
  // Side 20 on 2 x 1: both pixels lie in one triangle; blue 10 and 11 give 10.
  FilterImage two({Rgb{0, 0, 10}, Rgb{0, 0, 11}});
  // Side 20 on 2 x 1 puts both pixels in one triangle: (10 + 11) / 2 truncates to 10.
  two.image.ApplyTriangleMosaic(20);
  EXPECT_EQ(two.Current(0, 0), (Rgb{0, 0, 10}));
  EXPECT_EQ(two.Current(1, 0), (Rgb{0, 0, 10}));

  FilterImage one({Rgb{200, 100, 7}});
  one.image.ApplyHexagonMosaic(5);
  // A cell of one pixel has that pixel as its mean, so the colour is kept.
  EXPECT_EQ(one.Current(0, 0), (Rgb{200, 100, 7}));
}

TEST(PolygonMosaic, SecondRunChangesNothingAndNoPixelKeepsItsColour) {
  using Method = void (CPmImage::*)(int);
  for (Method method : {&CPmImage::ApplyTriangleMosaic, &CPmImage::ApplyDiamondMosaic, &CPmImage::ApplyHexagonMosaic})
    for (int side : {5, 9, 20}) {
      FilterImage picture = FilterImage::Random(47, 33, 3);
      (picture.image.*method)(side);
      const std::vector<BYTE> once = PlaneBytes(picture.image, picture.image.pixels);
      // The second run starts from what Backup leaves and must give the same bytes as the first,
      // while the padding bytes must all still be kPadding.
      picture.image.Backup();
      (picture.image.*method)(side);
      EXPECT_EQ(PlaneBytes(picture.image, picture.image.pixels), once);
      EXPECT_EQ(PaddingBytes(picture.image, picture.image.pixels),
                std::vector<BYTE>(PaddingBytes(picture.image, picture.image.pixels).size(), FilterImage::kPadding));
    }
}

TEST(PolygonMosaic, ProgressAdvancesByTheRisePerLatticeRow) {
  // Side 20 on 100 x 60: rise 17, 5 counted rows; triangles run rows 0..4,
  // rhombi rows 0, 2, 4 then 1, 3, hexagons bands 0, 2, 4 then 1, 3.
  struct Case {
    void (CPmImage::*method)(int);
    int steps;
  };
  for (const Case& c : {Case{&CPmImage::ApplyTriangleMosaic, 5}, Case{&CPmImage::ApplyDiamondMosaic, 5},
                        Case{&CPmImage::ApplyHexagonMosaic, 5}}) {
    RecordingFrame frame;
    FilterImage picture = FilterImage::Random(100, 60, 1);
    (picture.image.*c.method)(20);
    EXPECT_EQ(frame.RowSteps(), c.steps);
    // Each lattice row moves progress by the rise of 17 at side 20, so 5 steps end at 85.
    EXPECT_EQ(frame.pos, 17 * c.steps);
  }
}

TEST(RandomPolygons, SliderRangeAndCountsFollowTheImage) {
  struct Case {
    int width, height, minimum, maximum, start;
  };
  // In each case start lies midway: (12 + 150) / 2 = 81 and (0 + 12) / 2 = 6; the swapped 300 x
  // 400 picture gives the same range.
  for (const Case& c : {Case{400, 300, 12, 150, 81}, Case{300, 400, 12, 150, 81}, Case{24, 24, 0, 12, 6}}) {
    const FinenessRange r = RandomPolygonFineness(c.width, c.height);
    EXPECT_EQ(r.minimum, c.minimum);
    EXPECT_EQ(r.maximum, c.maximum);
    EXPECT_EQ(r.start, c.start);
  }
  // 20 columns across 400 x 300 give 15 rows, 20 x 300 / 400; the progress range is then 300 + 20
  // x 15 = 600.
  EXPECT_EQ(RandomPolygonCountY(20, 400, 300), 15);
  EXPECT_EQ(RandomPolygonProgressRange(20, 400, 300), 300 + 20 * 15);
}

TEST(RandomPolygons, SameSettingSamePixelsOneStepPerCellEveryPixelPainted) {
  for (auto method : {&CPmImage::ApplyRandomTriangles, &CPmImage::ApplyRandomQuadrilaterals}) {
    RecordingFrame frame;
    FilterImage first = FilterImage::Random(40, 30, 5);
    FilterImage second = FilterImage::Random(40, 30, 5);
    (first.image.*method)(4, 3);
    (second.image.*method)(4, 3);
    EXPECT_EQ(PlaneBytes(first.image, first.image.pixels), PlaneBytes(second.image, second.image.pixels));
    // Both pictures run under the one frame, each with (4 + 1) x (3 + 1) = 20 cells, so 40 steps
    // are recorded.
    EXPECT_EQ(frame.RowSteps(), 2 * (4 + 1) * (3 + 1));
  }
  // Fineness 1 on a square: stepX = stepY = width + 1, two by two
  // quadrilaterals; a plane painted from a grey base keeps no zero.
  FilterImage square(9, 9, [](int, int) { return Rgb{128, 128, 128}; });
  // Zeroing the current plane makes any pixel left unpainted show as 0, while every painted pixel
  // takes the grey 128 mean.
  std::fill(square.image.pixels, square.image.pixels + square.image.PlaneSize(), BYTE(0));
  // Fineness 1 on 9 x 9 gives stepX = stepY = 9 / 1 + 1 = 10.
  square.image.ApplyRandomQuadrilaterals(1, 1);
  for (int r = 0; r < 9; ++r)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(square.Current(x, r), (Rgb{128, 128, 128}));
}

TEST(RandomPolygons, CountsOfZeroAreTakenAsOne) {
  FilterImage picture = FilterImage::Random(5, 4, 2);
  FilterImage one = FilterImage::Random(5, 4, 2);
  // Counts of 0 must give the same bytes as counts of 1.
  picture.image.ApplyRandomTriangles(0, 0);
  one.image.ApplyRandomTriangles(1, 1);
  EXPECT_EQ(PlaneBytes(picture.image, picture.image.pixels), PlaneBytes(one.image, one.image.pixels));
}

}  // namespace
