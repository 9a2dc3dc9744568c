/*
 * These tests check a raster device context that draws into a CBitmapDC pixel buffer. Covered are
 * stretching and placing 24-bit DIBs by nearest sampling with clipping, filling rectangles,
 * reading and writing single pixels, BitBlt between surfaces and within one, compatible memory
 * contexts, and pen lines. Expected results are whole kW x kH surfaces built through Surface,
 * Drawn and Marked, so every comparison also checks that the pixels meant to stay grey did. The
 * sample DIB is bottom-up, so its stored row 1 is the top row on screen.
 */
#include "platform/core/rasterdc.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/bitmap_dc.h"

namespace {
// The background every target surface starts with; a pixel still this value was not drawn.
constexpr COLORREF kGrey = RGB(1, 2, 3);
constexpr int kW = 6;  // the target surface is kW x kH
constexpr int kH = 4;

// A 3 x 2 bottom-up DIB whose pixel at column x, stored row r is Px(x, r).
COLORREF Px(int x, int r) { return RGB(200, BYTE(10 * r), BYTE(x)); }

struct Dib {
  // The buffer is filled with 0xEE before the pixels are written. Only the nine pixel bytes of
  // each stored row change, and any row padding keeps 0xEE.
  Dib() : header(MakeBitmapHeader24(3, 2)), bits(std::size_t(Stride24(3)) * 2, 0xEE) {
    for (int r = 0; r < 2; ++r)
      for (int x = 0; x < 3; ++x) {
        BYTE* p = &bits[std::size_t(r) * Stride24(3) + std::size_t(x) * 3];
        // Bytes are stored blue, green, red, which is what makes the pixel read back as Px(x, r) =
        // RGB(200, 10r, x).
        p[0] = BYTE(x);
        p[1] = BYTE(10 * r);
        p[2] = 200;
      }
  }
  BITMAPINFOHEADER header;
  std::vector<BYTE> bits;
};

std::vector<COLORREF> Surface(const std::function<COLORREF(int, int)>& at) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) pixels.push_back(at(x, y));
  return pixels;
}

// The surface as it is when nothing has been drawn.
const std::vector<COLORREF> kUntouched = Surface([](int, int) { return kGrey; });

// The surface after drawing DIB pixels into the block at (left, top):
// screen column left + i takes DIB column cols[i], screen row top + j takes
// stored row rows[j]; -1 leaves the pixel grey.
std::vector<COLORREF> Drawn(int left, int top, const std::vector<int>& cols, const std::vector<int>& rows) {
  // Maps each screen pixel back through cols and rows. A pixel outside the block, or marked -1,
  // stays grey.
  return Surface([&](int x, int y) {
    const int i = x - left;
    const int j = y - top;
    if (i < 0 || j < 0 || i >= int(cols.size()) || j >= int(rows.size())) return kGrey;
    if (cols[std::size_t(i)] < 0 || rows[std::size_t(j)] < 0) return kGrey;
    return Px(cols[std::size_t(i)], rows[std::size_t(j)]);
  });
}

struct StretchCase {
  const char* name;
  int xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight;
  std::vector<COLORREF> expected;
};

// Makes gtest show only the case name, not the whole struct with its pixel vector.
void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }

class StretchDIBitsTest : public testing::TestWithParam<StretchCase> {};

TEST_P(StretchDIBitsTest, SamplesNearestAndClips) {
  const StretchCase& c = GetParam();
  const Dib dib;
  CBitmapDC dc(kW, kH, kGrey);
  dc.StretchDIBits(c.xDest, c.yDest, c.destWidth, c.destHeight, c.xSrc, c.ySrc, c.srcWidth, c.srcHeight,
                   dib.bits.data(), dib.header);
  EXPECT_EQ(dc.Pixels(), c.expected);
}

// The rows lists read top to bottom on screen, so {1, 0} means stored row 1 above row 0.
// ClippedTopLeft keeps DIB columns 1 and 2 of stored row 0 only. SourceAboveTheDib asks for stored
// rows 1 and 2, of which only row 1 exists, and it lands on the bottom screen row.
INSTANTIATE_TEST_SUITE_P(
    Cases, StretchDIBitsTest,
    testing::Values(StretchCase{"OneToOne", 1, 1, 3, 2, 0, 0, 3, 2, Drawn(1, 1, {0, 1, 2}, {1, 0})},
                    StretchCase{"Doubled", 0, 0, 6, 4, 0, 0, 3, 2, Drawn(0, 0, {0, 0, 1, 1, 2, 2}, {1, 1, 0, 0})},
                    // Column dx takes dx * 3 / 5: 0, 0, 1, 1, 2; row dy takes dy * 2 / 3
                    // counted down from the top stored row.
                    StretchCase{"UnevenEnlargement", 0, 0, 5, 3, 0, 0, 3, 2, Drawn(0, 0, {0, 0, 1, 1, 2}, {1, 1, 0})},
                    StretchCase{"ReducedToOnePixel", 2, 2, 1, 1, 0, 0, 3, 2, Drawn(2, 2, {0}, {1})},
                    // ySrc counts stored rows from the bottom.
                    StretchCase{"SourceRectangle", 0, 0, 2, 1, 1, 1, 2, 1, Drawn(0, 0, {1, 2}, {1})},
                    StretchCase{"ClippedTopLeft", -1, -1, 3, 2, 0, 0, 3, 2, Drawn(0, 0, {1, 2}, {0})},
                    StretchCase{"ClippedBottomRight", 4, 3, 3, 2, 0, 0, 3, 2, Drawn(4, 3, {0, 1}, {1})},
                    StretchCase{"SourceLeftOfTheDib", 0, 0, 3, 2, -1, 0, 3, 2, Drawn(0, 0, {-1, 0, 1}, {1, 0})},
                    StretchCase{"SourceAboveTheDib", 0, 0, 3, 2, 0, 1, 3, 2, Drawn(0, 0, {0, 1, 2}, {-1, 1})},
                    StretchCase{"WhollyOffTheSurface", 6, 0, 3, 2, 0, 0, 3, 2, kUntouched},
                    StretchCase{"NoDestinationWidth", 0, 0, 0, 2, 0, 0, 3, 2, kUntouched},
                    StretchCase{"NegativeSourceHeight", 0, 0, 3, 2, 0, 0, 3, -2, kUntouched}));

// Each change alone is enough to stop both StretchDIBits and SetDIBitsToDevice from drawing. So
// are null bits, checked last.
TEST(RasterDCTest, OnlyBottomUpUncompressed24BitDibsAreDrawn) {
  const Dib dib;
  const std::function<void(BITMAPINFOHEADER&)> changes[] = {
      [](BITMAPINFOHEADER& h) { h.biBitCount = 32; },
      [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; },
      [](BITMAPINFOHEADER& h) { h.biHeight = -2; },
      [](BITMAPINFOHEADER& h) { h.biWidth = 0; },
  };
  for (const auto& change : changes) {
    BITMAPINFOHEADER header = dib.header;
    change(header);
    CBitmapDC dc(kW, kH, kGrey);
    dc.StretchDIBits(0, 0, 3, 2, 0, 0, 3, 2, dib.bits.data(), header);
    dc.SetDIBitsToDevice(0, 0, 3, 2, dib.bits.data(), header);
    EXPECT_EQ(dc.Pixels(), kUntouched);
  }
  CBitmapDC dc(kW, kH, kGrey);
  dc.SetDIBitsToDevice(0, 0, 3, 2, nullptr, dib.header);
  EXPECT_EQ(dc.Pixels(), kUntouched);
}

// A smaller width and height take the DIB's bottom-left part. 2 x 1 from (0, 0) gives columns 0
// and 1 of stored row 0, the bottom row.
TEST(RasterDCTest, SetDIBitsToDevicePutsTheBottomLeftOfTheDibUnscaled) {
  const Dib dib;
  CBitmapDC whole(kW, kH, kGrey);
  whole.SetDIBitsToDevice(2, 1, 3, 2, dib.bits.data(), dib.header);
  EXPECT_EQ(whole.Pixels(), Drawn(2, 1, {0, 1, 2}, {1, 0}));

  CBitmapDC part(kW, kH, kGrey);
  part.SetDIBitsToDevice(0, 0, 2, 1, dib.bits.data(), dib.header);
  EXPECT_EQ(part.Pixels(), Drawn(0, 0, {0, 1}, {0}));
}

TEST(RasterDCTest, FillSolidRectFillsTheHalfOpenRectangleClipped) {
  constexpr COLORREF kRed = RGB(255, 0, 0);
  struct Case {
    CRect rect;
    CRect filled;
  };
  // The fill is clipped to the surface, and a rectangle with its right edge left of its left edge,
  // or with zero width, fills nothing.
  for (const Case& c : {Case{CRect(1, 1, 3, 2), CRect(1, 1, 3, 2)}, Case{CRect(-2, 2, 9, 9), CRect(0, 2, kW, kH)},
                        Case{CRect(3, 1, 1, 2), CRect()}, Case{CRect(2, 2, 2, 4), CRect()}}) {
    CBitmapDC dc(kW, kH, kGrey);
    dc.FillSolidRect(c.rect, kRed | 0x02000000);  // the top byte is not a colour
    EXPECT_EQ(dc.Pixels(), Surface([&](int x, int y) {
                return c.filled.PtInRect({x, y}) ? kRed : kGrey;
              }))
        << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
  }
}

TEST(RasterDCTest, PixelsOutsideTheSurface) {
  CBitmapDC dc(kW, kH, kGrey);
  // Reads outside the surface give CLR_INVALID, and writes there change nothing.
  for (const CPoint p : {CPoint(-1, 0), CPoint(0, -1), CPoint(kW, 0), CPoint(0, kH)}) {
    EXPECT_EQ(dc.GetPixel(p.x, p.y), CLR_INVALID);
    dc.SetPixelV(p.x, p.y, RGB(9, 9, 9));
  }
  EXPECT_EQ(dc.Pixels(), kUntouched);
  // The top byte is dropped on writing: 0x01030405 reads back as 0x030405.
  dc.SetPixelV(kW - 1, kH - 1, 0x01030405);
  EXPECT_EQ(dc.GetPixel(kW - 1, kH - 1), COLORREF(0x030405));
}

// A source surface whose pixel (x, y) is RGB(x, y, 50).
CBitmapDC Numbered(int w, int h) {
  CBitmapDC dc(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) dc.SetPixelV(x, y, RGB(BYTE(x), BYTE(y), 50));
  return dc;
}

TEST(RasterDCTest, BitBltCopiesWhatLiesInsideBothSurfaces) {
  struct Case {
    const char* name;
    int x, y, width, height, xSrc, ySrc;
    CRect copied;  // destination pixels that receive source (x + dx, y + dy)
  };
  // In SourceClipped, the 3 x 2 source from (1, 1) holds only a 2 x 1 part, filling destination
  // (0, 0) to (2, 1). In SourceNegative, source columns -1..1 and rows -1..0 keep only what
  // exists, landing at (1, 1) to (3, 2).
  const Case cases[] = {
      {"Inside", 1, 1, 2, 2, 1, 0, CRect(1, 1, 3, 3)},
      {"DestinationClipped", 4, 2, 5, 5, 0, 0, CRect(4, 2, kW, kH)},
      {"SourceClipped", 0, 0, 6, 4, 1, 1, CRect(0, 0, 2, 1)},  // the source is 3 x 2
      {"SourceNegative", 0, 0, 3, 2, -1, -1, CRect(1, 1, 3, 2)},
      {"Empty", 0, 0, 0, 2, 0, 0, CRect()},
  };
  for (const Case& c : cases) {
    CBitmapDC source = Numbered(3, 2);
    CBitmapDC dc(kW, kH, kGrey);
    dc.BitBlt(c.x, c.y, c.width, c.height, &source, c.xSrc, c.ySrc);
    EXPECT_EQ(dc.Pixels(), Surface([&](int x, int y) {
                return c.copied.PtInRect({x, y}) ? RGB(BYTE(x - c.x + c.xSrc), BYTE(y - c.y + c.ySrc), 50) : kGrey;
              }))
        << c.name;
  }
}

TEST(RasterDCTest, BitBltWithinOneSurfaceCopiesTheOriginalPixels) {
  // Copying a surface onto itself shifted by one must read the pixels as they were before the copy
  // began, in either direction, not pixels the copy has already written.
  for (const int shift : {1, -1}) {
    CBitmapDC dc = Numbered(kW, kH);
    dc.BitBlt(shift, shift, kW, kH, &dc, 0, 0);
    EXPECT_EQ(dc.Pixels(), Surface([&](int x, int y) {
                const int sx = x - shift;
                const int sy = y - shift;
                const bool moved = sx >= 0 && sy >= 0 && sx < kW && sy < kH;
                return moved ? RGB(BYTE(sx), BYTE(sy), 50) : RGB(BYTE(x), BYTE(y), 50);
              }))
        << shift;
  }
}

TEST(RasterDCTest, CompatibleMemoryContextsStartBlack) {
  CBitmapDC dc(kW, kH, kGrey);
  // A memory context takes the size asked for and starts black.
  auto memory = dc.CreateCompatibleMemoryDC(2, 3);
  EXPECT_EQ(dynamic_cast<CRasterDC&>(*memory).SurfaceSize(), CSize(2, 3));
  EXPECT_EQ(memory->GetPixel(1, 2), RGB(0, 0, 0));

  // A zero or negative size gives an empty surface, and a BitBlt from it leaves the target
  // untouched.
  for (const CSize size : {CSize(0, 3), CSize(3, -1)}) {
    auto empty = dc.CreateCompatibleMemoryDC(size.cx, size.cy);
    EXPECT_EQ(dynamic_cast<CRasterDC&>(*empty).SurfaceSize(), CSize(0, 0));
    dc.BitBlt(0, 0, 3, 3, empty.get(), 0, 0);
  }
  EXPECT_EQ(dc.Pixels(), kUntouched);
}

// The surface as rows of characters: 'x' for the pen's colour, '.' untouched.
std::vector<COLORREF> Marked(const std::vector<std::string>& rows, COLORREF pen) {
  // Turns a picture of 'x' and '.' rows into the surface expected after drawing with the given
  // pen.
  return Surface([&](int x, int y) { return rows[std::size_t(y)][std::size_t(x)] == 'x' ? pen : kGrey; });
}

TEST(RasterDCTest, LineToLeavesOutItsEndPoint) {
  constexpr COLORREF kRed = RGB(255, 0, 0);
  struct Case {
    const char* name;
    std::vector<CPoint> path;  // MoveTo the first point, LineTo the others
    std::vector<std::string> drawn;
  };
  // In Shallow, x = 1, 2, 3 give rows 0.5, 1 and 1.5, which round to 1, 1 and 2. In
  // ClippedAtTheEdges the parts beyond the surface are dropped, and the final end point (5, -7) is
  // left out like any other.
  const Case cases[] = {
      {"Rightwards", {{1, 1}, {4, 1}}, {"......", ".xxx..", "......", "......"}},
      {"Leftwards", {{4, 1}, {1, 1}}, {"......", "..xxx.", "......", "......"}},
      {"Downwards", {{2, 0}, {2, 3}}, {"..x...", "..x...", "..x...", "......"}},
      {"Upwards", {{2, 3}, {2, 0}}, {"......", "..x...", "..x...", "..x..."}},
      {"NoLength", {{2, 2}, {2, 2}}, {"......", "......", "......", "......"}},
      {"ClosedRectangle", {{1, 0}, {1, 2}, {4, 2}, {4, 0}, {1, 0}}, {".xxxx.", ".x..x.", ".xxxx.", "......"}},
      {"ClippedAtTheEdges", {{-3, 3}, {5, 3}, {5, -7}}, {".....x", ".....x", ".....x", "xxxxxx"}},
      {"Diagonal", {{0, 0}, {3, 3}}, {"x.....", ".x....", "..x...", "......"}},
      // Two columns per row: rows 0.5 and 1.5 round up.
      {"Shallow", {{0, 0}, {4, 2}}, {"x.....", ".xx...", "...x..", "......"}},
  };
  for (const Case& c : cases) {
    CBitmapDC dc(kW, kH, kGrey);
    dc.SelectPen(CPen(PS_SOLID, kRed));
    dc.MoveTo(c.path[0].x, c.path[0].y);
    for (std::size_t i = 1; i < c.path.size(); ++i) dc.LineTo(c.path[i].x, c.path[i].y);
    EXPECT_EQ(dc.Pixels(), Marked(c.drawn, kRed)) << c.name;
  }
}

TEST(RasterDCTest, PenAndPositionReportWhatTheyReplace) {
  CBitmapDC dc(kW, kH, kGrey);
  // SelectPen returns the pen it replaces, and a fresh context starts with a black pen. MoveTo
  // likewise returns the previous position, starting at the origin.
  EXPECT_EQ(dc.SelectPen(CPen(PS_SOLID, RGB(1, 2, 3))).color, RGB(0, 0, 0));
  EXPECT_EQ(dc.SelectPen(CPen(PS_SOLID, RGB(4, 5, 6))).color, RGB(1, 2, 3));
  EXPECT_EQ(dc.MoveTo(2, 1), CPoint(0, 0));
  dc.LineTo(5, 1);
  EXPECT_EQ(dc.MoveTo(0, 0), CPoint(5, 1));  // LineTo moves the position to its end point
  EXPECT_EQ(dc.GetPixel(4, 1), RGB(4, 5, 6));
}
}  // namespace
