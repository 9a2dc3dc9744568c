// The cell lattice's worked values, and the cells of every lattice and of
// the random grids partitioning the plane under the region's point test.
#include "filters/common/celllattice.h"

#include <gtest/gtest.h>

#include <vector>

#include "filters/common/polygonspans.h"
#include "filters/mosaic/polygonmosaic.h"
#include "platform/core/region.h"

namespace {

std::vector<HexagonCell> Hexagons(int side, int width, int height, int* bands = nullptr) {
  std::vector<HexagonCell> cells;
  ForEachHexagonCell(
      side, width, height, [&] { if (bands) ++*bands; }, [&](const HexagonCell& h) { cells.push_back(h); });
  return cells;
}

// The expected rises equal side × √3 / 2 rounded to the nearest integer (100 gives 86.6, so 87; 4
// gives 3.46, so 3), and Half is side / 2 rounded down.
TEST(CellLattice, DerivedSteps) {
  struct Case {
    int side, half, rise, firstY;
  };
  for (const Case& c : {Case{4, 2, 3, 0}, Case{5, 2, 4, 0}, Case{20, 10, 17, -2}, Case{100, 50, 87, -13}}) {
    SCOPED_TRACE(c.side);
    EXPECT_EQ(CellLattice::Half(c.side), c.half);
    EXPECT_EQ(CellLattice::Rise(c.side), c.rise);
    EXPECT_EQ(CellLattice::FirstY(c.side), c.firstY);
  }
}

// cells and bands are the totals a whole run must report; index picks the one cell whose six
// corners and centre are compared.
struct HexagonCase {
  int side, width, height;
  int cells, bands;
  int index;  // a listed cell
  std::array<CPoint, 6> p;
  CPoint centre;
};

// In the first case the box comes out as left −30, right 10, top −20, bottom 15, and the centre
// (−10, −2) is the middle of the left and right corners at their height.
TEST(CellLattice, HoneycombWorkedCells) {
  const HexagonCase cases[] = {
      {20, 100, 60, 13, 5, 0, {{{-20, -20}, {-30, -2}, {-20, 15}, {0, 15}, {10, -2}, {0, -20}}}, {-10, -2}},
      {20, 100, 60, 13, 5, 9, {{{10, -2}, {0, 15}, {10, 32}, {30, 32}, {40, 15}, {30, -2}}}, {20, 15}},
      {5, 20, 12, 10, 5, 3, {{{9, 4}, {7, 8}, {9, 12}, {14, 12}, {17, 8}, {14, 4}}}, {11, 8}},
  };
  for (const HexagonCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " cell " << c.index);
    int bands = 0;
    const std::vector<HexagonCell> cells = Hexagons(c.side, c.width, c.height, &bands);
    ASSERT_EQ(int(cells.size()), c.cells);
    EXPECT_EQ(bands, c.bands);
    const HexagonCell& h = cells[std::size_t(c.index)];
    for (int k = 0; k < 6; ++k) EXPECT_EQ(h.p[std::size_t(k)], c.p[std::size_t(k)]) << "p" << k;
    EXPECT_EQ(h.centre, c.centre);
    // The box must come from the corners: p[1] and p[4] are the leftmost and rightmost, p[0] the
    // lowest y, p[2] the highest.
    EXPECT_EQ(h.box.left, c.p[1].x);
    EXPECT_EQ(h.box.right, c.p[4].x);
    EXPECT_EQ(h.box.top, c.p[0].y);
    EXPECT_EQ(h.box.bottom, c.p[2].y);
  }
}

// Sides of 0 and 1 produce no cell at all, not an empty or degenerate one.
TEST(CellLattice, TooSmallASideHasNoCells) {
  EXPECT_TRUE(Hexagons(1, 10, 10).empty());
  EXPECT_TRUE(Hexagons(0, 10, 10).empty());
}

// How many cells hold each pixel of the plane by the region's own test
// (the reference), checking on the way that the spans name exactly the
// region's pixels of the cell's box in the plane.
class Coverage {
 public:
  // count_ holds, row-major, how many cells' regions contain each pixel.
  Coverage(int width, int height) : width_(width), height_(height), count_(std::size_t(width * height), 0) {}

  // The region's PtInRegion is the reference, and the spans are compared with it only inside the
  // box clipped to the plane. A span pixel outside the box therefore goes unnoticed.
  void Add(std::span<const CPoint> polygon, CellBox box) {
    CRgn region;
    region.CreatePolygonRgn(polygon.data(), int(polygon.size()));
    std::vector<char> bySpans(std::size_t(width_ * height_), 0);
    ForEachPolygonSpan(polygon, box, width_, height_, [&](int y, int first, int last) {
      for (int x = first; x <= last; ++x) bySpans[std::size_t(y * width_ + x)] = 1;
    });
    // Clipping keeps partly outside cells, with negative corners, from indexing beyond the plane.
    for (int y = std::max(box.top, 0); y <= std::min(box.bottom, height_ - 1); ++y)
      for (int x = std::max(box.left, 0); x <= std::min(box.right, width_ - 1); ++x) {
        const bool in = region.PtInRegion(x, y);
        count_[std::size_t(y * width_ + x)] += in ? 1 : 0;
        if (bool(bySpans[std::size_t(y * width_ + x)]) != in) ++spanMismatches;
      }
  }
  // After every cell has been added, 0 here means the cells partition the plane, with no gaps and
  // no overlaps.
  int PixelsNotOnce() const {
    int n = 0;
    for (int c : count_) n += c != 1;
    return n;
  }
  int spanMismatches = 0;

 private:
  int width_, height_;
  std::vector<int> count_;
};

TEST(CellLattice, EveryLatticeGivesEveryPixelToExactlyOneCell) {
  struct Size {
    int side, width, height;
  };
  const Size sizes[] = {{2, 7, 5}, {4, 9, 8}, {5, 20, 12}, {7, 31, 23}, {20, 100, 60}, {21, 64, 50}, {100, 30, 200}};
  // Every shape is run over every size, including a side of 100 on a 30-wide plane, so cells far
  // larger than the plane are covered too.
  for (PolygonShape shape : {PolygonShape::kTriangles, PolygonShape::kRhombi, PolygonShape::kHexagons}) {
    for (const Size& s : sizes) {
      SCOPED_TRACE(testing::Message() << "shape " << int(shape) << " side " << s.side << " " << s.width << "x"
                                      << s.height);
      Coverage coverage(s.width, s.height);
      ForEachPolygonCell(shape, s.side, s.width, s.height, nullptr,
                         [&](std::span<const CPoint> polygon, CellBox box) { coverage.Add(polygon, box); });
      EXPECT_EQ(coverage.PixelsNotOnce(), 0);
      EXPECT_EQ(coverage.spanMismatches, 0);
    }
  }
}

TEST(PolygonSpans, MatchTheRegionTestOnAwkwardPolygons) {
  const std::vector<std::vector<CPoint>> polygons = {
      {{0, 0}, {9, 3}, {2, 8}},                   // a thin triangle
      {{1, 1}, {12, 2}, {4, 4}, {3, 11}},         // not convex
      {{-5, -3}, {20, -1}, {15, 14}, {-2, 9}},    // beyond the plane
      {{3, 3}, {3, 3}, {8, 3}},                   // flat
      {{0, 0}, {10, 10}, {10, 0}, {0, 10}},       // crossing itself (even-odd)
  };
  for (const auto& polygon : polygons) {
    Coverage coverage(12, 10);
    // The box reaches well beyond every polygon and the plane, so only the polygon and the plane
    // edges limit the spans.
    coverage.Add(polygon, {-10, -10, 30, 30});
    EXPECT_EQ(coverage.spanMismatches, 0);
    // The row marks name the same pixels.
    CRgn region;
    region.CreatePolygonRgn(polygon.data(), int(polygon.size()));
    std::vector<int> t;
    // Rows −3 to 14 and columns −8 to 21 run past the 12 × 10 plane. The marked row therefore
    // starts at x = −8, and column x sits at index x + 8.
    for (int y = -3; y < 15; ++y) {
      std::vector<BYTE> row(30, 0);
      // Only cells set to 4 count as inside, so any other value written there fails the check; t
      // is scratch storage reused across rows.
      MarkPolygonRow(polygon, y, -8, 21, 4, row.data(), t);
      for (int x = -8; x <= 21; ++x) EXPECT_EQ(row[std::size_t(x + 8)] == 4, bool(region.PtInRegion(x, y)));
    }
  }
}

}  // namespace
