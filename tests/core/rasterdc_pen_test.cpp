// Lines and outlines drawn with a pen: which pixels, the end point left out,
// and the XOR raster operation that rubber bands rely on.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/core/rasterdc.h"
#include "platform/core/region.h"
#include "tests/support/bitmap_dc.h"

namespace {
// Each channel of this background XORs with white's 255 to a distinct value, 245, 235 and 225, so
// an XOR-drawn pixel is told apart from both colours.
constexpr COLORREF kBack = RGB(10, 20, 30);
constexpr COLORREF kInk = RGB(255, 255, 255);
constexpr int kW = 12;
constexpr int kH = 10;

using PixelSet = std::set<std::pair<int, int>>;  // (x, y)

// The pixels of dc that differ from the background.
PixelSet Inked(const CBitmapDC& dc) {
  // Scans the buffer row by row, pixel (x, y) being at index y * kW + x. Only pixels that differ
  // from kBack are collected.
  PixelSet set;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (dc.Pixels()[std::size_t(y) * kW + std::size_t(x)] != kBack) set.insert({x, y});
  return set;
}

// A line from one point to another, with every pixel it must ink; the end point is never among
// them.
struct LineCase {
  const char* name;
  CPoint from;
  CPoint to;
  PixelSet pixels;
};

class PenLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(PenLineTest, DrawsFromTheStartAndLeavesTheEndPointOut) {
  const LineCase& c = GetParam();
  CBitmapDC dc(kW, kH, kBack);
  dc.SelectPen(CPen(PS_SOLID, kInk));
  dc.MoveTo(c.from.x, c.from.y);
  dc.LineTo(c.to.x, c.to.y);
  EXPECT_EQ(Inked(dc), c.pixels);
  // The end point is the next line's start.
  EXPECT_EQ(dc.MoveTo(0, 0), c.to);
}

// The last argument names each instance after its case, so a failure reports a name such as Steep.
INSTANTIATE_TEST_SUITE_P(
    Cases, PenLineTest,
    testing::Values(LineCase{"LeftwardsVertical", {2, 5}, {2, 2}, {{2, 5}, {2, 4}, {2, 3}}},
                    // Columns 4.67 and 4.33 round to 5 and 4.
                    LineCase{"Steep", {5, 0}, {4, 3}, {{5, 0}, {5, 1}, {4, 2}}},
                    // Rows 1.5 and 0.5 round up, also drawn leftwards.
                    LineCase{"ShallowLeftwards", {4, 2}, {0, 0}, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
                    LineCase{"SinglePoint", {3, 3}, {3, 3}, {}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(PenTest, XorInvertsThePenBitsAndASecondDrawingRestores) {
  CBitmapDC dc(kW, kH, kBack);
  dc.SelectPen(CPen(PS_SOLID, kInk));
  // SetROP2 returns the mode it replaces, and copy-pen is the default.
  EXPECT_EQ(dc.SetROP2(R2_XORPEN), R2_COPYPEN);
  dc.MoveTo(1, 2);
  dc.LineTo(6, 2);
  // White XOR (10, 20, 30) gives (245, 235, 225). The same line drawn again XORs each pixel back
  // to the background.
  EXPECT_EQ(dc.GetPixel(1, 2), RGB(245, 235, 225));
  dc.MoveTo(1, 2);
  dc.LineTo(6, 2);
  EXPECT_EQ(Inked(dc), PixelSet{});
}

TEST(PenTest, NullPenDrawsNothing) {
  CBitmapDC dc(kW, kH, kBack);
  // With a PS_NULL pen, lines and the outlines of rectangles and ellipses put down no pixels.
  dc.SelectPen(CPen(PS_NULL, kInk));
  dc.MoveTo(0, 0);
  dc.LineTo(5, 5);
  dc.Rectangle(1, 1, 4, 4);
  dc.Ellipse(1, 1, 8, 8);
  EXPECT_EQ(Inked(dc), PixelSet{});
}

TEST(PenTest, RectangleOutlinesTheHalfOpenBoxWithCornersNormalised) {
  struct Case {
    CRect box;
    PixelSet pixels;
  };
  // The box is half-open: {1, 1, 4, 5} outlines columns 1 to 3 and rows 1 to 4. The first case
  // gives its corners reversed, and the zero-width box draws nothing.
  const Case cases[] = {
      {{4, 3, 1, 1}, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}},  // two rows: no inside left
      {{1, 1, 4, 5}, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4}}},
      {{2, 1, 3, 4}, {{2, 1}, {2, 2}, {2, 3}}},  // one column
      {{2, 2, 2, 6}, {}},
  };
  for (const Case& c : cases) {
    CBitmapDC dc(kW, kH, kBack);
    dc.SelectPen(CPen(PS_SOLID, kInk));
    dc.SetROP2(R2_XORPEN);
    dc.Rectangle(c.box.left, c.box.top, c.box.right, c.box.bottom);
    EXPECT_EQ(Inked(dc), c.pixels) << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom;
    // The box is drawn again with its corners swapped under XOR. It must erase the first drawing
    // exactly, which holds only if both corner orders ink the same pixels.
    dc.Rectangle(c.box.right, c.box.bottom, c.box.left, c.box.top);
    EXPECT_EQ(Inked(dc), PixelSet{});
  }
}

// The outline by its definition: region pixels with a neighbour outside.
PixelSet EllipseOutline(const CRect& box) {
  // A pixel is on the outline when it is in the region and at least one of its four neighbours is
  // not.
  CRgn region;
  region.CreateEllipticRgn(box.left, box.top, box.right, box.bottom);
  PixelSet set;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (region.PtInRegion(x, y) && (!region.PtInRegion(x - 1, y) || !region.PtInRegion(x + 1, y) ||
                                      !region.PtInRegion(x, y - 1) || !region.PtInRegion(x, y + 1)))
        set.insert({x, y});
  return set;
}

TEST(PenTest, EllipseOutlinesTheRegionsBorderPixels) {
  // The boxes include reversed corners, boxes reaching beyond the surface, boxes one pixel thin
  // and a zero-width box.
  const CRect boxes[] = {{0, 0, 12, 10}, {1, 2, 8, 5}, {9, 8, 2, 1}, {-3, -4, 7, 6}, {3, 3, 5, 5},
                         {4, 0, 5, 9},   {0, 4, 11, 5}, {2, 2, 2, 8}};
  for (const CRect& box : boxes) {
    CBitmapDC dc(kW, kH, kBack);
    dc.SelectPen(CPen(PS_SOLID, kInk));
    dc.SetROP2(R2_XORPEN);
    dc.Ellipse(box.left, box.top, box.right, box.bottom);
    EXPECT_EQ(Inked(dc), EllipseOutline(box)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    // A second identical ellipse under XOR must restore every pixel the first one changed.
    dc.Ellipse(box.left, box.top, box.right, box.bottom);
    EXPECT_EQ(Inked(dc), PixelSet{});
  }
}
}  // namespace
