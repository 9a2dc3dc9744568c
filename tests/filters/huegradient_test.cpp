// The hue rule's worked values, the hue gradients and the hexagon hue
// rotation against their straightforward forms (the angle worked out at
// every pixel, the hexagons by the region's point test), their previews
// against the methods, the lattice of the hexagons, the progress steps and
// the mode table.
#include "filters/huegradient/huegradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/huesat.h"
#include "filters/huegradient/huegradientmodes.h"
#include "platform/core/region.h"
#include "res/resource_huegradient.h"
#include "tests/engine/thread_equality.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

constexpr double kPi = 3.14159265358979;

Rgb RuleAt(Rgb colour, int degrees) {
  const BYTE in[3] = {BYTE(colour[2]), BYTE(colour[1]), BYTE(colour[0])};
  BYTE out[3];
  SetHue(in, out, HueTurnOfDegrees(degrees));
  return {out[2], out[1], out[0]};
}

TEST(HueRule, WorkedColours) {
  struct Case {
    Rgb in;
    int degrees;
    Rgb out;
  };
  const Case cases[] = {
      {{255, 0, 0}, 0, {76, 40, 255}},  // all the chroma on the blue side; blue limited from 270
      {{255, 0, 0}, 90, {255, 0, 76}},  // and on the red side
      {{255, 0, 0}, 360, {76, 40, 255}},
      {{255, 0, 0}, -270, {255, 0, 76}},
      {{0, 0, 255}, 0, {28, 0, 255}},
      {{0, 0, 255}, 90, {255, 0, 28}},
      {{0, 255, 0}, 180, {150, 190, 0}},
      {{10, 200, 30}, -45, {19, 158, 229}},
      {{200, 100, 50}, 300, {32, 161, 177}},
      {{128, 128, 128}, 77, {128, 127, 127}},
      {{40, 40, 40}, 180, {39, 39, 39}},
      {{255, 255, 255}, 45, {255, 254, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(RuleAt(c.in, c.degrees), c.out) << c.degrees;
}

TEST(HueRule, GreyKeepsItsLevelWithinOneWhateverTheHue) {
  for (int v = 0; v < 256; ++v)
    for (int degrees : {-180, -91, 0, 33, 90, 180, 271, 1000}) {
      const Rgb out = RuleAt({v, v, v}, degrees);
      for (int ch : out) EXPECT_LE(std::abs(ch - v), 1) << v << " at " << degrees;
    }
}

TEST(HueDegrees, TruncatesTowardZero) {
  struct Case {
    double p;
    int interval, baseHue, degrees;
  };
  const Case cases[] = {
      {-5, 1, 0, 0},     // -0.5 gives 0, not -1
      {-15, 1, 0, -1},   // -1.5 gives -1
      {9, 1, 0, 0},      // interval 1: one degree every ten pixels
      {10, 1, 0, 1},
      {29, 1, 0, 2},
      {30, 1, 0, 3},
      {7, 10, 0, 7},     // interval 10: a degree per pixel
      {7, 10, -180, -173},
      {-100, 30, 180, -120},
      {180.00000000000017, 5, 0, 90},  // straight left of a centre, one turn
  };
  for (const Case& c : cases) EXPECT_EQ(HueDegrees(c.p, c.interval, c.baseHue), c.degrees) << c.p;
}

TEST(HueRotationAngle, ZeroBelowTheCentreAndHalfATurnLeftOfIt) {
  EXPECT_EQ(HueRotationAngle(0, 0), 0);
  EXPECT_EQ(HueRotationAngle(0, 7), 0);  // below on screen: the stored row is lower
  EXPECT_EQ(HueRotationAngle(3, 0), std::atan2(1.0, 0.0) * 360 / kPi);  // left: the column is smaller
  EXPECT_NEAR(HueRotationAngle(3, 0), 180, 1e-9);
  EXPECT_NEAR(HueRotationAngle(0, -2), 360, 1e-9);
  EXPECT_NEAR(HueRotationAngle(-4, 0), -180, 1e-9);
}

// The rotation works out each row's angles for one side of the centre and
// negates them for the other: that holds because atan2 is odd in its first
// argument, which this checks over a photo's offsets.
TEST(HueRotationAngle, IsOddInTheColumnOffset) {
  int differing = 0;
  for (int dy = -1600; dy <= 1600; dy += 3)
    for (int dx = 1; dx <= 2100; dx += 1) differing += HueRotationAngle(-dx, dy) != -HueRotationAngle(dx, dy);
  EXPECT_EQ(differing, 0);
}

// ---- the position-based gradients ------------------------------------------------

using Method = void (CPmImage::*)(int, int);

struct ShapeMethod {
  HueShape shape;
  Method method;
};
const ShapeMethod kShapes[] = {
    {HueShape::kHorizontal, &CPmImage::ApplyHueGradientHorizontal},
    {HueShape::kVertical, &CPmImage::ApplyHueGradientVertical},
    {HueShape::kLeftDiagonal, &CPmImage::ApplyHueGradientLeftDiagonal},
    {HueShape::kConcentric, &CPmImage::ApplyHueGradientConcentric},
    {HueShape::kRotation, &CPmImage::ApplyHueGradientRotation},
    {HueShape::kRightDiagonal, &CPmImage::ApplyHueGradientRightDiagonal},
};

// The straightforward angle of pixel (c, r), as written for each method.
int ReferenceDegrees(HueShape shape, int c, int r, int cx, int cy, int interval, int baseHue) {
  const int dx = cx - c, dy = cy - r;
  double p = 0;
  switch (shape) {
    case HueShape::kHorizontal: p = r; break;
    case HueShape::kVertical: p = c; break;
    case HueShape::kLeftDiagonal: p = c + r; break;
    case HueShape::kRightDiagonal: p = c - r; break;
    case HueShape::kConcentric: p = int(std::sqrt(double(dx * dx + dy * dy))); break;
    case HueShape::kRotation:
      p = (dx == 0 && dy == 0) ? 0.0 : std::atan2(double(dx), double(dy)) * 360 / kPi;
      break;
  }
  return int((p * interval) * 0.1 + baseHue);
}

// The whole image the straightforward way: the hue rule at every pixel's
// own angle, about the centre pixel (cx, cy).
std::vector<Rgb> Reference(const FilterImage& picture, HueShape shape, int cx, int cy, int interval, int baseHue) {
  std::vector<Rgb> out;
  for (int r = 0; r < picture.image.height; ++r)
    for (int c = 0; c < picture.image.width; ++c)
      out.push_back(RuleAt(picture.Pixel(picture.image.basePixels, c, r),
                           ReferenceDegrees(shape, c, r, cx, cy, interval, baseHue)));
  return out;
}

std::vector<Rgb> CurrentPixels(const FilterImage& picture) {
  std::vector<Rgb> out;
  for (int r = 0; r < picture.image.height; ++r)
    for (int c = 0; c < picture.image.width; ++c) out.push_back(picture.Current(c, r));
  return out;
}

struct Size {
  int width, height;
};
const Size kSizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {5, 4}, {33, 21}, {40, 31}, {64, 50}};

TEST(HueGradient, MethodsGiveTheStraightforwardBytes) {
  struct Setting {
    int interval, baseHue;
  };
  const Setting settings[] = {{10, 0}, {1, -180}, {30, 180}, {7, 37}, {5, -90}, {-3, 11}};
  for (const ShapeMethod& s : kShapes)
    for (const Size& size : kSizes)
      for (const Setting& setting : settings) {
        SCOPED_TRACE(testing::Message() << "shape " << int(s.shape) << " " << size.width << "x" << size.height
                                        << " interval " << setting.interval << " base " << setting.baseHue);
        FilterImage picture = FilterImage::Random(size.width, size.height, unsigned(size.width * 7 + setting.interval));
        (picture.image.*s.method)(setting.interval, setting.baseHue);
        EXPECT_EQ(CurrentPixels(picture), Reference(picture, s.shape, size.width / 2, size.height / 2,
                                                    setting.interval, setting.baseHue));
        // The padding, where a row has some, stays as it was.
        if (picture.image.Stride() > 3 * size.width) {
          EXPECT_EQ(picture.image.pixels[picture.image.Stride() - 1], FilterImage::kPadding);
        }
      }
}

// Pure red everywhere, base hue 0: the bottom row of the horizontal
// gradient and the left column of the vertical one take hue 0 (76, 40, 255);
// one turn of the rotation at interval 5 puts 90 degrees (255, 0, 76)
// straight left of the centre and 0 at the centre itself.
TEST(HueGradient, WorkedPixels) {
  const auto red = [](int, int) { return Rgb{255, 0, 0}; };
  FilterImage horizontal(9, 6, red);
  horizontal.image.ApplyHueGradientHorizontal(10, 0);
  for (int c = 0; c < 9; ++c) EXPECT_EQ(horizontal.Current(c, 0), (Rgb{76, 40, 255}));
  EXPECT_EQ(horizontal.Current(0, 5), RuleAt({255, 0, 0}, 5));

  FilterImage vertical(9, 6, red);
  vertical.image.ApplyHueGradientVertical(10, 0);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(vertical.Current(0, r), (Rgb{76, 40, 255}));

  FilterImage rotation(9, 6, red);
  rotation.image.ApplyHueGradientRotation(5, 0);
  EXPECT_EQ(rotation.Current(4, 3), (Rgb{76, 40, 255}));
  EXPECT_EQ(rotation.Current(0, 3), (Rgb{255, 0, 76}));
  EXPECT_EQ(rotation.Current(4, 0), (Rgb{76, 40, 255}));  // straight below: 0

  // The right diagonal's angles below the diagonal are negative, which the
  // rule treats as the same angle plus 360.
  FilterImage right(9, 6, red);
  right.image.ApplyHueGradientRightDiagonal(30, 0);
  EXPECT_EQ(right.Current(0, 4), RuleAt({255, 0, 0}, -12));
  EXPECT_EQ(right.Current(0, 4), RuleAt({255, 0, 0}, 348));
}

TEST(HueGradient, OneRowStepPerStoredRow) {
  for (const ShapeMethod& s : kShapes) {
    FilterImage picture = FilterImage::Random(6, 11, 4);
    RecordingFrame frame;
    (picture.image.*s.method)(10, 0);
    EXPECT_EQ(frame.RowSteps(), 11);
    EXPECT_EQ(frame.pos, 11);
  }
}

TEST(HueGradient, SameBytesWithEveryThreadCount) {
  for (const ShapeMethod& s : kShapes)
    threads::ExpectSameWithEveryThreadCount("hue gradient " + std::to_string(int(s.shape)),
                                            [&](CPmImage& image) { (image.*s.method)(7, -20); });
}

TEST(HueGradient, CurrentPlaneIsMadeWhenAbsent) {
  FilterImage picture = FilterImage::Random(5, 3, 2);
  delete[] picture.image.pixels;
  picture.image.pixels = nullptr;
  picture.image.ApplyHueGradientConcentric(10, 0);
  ASSERT_NE(picture.image.pixels, nullptr);
  EXPECT_EQ(CurrentPixels(picture), Reference(picture, HueShape::kConcentric, 2, 1, 10, 0));
}

// The image's pixels of the region (previewX, previewY) .. + width x height
// as a top-down buffer.
std::vector<BYTE> RegionBuffer(const FilterImage& picture, const BYTE* plane, int previewX, int previewY, int width,
                               int height) {
  std::vector<BYTE> buffer;
  for (int j = height - 1; j >= 0; --j)
    for (int k = 0; k < width; ++k) {
      const Rgb p = picture.Pixel(plane, previewX + k, previewY + j);
      buffer.insert(buffer.end(), {BYTE(p[2]), BYTE(p[1]), BYTE(p[0])});
    }
  return buffer;
}

// The preview shows the method's colours at the region's place; the rings'
// and the rotation's centre is one row lower for an even image height, so
// there they agree only for an odd height.
TEST(HueGradient, PreviewShowsTheMethodsColoursAtItsRegion) {
  struct Case {
    int width, height, previewX, previewY, w, h;
  };
  const Case cases[] = {{40, 31, 0, 0, 40, 31}, {40, 31, 5, 9, 17, 12}, {23, 17, 22, 16, 1, 1}, {9, 9, 3, 0, 6, 4}};
  for (const ShapeMethod& s : kShapes)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "shape " << int(s.shape) << " region " << c.previewX << "," << c.previewY);
      FilterImage picture = FilterImage::Random(c.width, c.height, 9);
      const std::vector<BYTE> in = RegionBuffer(picture, picture.image.basePixels, c.previewX, c.previewY, c.w, c.h);
      std::vector<BYTE> out = in;
      PreviewHueGradientBuffer(in.data(), out.data(), c.w, c.h, s.shape, 13, -40, c.previewX, c.previewY, c.width,
                               c.height);
      (picture.image.*s.method)(13, -40);
      EXPECT_EQ(out, RegionBuffer(picture, picture.image.pixels, c.previewX, c.previewY, c.w, c.h));
    }
}

TEST(HueGradient, PreviewCentreIsOneRowLowerForAnEvenHeight) {
  EXPECT_EQ(HueGradientCentre(40, 30), CPoint(20, 15));
  EXPECT_EQ(HueGradientPreviewCentre(40, 30), CPoint(20, 14));
  EXPECT_EQ(HueGradientPreviewCentre(40, 31), CPoint(20, 15));
  for (HueShape shape : {HueShape::kConcentric, HueShape::kRotation}) {
    FilterImage picture = FilterImage::Random(12, 10, 5);
    const std::vector<BYTE> in = RegionBuffer(picture, picture.image.basePixels, 0, 0, 12, 10);
    std::vector<BYTE> out = in;
    PreviewHueGradientBuffer(in.data(), out.data(), 12, 10, shape, 20, 15, 0, 0, 12, 10);
    const std::vector<Rgb> expected = Reference(picture, shape, 6, 4, 20, 15);
    FilterImage shown(12, 10, [&](int x, int r) { return expected[std::size_t(r * 12 + x)]; });
    EXPECT_EQ(out, RegionBuffer(shown, shown.image.basePixels, 0, 0, 12, 10)) << int(shape);
  }
}

// ---- the hexagon hue rotation ------------------------------------------------

struct Hexagon {
  std::array<CPoint, 6> p;
  CPoint centre;
};

std::vector<std::vector<Hexagon>> HexagonBands(int side, int width, int height) {
  std::vector<std::vector<Hexagon>> bands;
  ForEachHueHexagon(
      side, width, height, [&] { bands.emplace_back(); },
      [&](const HexagonCell& cell, CPoint centre) { bands.back().push_back({cell.p, centre}); });
  return bands;
}

// Side 10 on 40 x 30: A = 7 points per row and N = 7 levels, so band rows
// 0 to 4 in the order 0, 2, 4, 1, 3, two hexagons each; the centres repeat
// every 3a across and 2t up, the odd rows offset by 1.5a and t.
TEST(HueHexagons, WorkedLattice) {
  const auto bands = HexagonBands(10, 40, 30);
  const std::vector<std::vector<CPoint>> centres = {
      {{-5, -1}, {25, -1}}, {{-5, 15}, {25, 15}}, {{-5, 31}, {25, 31}}, {{10, 7}, {40, 7}}, {{10, 23}, {40, 23}}};
  ASSERT_EQ(bands.size(), centres.size());
  for (std::size_t b = 0; b < bands.size(); ++b) {
    ASSERT_EQ(bands[b].size(), centres[b].size()) << b;
    for (std::size_t i = 0; i < bands[b].size(); ++i) EXPECT_EQ(bands[b][i].centre, centres[b][i]) << b << " " << i;
  }
  const std::array<CPoint, 6> first = {{{-10, -10}, {-15, -1}, {-10, 7}, {0, 7}, {5, -1}, {0, -10}}};
  const std::array<CPoint, 6> firstOdd = {{{5, -1}, {0, 7}, {5, 15}, {15, 15}, {20, 7}, {15, -1}}};
  EXPECT_EQ(bands[0][0].p, first);
  EXPECT_EQ(bands[3][0].p, firstOdd);

  // An odd side: the first hexagon's top edge runs from -11 to -1, its
  // bottom edge from -11 to 0.
  const auto odd = HexagonBands(11, 40, 30);
  EXPECT_EQ(odd[0][0].p[0], CPoint(-11, -11));
  EXPECT_EQ(odd[0][0].p[5], CPoint(0, -11));
  EXPECT_EQ(odd[0][0].p[2].x, -11);
  EXPECT_EQ(odd[0][0].p[3].x, -1);
}

TEST(HueHexagons, AboutCentreWorkedColours) {
  // At the centre the angle is 0, so the hue is the base hue.
  EXPECT_EQ(HueAboutCentre(5, 0, 255, 0, 0, 10, 7, 10, 7), RGB(76, 40, 255));
  EXPECT_EQ(HueAboutCentre(25, 90, 255, 0, 0, 10, 7, 10, 7), RGB(255, 0, 76));
  // Straight left of it on screen, one turn (interval 5) adds 90 degrees.
  EXPECT_EQ(HueAboutCentre(5, 0, 255, 0, 0, 10, 7, 6, 7), RGB(255, 0, 76));
  // Straight below, 0 again; straight above, 360 x 0.5 = 180.
  EXPECT_EQ(HueAboutCentre(5, 0, 255, 0, 0, 10, 7, 10, 3), RGB(76, 40, 255));
  const Rgb above = RuleAt({255, 0, 0}, 180);
  EXPECT_EQ(HueAboutCentre(5, 0, 255, 0, 0, 10, 7, 10, 9), RGB(BYTE(above[0]), BYTE(above[1]), BYTE(above[2])));
}

const Size kHexagonSizes[] = {{1, 1}, {3, 2}, {9, 40}, {40, 30}, {61, 44}, {120, 90}};
const int kSides[] = {5, 6, 7, 10, 11, 20, 33, 100};

// Every pixel of the plane lies in exactly one hexagon by the region's
// point test, each hexagon's scan clipped to the plane.
TEST(HueHexagons, EveryPixelInExactlyOneHexagon) {
  for (int side : kSides)
    for (const Size& s : kHexagonSizes) {
      SCOPED_TRACE(testing::Message() << "side " << side << " " << s.width << "x" << s.height);
      std::vector<int> count(std::size_t(s.width * s.height), 0);
      ForEachHueHexagon(side, s.width, s.height, nullptr, [&](const HexagonCell& cell, CPoint) {
        CRgn region;
        region.CreatePolygonRgn(cell.p.data(), 6);
        for (int y = std::max(cell.box.top, 0); y <= std::min(cell.box.bottom, s.height - 1); ++y)
          for (int x = std::max(cell.box.left, 0); x <= std::min(cell.box.right, s.width - 1); ++x)
            if (region.PtInRegion(x, y)) ++count[std::size_t(y * s.width + x)];
      });
      int notOnce = 0;
      for (int n : count) notOnce += n != 1;
      EXPECT_EQ(notOnce, 0);
    }
}

// The straightforward rotation: every pixel of each hexagon's box inside
// the plane and the region, HueAboutCentre's colour.
std::vector<Rgb> ReferenceHexagons(const FilterImage& picture, int side, int interval, int baseHue) {
  const int w = picture.image.width, h = picture.image.height;
  std::vector<Rgb> out = CurrentPixels(picture);
  ForEachHueHexagon(side, w, h, nullptr, [&](const HexagonCell& cell, CPoint centre) {
    CRgn region;
    region.CreatePolygonRgn(cell.p.data(), 6);
    for (int y = cell.box.top; y <= cell.box.bottom; ++y)
      for (int x = cell.box.left; x <= cell.box.right; ++x) {
        if (x < 0 || x >= w || y < 0 || y >= h || !region.PtInRegion(x, y)) continue;
        const Rgb in = picture.Pixel(picture.image.basePixels, x, y);
        const COLORREF c = HueAboutCentre(interval, baseHue, BYTE(in[0]), BYTE(in[1]), BYTE(in[2]), centre.x,
                                          centre.y, x, y);
        out[std::size_t(y * w + x)] = {GetRValue(c), GetGValue(c), GetBValue(c)};
      }
  });
  return out;
}

TEST(HueHexagons, MethodGivesTheStraightforwardBytes) {
  struct Setting {
    int interval, baseHue;
  };
  for (int side : kSides)
    for (const Size& s : kHexagonSizes)
      for (const Setting& setting : {Setting{5, 0}, Setting{30, -180}, Setting{15, 77}}) {
        SCOPED_TRACE(testing::Message() << "side " << side << " " << s.width << "x" << s.height << " interval "
                                        << setting.interval);
        FilterImage picture = FilterImage::Random(s.width, s.height, unsigned(side));
        const std::vector<Rgb> expected = ReferenceHexagons(picture, side, setting.interval, setting.baseHue);
        picture.image.ApplyHueGradientHexagonRotation(side, setting.interval, setting.baseHue);
        EXPECT_EQ(CurrentPixels(picture), expected);
      }
}

// One row step per band of hexagons, the bar advancing by the rise: side 10
// on 40 x 30 has five bands of rise 8.
TEST(HueHexagons, StepsByTheRisePerBand) {
  FilterImage picture = FilterImage::Random(40, 30, 1);
  RecordingFrame frame;
  picture.image.ApplyHueGradientHexagonRotation(10, 5, 0);
  EXPECT_EQ(frame.RowSteps(), 5);
  EXPECT_EQ(frame.pos, 40);
}

// The preview's hexagons start at the region's bottom-left pixel: on a
// region it shows what the method gives on an image of the region alone.
TEST(HueHexagons, PreviewIsTheMethodOnTheRegion) {
  for (int side : {5, 10, 20})
    for (const Size& s : {Size{30, 20}, Size{47, 33}, Size{1, 1}}) {
      SCOPED_TRACE(testing::Message() << "side " << side << " " << s.width << "x" << s.height);
      FilterImage picture = FilterImage::Random(s.width, s.height, 3);
      const std::vector<BYTE> in = picture.AsBuffer(picture.image.basePixels);
      std::vector<BYTE> out = in;
      PreviewHueHexagonBuffer(in.data(), out.data(), s.width, s.height, side, 10, 45);
      picture.image.ApplyHueGradientHexagonRotation(side, 10, 45);
      EXPECT_EQ(out, picture.AsBuffer(picture.image.pixels));
    }
}

// ---- the mode table ---------------------------------------------------------

TEST(HueGradientModes, TitlesSlidersAndArguments) {
  using huegradient::FindHueGradientMode;
  struct Case {
    int mode;
    const char* title;
    int intervalMax, intervalStart;
    bool sideShown;
    int intervalFactor;
  };
  const Case cases[] = {
      {0, "色相グラデーション（水平）", 30, 10, false, 1},
      {1, "色相グラデーション（垂直）", 30, 10, false, 1},
      {2, "色相グラデーション（左斜め）", 30, 10, false, 1},
      {3, "色相グラデーション（同心円）", 30, 10, false, 1},
      {4, "色相グラデーション（回転）", 6, 1, false, 5},
      {5, "色相グラデーション（右斜め）", 30, 10, false, 1},
      {6, "色相グラデーション（正六角形回転）", 6, 1, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const huegradient::HueGradientMode* row = FindHueGradientMode(c.mode);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->title, c.title);
    EXPECT_EQ(row->sliders[0].minimum, -180);
    EXPECT_EQ(row->sliders[0].maximum, 180);
    EXPECT_EQ(row->sliders[0].start, 0);
    EXPECT_EQ(row->sliders[1].minimum, 1);
    EXPECT_EQ(row->sliders[1].maximum, c.intervalMax);
    EXPECT_EQ(row->sliders[1].start, c.intervalStart);
    EXPECT_EQ(row->sliders[2].hidden, !c.sideShown);
    if (c.sideShown) {
      EXPECT_EQ(row->sliders[2].minimum, 5);
      EXPECT_EQ(row->sliders[2].maximum, 100);
      EXPECT_EQ(row->sliders[2].start, 20);
      EXPECT_TRUE(row->texts.empty());
    } else {
      ASSERT_EQ(row->texts.size(), 1u);
      EXPECT_EQ(row->texts[0].id, IDC_LABEL_SIDE);
      EXPECT_STREQ(row->texts[0].text, "");
    }
    const huegradient::HueGradientArgs args = row->convert({-33, 4, 17});
    EXPECT_EQ(args.baseHue, -33);
    EXPECT_EQ(args.interval, 4 * c.intervalFactor);
    EXPECT_EQ(args.sideLength, 17);
  }
  EXPECT_EQ(FindHueGradientMode(7), nullptr);
}

// Each row's method is the mode's own.
TEST(HueGradientModes, RowsApplyTheirMethods) {
  for (int mode = 0; mode <= 5; ++mode) {
    FilterImage viaRow = FilterImage::Random(11, 8, 6), direct = FilterImage::Random(11, 8, 6);
    huegradient::FindHueGradientMode(mode)->extra.apply(viaRow.image, {0, 12, 30});
    (direct.image.*kShapes[std::size_t(mode)].method)(12, 30);
    EXPECT_EQ(CurrentPixels(viaRow), CurrentPixels(direct)) << mode;
    EXPECT_EQ(int(kShapes[std::size_t(mode)].shape), mode);
  }
  FilterImage viaRow = FilterImage::Random(30, 20, 6), direct = FilterImage::Random(30, 20, 6);
  huegradient::FindHueGradientMode(6)->extra.apply(viaRow.image, {7, 10, -5});
  direct.image.ApplyHueGradientHexagonRotation(7, 10, -5);
  EXPECT_EQ(CurrentPixels(viaRow), CurrentPixels(direct));
}

}  // namespace
