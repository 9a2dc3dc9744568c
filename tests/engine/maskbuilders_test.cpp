/*
 * Checks the CPmImage mask builders: vertical, horizontal, line and radial gradients, the radial
 * that adds by minimum, fills, region masks and inversion. Each test sizes an image through the
 * fixture helpers, runs a builder and reads the mask back by stored row, by column or as raw
 * bytes, padding included. Besides pixel values it checks the maskChanged flag the builders set.
 * It also covers calls that return early and leave mask and flag alone, and pairs of calls that
 * must build the same plane. The last test shows that none of the builders moves the progress bar.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/pmimage.h"
#include "tests/core/region_fixture.h"
#include "tests/engine/plane_fixture.h"
#include "tests/support/recording_frame.h"

namespace {
using Grey = std::vector<int>;

// Ramp values on 11 stored rows (bottom-up) or 11 columns (left to right).
struct RampCase {
  // start and end are stored row or column indices, value1 and value2 the greys there, and
  // expected the 11 resulting greys.
  const char* what;
  int start, end;
  BYTE value1, value2;
  Grey expected;
};

// Values truncate: in 0 to 10, row 1 is 255 * 1 / 10 = 25.5, giving 25. In start outside, the ramp
// spans 11 steps from -1, so row k is 220 * (k + 1) / 11 = 20 * (k + 1). Beyond start and end the
// value stays flat, as rows 0 to 3 and 6 to 10 of flat beyond both ends show.
const RampCase kRampCases[] = {
    {"0 to 10", 0, 10, 0, 255, {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255}},
    {"10 to 0", 10, 0, 0, 255, {255, 229, 204, 178, 153, 127, 102, 76, 51, 25, 0}},
    {"start outside", -1, 10, 0, 220, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220}},
    {"flat beyond both ends", 3, 6, 10, 40, {10, 10, 10, 10, 20, 30, 40, 40, 40, 40, 40}},
    {"reversed, flat beyond", 6, 3, 10, 40, {40, 40, 40, 40, 30, 20, 10, 10, 10, 10, 10}},
    {"falling values", 0, 10, 200, 0, {200, 180, 160, 140, 120, 100, 80, 60, 40, 20, 0}},
    {"end far outside", 0, 100, 0, 100, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

TEST(MaskGradient, RampsAlongStoredRowsAndColumns) {
  for (const RampCase& c : kRampCases) {
    CPmImage vertical, horizontal;
    // The vertical ramp runs on a 2 x 11 image and the horizontal on 11 x 2, so both columns or
    // both rows must match.
    SetSize(vertical, 2, 11);
    SetSize(horizontal, 11, 2);
    vertical.SetMaskGradientVertical(c.start, c.end, c.value1, c.value2);
    horizontal.SetMaskGradientHorizontal(c.start, c.end, c.value1, c.value2);
    ASSERT_NE(vertical.maskPixels, nullptr) << c.what;
    ASSERT_NE(horizontal.maskPixels, nullptr) << c.what;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(GreyColumn(vertical, vertical.maskPixels, i), c.expected) << c.what;
      EXPECT_EQ(GreyRow(horizontal, horizontal.maskPixels, i), c.expected) << c.what;
    }
    // 2-pixel rows of 6 bytes pad to 8, giving 2 x 11 = 22 padding bytes. 11-pixel rows of 33
    // bytes pad to 36, giving 3 x 2 = 6, all zero.
    EXPECT_EQ(PaddingBytes(vertical, vertical.maskPixels), std::vector<BYTE>(22, 0)) << c.what;
    EXPECT_EQ(PaddingBytes(horizontal, horizontal.maskPixels), std::vector<BYTE>(6, 0)) << c.what;
    EXPECT_EQ(vertical.maskChanged, 1) << c.what;
    EXPECT_EQ(horizontal.maskChanged, 1) << c.what;
  }
}

// Builders that return early keep the mask plane (address and bytes) and
// the flag as they were.
struct NoOpCase {
  const char* what;
  void (*call)(CPmImage&);
};

TEST(MaskGradient, EqualEndsAndEqualPointsChangeNothing) {
  const NoOpCase cases[] = {
      {"vertical", [](CPmImage& i) { i.SetMaskGradientVertical(3, 3, 0, 255); }},
      {"horizontal", [](CPmImage& i) { i.SetMaskGradientHorizontal(-2, -2, 0, 255); }},
      {"line", [](CPmImage& i) { i.SetMaskGradientLine(2, 1, 2, 1, 0, 255); }},
      {"radial", [](CPmImage& i) { i.SetMaskGradientRadial(1, 1, 1, 1, 0, 255); }},
      {"added radial", [](CPmImage& i) { i.AddMaskGradientRadial(1, 1, 1, 1, 0, 255); }},
  };
  // Equal ends or equal points give no ramp. Each case runs with the flag at 0 and at 1 to show
  // that it is neither set nor cleared.
  for (BYTE flag : {BYTE(0), BYTE(1)}) {
    for (const NoOpCase& c : cases) {
      CPmImage image;
      SetSize(image, 3, 3);
      image.maskPixels = SolidPlane(image, 7, 8, 9, 0x44);
      image.maskChanged = flag;
      BYTE* before = image.maskPixels;
      c.call(image);
      EXPECT_EQ(image.maskPixels, before) << c.what;
      EXPECT_EQ(PlaneBytes(image, image.maskPixels), PlaneBytes(image, before)) << c.what;
      // The solid plane's pixels hold 7, 8, 9, which is not grey, so GreyRow gives -1 for each.
      EXPECT_EQ(GreyRow(image, image.maskPixels, 0), (Grey{-1, -1, -1})) << c.what;
      EXPECT_EQ(image.maskChanged, flag) << c.what;
    }
  }
}

TEST(MaskGradient, EqualPointsWithNoMaskMakeNone) {
  CPmImage image;
  SetSize(image, 3, 3);
  // With no mask, the equal-point calls allocate none and leave the flag at 0.
  image.SetMaskGradientLine(1, 1, 1, 1, 0, 255);
  image.SetMaskGradientRadial(1, 1, 1, 1, 0, 255);
  image.AddMaskGradientRadial(1, 1, 1, 1, 0, 255);
  EXPECT_EQ(image.maskPixels, nullptr);
  EXPECT_EQ(image.maskChanged, 0);
}

TEST(MaskGradient, LineTruncatesWholeValuesAsTheStepsDo) {
  CPmImage image;
  SetSize(image, 9, 7);
  // Along (2, 2) to (3, 6), dx is 1, dy is 4 and the squared length 17. At column 7 of stored row
  // 1 the projection is 5 - 4 = 1, so the value is 255 - 255 / 17 = 240.
  image.SetMaskGradientLine(2, 2, 3, 6, 255, 0);
  // The exact value at column 7, stored row 1 (and at column 3, row 2) is
  // 240; the double steps land just below it.
  EXPECT_EQ(GreyRow(image, image.maskPixels, 1)[7], 239);
  EXPECT_EQ(GreyRow(image, image.maskPixels, 2)[3], 239);
  EXPECT_EQ(GreyRow(image, image.maskPixels, 6)[3], 0);    // on the perpendicular through (3, 6)
  EXPECT_EQ(GreyRow(image, image.maskPixels, 2)[2], 255);  // on the perpendicular through (2, 2)
  // Every pixel of stored row 0 projects before the first point, so the ramp clamps to 255.
  EXPECT_EQ(GreyRow(image, image.maskPixels, 0), Grey(9, 255));
  EXPECT_EQ(image.maskChanged, 1);
}

// Exact reference for the line ramp: the projection of the pixel onto the
// segment, in integers. A value that is not whole truncates to its floor; a
// whole value may come out one lower (the double steps fix which).
struct LineCase {
  int x1, y1, x2, y2;
  BYTE value1, value2;
};

TEST(MaskGradient, LineFollowsTheProjectionOntoTheSegment) {
  // Each orientation of the segment (slope sign, which point is higher).
  const LineCase cases[] = {
      {0, 0, 8, 6, 0, 200}, {8, 6, 0, 0, 0, 200}, {0, 6, 8, 0, 10, 250}, {8, 0, 0, 6, 10, 250},
      {1, 1, 3, 7, 255, 0}, {7, 2, 2, 5, 60, 61},  {0, 0, 1, 1, 0, 255},  {3, 3, 4, 1, 100, 100},
  };
  for (const LineCase& c : cases) {
    CPmImage image;
    SetSize(image, 9, 7);
    image.SetMaskGradientLine(c.x1, c.y1, c.x2, c.y2, c.value1, c.value2);
    const std::int64_t dx = c.x2 - c.x1, dy = c.y2 - c.y1, den = dx * dx + dy * dy;
    for (int r = 0; r < image.height; ++r) {
      const Grey row = GreyRow(image, image.maskPixels, r);
      for (int x = 0; x < image.width; ++x) {
        // The projection is clamped to 0 through den, so pixels beyond either end take that end's
        // value.
        const std::int64_t num = std::clamp<std::int64_t>((x - c.x1) * dx + (r - c.y1) * dy, 0, den);
        // value1 + (value2 - value1) * num / den, as floor and remainder.
        const std::int64_t scaled = std::int64_t(c.value1) * den + (int(c.value2) - int(c.value1)) * num;
        const std::int64_t floorValue = scaled / den;
        const bool whole = scaled % den == 0;
        if (whole)
          EXPECT_TRUE(row[x] == floorValue || row[x] == floorValue - 1) << x << "," << r << " got " << row[x];
        else
          EXPECT_EQ(row[x], floorValue) << x << "," << r;
      }
    }
  }
}

TEST(MaskGradient, RadialRamps) {
  struct RadialCase {
    BYTE value1, value2;
    int centre, nextDoor, diagonal, far;
  };
  // Centre (2, 2), radius 2 (to (4, 2)); nextDoor at distance 1, diagonal
  // at sqrt 2, far at 2 sqrt 2.
  const RadialCase cases[] = {
      {0, 200, 0, 100, 141, 200},
      {200, 0, 200, 100, 58, 0},
      {77, 77, 77, 77, 77, 77},
  };
  for (const RadialCase& c : cases) {
    CPmImage image;
    SetSize(image, 5, 5);
    image.SetMaskGradientRadial(2, 2, 4, 2, c.value1, c.value2);
    EXPECT_EQ(GreyRow(image, image.maskPixels, 2)[2], c.centre);
    EXPECT_EQ(GreyRow(image, image.maskPixels, 2)[3], c.nextDoor);
    EXPECT_EQ(GreyRow(image, image.maskPixels, 1)[2], c.nextDoor);
    EXPECT_EQ(GreyRow(image, image.maskPixels, 3)[3], c.diagonal);
    EXPECT_EQ(GreyRow(image, image.maskPixels, 4)[4], c.far);
    EXPECT_EQ(GreyRow(image, image.maskPixels, 2)[4], c.value2);  // at the radius
    EXPECT_EQ(GreyRow(image, image.maskPixels, 2)[0], c.value2);
    EXPECT_EQ(image.maskChanged, 1);
  }
}

TEST(MaskGradient, RadialCentreOutsideTheImage) {
  // Centre (-3, 0), radius 5 (to (0, 4)): column c of row 0 is at distance c + 3.
  CPmImage image;
  SetSize(image, 4, 1);
  image.SetMaskGradientRadial(-3, 0, 0, 4, 0, 250);
  // Columns 0 to 2 give 250 * 3 / 5, 4 / 5 and 5 / 5, that is 150, 200 and 250; column 3, beyond
  // the radius, stays 250.
  EXPECT_EQ(GreyRow(image, image.maskPixels, 0), (Grey{150, 200, 250, 250}));
}

TEST(MaskGradient, AddRadialTakesTheMinimumAndZeroesThePadding) {
  CPmImage image;
  SetSize(image, 5, 5);  // stride 16: one padding byte per row
  image.maskPixels = SolidPlane(image, 150, 150, 150, 0x99);
  image.AddMaskGradientRadial(2, 2, 4, 2, 0, 200);
  // Row 2 alone would ramp 200, 100, 0, 100, 200, and the minimum with 150 keeps 150 at both ends.
  // The diagonal 141 is below 150 and replaces it.
  EXPECT_EQ(GreyRow(image, image.maskPixels, 2), (Grey{150, 100, 0, 100, 150}));
  EXPECT_EQ(GreyRow(image, image.maskPixels, 3)[3], 141);
  // The 0x99 padding byte in each of the 5 rows becomes 0.
  EXPECT_EQ(PaddingBytes(image, image.maskPixels), std::vector<BYTE>(5, 0));
  EXPECT_EQ(image.maskChanged, 1);
}

TEST(MaskFill, EveryPixelByteTakesTheValueAndThePaddingIsZero) {
  CPmImage image;
  SetSize(image, 1, 2);
  image.maskPixels = SolidPlane(image, 1, 2, 3, 0x55);
  image.FillMask(0xC8);
  // 1-pixel rows of 3 bytes pad to 4, and the 0x55 padding becomes 0.
  EXPECT_EQ(PlaneBytes(image, image.maskPixels), (std::vector<BYTE>{0xC8, 0xC8, 0xC8, 0, 0xC8, 0xC8, 0xC8, 0}));
  EXPECT_EQ(image.maskChanged, 1);
}

// Region masks on a 3 x 3 image (stride 12: three padding bytes a row). The
// region is in top-down rows: top-down row i is stored row 2 - i.
struct RegionCase {
  const char* what;
  bool add;          // AddMaskRegion, else SetMaskRegion
  bool presentMask;  // start from the mask 10 * storedRow + column, padding 0x33
  CRgn (*region)();
  std::array<Grey, 3> storedRows;
  BYTE padding;
};

const Grey kRow0{0, 1, 2}, kRow1{10, 11, 12}, kRow2{20, 21, 22};

// Set writes 255 outside the region and in the padding. Add keeps the existing bytes and padding
// and zeroes only inside, starting from 255 with 255 padding when there is no mask. The set
// rectangle (1, 0, 3, 2) covers columns 1 and 2 of top-down rows 0 and 1, which are stored rows 2
// and 1.
const RegionCase kRegionCases[] = {
    {"set rectangle", false, true, [] { return MakeRectRgn(1, 0, 3, 2); },
     {Grey{255, 255, 255}, Grey{255, 0, 0}, Grey{255, 0, 0}}, 255},
    // Centre (0, 0), radius 3: of the pixel centres only (2.5, 2.5) lies
    // beyond it; the rest of the ellipse lies outside the image.
    {"set ellipse beyond the image", false, false, [] { return MakeEllipticRgn(-3, -3, 3, 3); },
     {Grey{0, 0, 255}, Grey{0, 0, 0}, Grey{0, 0, 0}}, 255},
    {"set uncreated region", false, true, [] { return CRgn(); },
     {Grey{255, 255, 255}, Grey{255, 255, 255}, Grey{255, 255, 255}}, 255},
    {"add rectangle", true, true, [] { return MakeRectRgn(0, 1, 2, 2); }, {kRow0, Grey{0, 0, 12}, kRow2}, 0x33},
    {"add empty ellipse", true, true, [] { return MakeEllipticRgn(1, 1, 1, 3); }, {kRow0, kRow1, kRow2}, 0x33},
    {"add uncreated region", true, true, [] { return CRgn(); }, {kRow0, kRow1, kRow2}, 0x33},
    // Triangle (0,0) (3,0) (0,3): top-down row i holds columns below 3 - i.
    {"add without a mask", true, false,
     [] { return MakePolygonRgn({{0, 0}, {3, 0}, {0, 3}}); },
     {Grey{0, 255, 255}, Grey{0, 0, 255}, Grey{0, 0, 0}}, 255},
};

TEST(MaskRegion, ZeroInsideTheRegion) {
  for (const RegionCase& c : kRegionCases) {
    CPmImage image;
    SetSize(image, 3, 3);
    if (c.presentMask) image.maskPixels = MakePlane(image, [](int x, int r, int) { return 10 * r + x; }, 0x33);
    CRgn region = c.region();
    if (c.add)
      image.AddMaskRegion(&region);
    else
      image.SetMaskRegion(&region);
    ASSERT_NE(image.maskPixels, nullptr) << c.what;
    for (int r = 0; r < 3; ++r) EXPECT_EQ(GreyRow(image, image.maskPixels, r), c.storedRows[r]) << c.what << " row " << r;
    EXPECT_EQ(PaddingBytes(image, image.maskPixels), std::vector<BYTE>(9, c.padding)) << c.what;
    EXPECT_EQ(image.maskChanged, 1) << c.what;
  }
}

TEST(MaskRegion, AddWithAnEmptyRegionKeepsEveryByte) {
  CPmImage image;
  SetSize(image, 3, 3);
  image.maskPixels = MakePlane(image, [](int x, int r, int c) { return 40 * r + 10 * x + c; }, 0x33);
  const std::vector<BYTE> before = PlaneBytes(image, image.maskPixels);
  CRgn region = MakeEllipticRgn(1, 1, 1, 3);
  image.AddMaskRegion(&region);
  EXPECT_EQ(PlaneBytes(image, image.maskPixels), before);
  // The flag is set even though no byte changes.
  EXPECT_EQ(image.maskChanged, 1);
}

TEST(MaskInvert, TwiceRestoresTheMaskAndLeavesTheFlagSet) {
  CPmImage image;
  SetSize(image, 2, 2);
  image.maskPixels = MakePlane(image, [](int x, int r, int c) { return 100 * r + 30 * x + c; }, 0x21);
  const std::vector<BYTE> before = PlaneBytes(image, image.maskPixels);
  image.InvertMask();
  // Pixel (1, 1), channel 2, starts at 100 + 30 + 2 = 132. Inversion leaves the 0x21 padding as it
  // was, unlike the fill and the added radial.
  EXPECT_EQ(At(image, image.maskPixels, 1, 1, 2), 255 - 132);
  EXPECT_EQ(PaddingBytes(image, image.maskPixels), std::vector<BYTE>(4, 0x21));
  EXPECT_EQ(image.maskChanged, 1);
  // The flag is cleared by hand, so the second inversion must set it again.
  image.maskChanged = 0;
  image.InvertMask();
  EXPECT_EQ(PlaneBytes(image, image.maskPixels), before);
  EXPECT_EQ(image.maskChanged, 1);
}

TEST(MaskInvert, NoMaskNoChange) {
  CPmImage image;
  SetSize(image, 2, 2);
  image.InvertMask();
  EXPECT_EQ(image.maskPixels, nullptr);
  EXPECT_EQ(image.maskChanged, 0);
}

// Calls that must build the same mask plane, padding included.
struct SameMaskCase {
  const char* what;
  int width, height;
  void (*a)(CPmImage&);
  void (*b)(CPmImage&);
};

TEST(MaskBuilders, EquivalentCallsBuildTheSameMask) {
  // Swapping points and values, a line with equal x or equal y, and an added radial on an image
  // without a mask each match the simpler call byte for byte.
  const SameMaskCase cases[] = {
      {"line with the points exchanged", 9, 7, [](CPmImage& i) { i.SetMaskGradientLine(2, 2, 3, 6, 255, 0); },
       [](CPmImage& i) { i.SetMaskGradientLine(3, 6, 2, 2, 0, 255); }},
      {"vertical line", 5, 11, [](CPmImage& i) { i.SetMaskGradientLine(4, 10, 4, 0, 30, 200); },
       [](CPmImage& i) { i.SetMaskGradientVertical(10, 0, 30, 200); }},
      {"horizontal line", 5, 11, [](CPmImage& i) { i.SetMaskGradientLine(0, 3, 4, 3, 200, 30); },
       [](CPmImage& i) { i.SetMaskGradientHorizontal(0, 4, 200, 30); }},
      {"added radial without a mask", 5, 4, [](CPmImage& i) { i.AddMaskGradientRadial(1, 3, 4, 0, 30, 220); },
       [](CPmImage& i) { i.SetMaskGradientRadial(1, 3, 4, 0, 30, 220); }},
  };
  for (const SameMaskCase& c : cases) {
    CPmImage a, b;
    SetSize(a, c.width, c.height);
    SetSize(b, c.width, c.height);
    c.a(a);
    c.b(b);
    ASSERT_NE(a.maskPixels, nullptr) << c.what;
    ASSERT_NE(b.maskPixels, nullptr) << c.what;
    EXPECT_EQ(PlaneBytes(a, a.maskPixels), PlaneBytes(b, b.maskPixels)) << c.what;
    EXPECT_EQ(a.maskChanged, 1) << c.what;
  }
}

TEST(MaskBuilders, MakeNoProgressStep) {
  // The frame only records. None of these builders calls SetPos or steps a row.
  RecordingFrame frame;
  CPmImage image;
  SetSize(image, 4, 4);
  CRgn region;
  region.CreateRectRgn(0, 0, 2, 2);
  image.FillMask(3);
  image.SetMaskGradientVertical(0, 3, 0, 255);
  image.SetMaskGradientHorizontal(0, 3, 0, 255);
  image.SetMaskGradientLine(0, 0, 3, 2, 0, 255);
  image.SetMaskGradientRadial(0, 0, 3, 2, 0, 255);
  image.AddMaskGradientRadial(1, 0, 3, 2, 0, 255);
  image.SetMaskRegion(&region);
  image.AddMaskRegion(&region);
  image.InvertMask();
  EXPECT_EQ(frame.setPosCalls, 0);
  EXPECT_EQ(frame.RowSteps(), 0);
}
}  // namespace
