/*
 * Checks which pixels rectangle, ellipse and polygon regions contain and what bounding boxes they
 * report, with shapes built through the fixture helpers. A pixel belongs to a shape by a half-open
 * rule: left and top edges are in, right and bottom edges are out, ellipses are judged at the
 * pixel centre and polygons are filled even-odd. A table of single points drives PtInRegion. The
 * other tests sweep small grids to compare shapes, to check that cells sharing an edge claim each
 * pixel exactly once, and to cover reversed corners, empty boxes, deletion and very large
 * coordinates.
 */
#include "platform/core/region.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/core/region_fixture.h"

namespace {
// An outer square with a hole of the same orientation, joined by a cut:
// even-odd leaves the hole empty where a winding rule would fill it.
CRgn SquareWithHole() {
  // The outer square closes at (0,0), then the path runs to (2,2) and traces the inner square the
  // same way round. The cut from (0,0) to (2,2) and the implicit closing edge back cancel, leaving
  // only the two squares.
  return MakePolygonRgn({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}});
}

// make is a plain function pointer, so entries use captureless lambdas or SquareWithHole; inside
// is the expected PtInRegion answer for (x, y).
struct PointCase {
  const char* what;
  CRgn (*make)();
  int x, y;
  bool inside;
};

// Rectangle 1,1,4,3 holds pixels x 1..3, y 1..2, whichever corner comes first. The hole of
// SquareWithHole covers pixels 2..3 each way, so (2,2) is out and (4,3) is in the ring. The square
// traced twice is crossed an even number of times and holds nothing, as do the two-point polygon
// and the uncreated region.
const PointCase kPointCases[] = {
    {"rect top-left corner", [] { return MakeRectRgn(1, 1, 4, 3); }, 1, 1, true},
    {"rect last pixel", [] { return MakeRectRgn(1, 1, 4, 3); }, 3, 2, true},
    {"rect right edge excluded", [] { return MakeRectRgn(1, 1, 4, 3); }, 4, 1, false},
    {"rect bottom edge excluded", [] { return MakeRectRgn(1, 1, 4, 3); }, 1, 3, false},
    {"rect left of box", [] { return MakeRectRgn(1, 1, 4, 3); }, 0, 2, false},
    {"reversed rect corner", [] { return MakeRectRgn(4, 3, 1, 1); }, 1, 1, true},
    {"reversed rect right edge", [] { return MakeRectRgn(4, 3, 1, 1); }, 4, 2, false},
    // Box 4 x 4: the pixel centre (0.5, 0.5) is at distance 1.5 * sqrt 2 > 2.
    {"ellipse corner pixel", [] { return MakeEllipticRgn(0, 0, 4, 4); }, 0, 0, false},
    {"ellipse edge pixel", [] { return MakeEllipticRgn(0, 0, 4, 4); }, 0, 1, true},
    {"ellipse inner pixel", [] { return MakeEllipticRgn(0, 0, 4, 4); }, 1, 1, true},
    {"ellipse far corner", [] { return MakeEllipticRgn(0, 0, 4, 4); }, 3, 3, false},
    {"ellipse right of box", [] { return MakeEllipticRgn(0, 0, 4, 4); }, 4, 2, false},
    // Box 8 x 2, centre (4, 1): the pixel centre (0.5, 0.5) gives
    // (3.5/4)^2 + (0.5/1)^2 > 1, (1.5, 0.5) gives (2.5/4)^2 + 0.25 <= 1.
    {"flat ellipse end", [] { return MakeEllipticRgn(0, 0, 8, 2); }, 0, 0, false},
    {"flat ellipse next", [] { return MakeEllipticRgn(0, 0, 8, 2); }, 1, 0, true},
    {"reversed ellipse", [] { return MakeEllipticRgn(4, 4, 0, 0); }, 0, 1, true},
    {"negative ellipse box", [] { return MakeEllipticRgn(-4, -4, 0, 0); }, -3, -2, true},
    // Triangle (0,0) (4,0) (0,4): x < 4 - y.
    {"triangle apex", [] { return MakePolygonRgn({{0, 0}, {4, 0}, {0, 4}}); }, 0, 0, true},
    {"triangle bottom row end", [] { return MakePolygonRgn({{0, 0}, {4, 0}, {0, 4}}); }, 3, 0, true},
    {"triangle right vertex", [] { return MakePolygonRgn({{0, 0}, {4, 0}, {0, 4}}); }, 4, 0, false},
    {"triangle on hypotenuse", [] { return MakePolygonRgn({{0, 0}, {4, 0}, {0, 4}}); }, 2, 2, false},
    {"triangle below hypotenuse", [] { return MakePolygonRgn({{0, 0}, {4, 0}, {0, 4}}); }, 1, 2, true},
    {"triangle last row", [] { return MakePolygonRgn({{0, 0}, {4, 0}, {0, 4}}); }, 0, 3, true},
    {"triangle bottom vertex", [] { return MakePolygonRgn({{0, 0}, {4, 0}, {0, 4}}); }, 0, 4, false},
    {"triangle left of it", [] { return MakePolygonRgn({{0, 0}, {4, 0}, {0, 4}}); }, -1, 1, false},
    {"even-odd ring", SquareWithHole, 1, 1, true},
    {"even-odd ring far side", SquareWithHole, 5, 5, true},
    {"even-odd hole", SquareWithHole, 3, 3, false},
    {"even-odd hole edge", SquareWithHole, 2, 2, false},
    {"even-odd hole right edge", SquareWithHole, 4, 3, true},
    {"polygon traced twice", [] { return MakePolygonRgn({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}); },
     1, 1, false},
    {"degenerate polygon", [] { return MakePolygonRgn({{0, 0}, {4, 4}}); }, 1, 1, false},
    {"uncreated region", [] { return CRgn(); }, 0, 0, false},
};

TEST(Region, PointMembershipTable) {
  for (const PointCase& c : kPointCases) {
    CRgn rgn = c.make();
    // Compared with TRUE and FALSE exactly, so any other nonzero result fails.
    EXPECT_EQ(rgn.PtInRegion(c.x, c.y), c.inside ? TRUE : FALSE) << c.what;
    EXPECT_EQ(rgn.PtInRegion(CPoint(c.x, c.y)), rgn.PtInRegion(c.x, c.y)) << c.what;
  }
}

// Cells that tile a square: every pixel of the square lies in exactly one
// cell and no pixel outside it in any, whatever the edges' orientation.
struct Tiling {
  const char* what;
  int size;
  // Vertex lists, one polygon per cell, in either orientation.
  std::vector<std::vector<CPoint>> cells;
};

TEST(Region, SharedEdgesBelongToExactlyOneCell) {
  const Tiling tilings[] = {
      {"diagonal", 4, {{{0, 0}, {4, 0}, {4, 4}}, {{0, 0}, {4, 4}, {0, 4}}}},
      {"diagonal, one cell reversed", 4, {{{0, 0}, {4, 0}, {4, 4}}, {{0, 4}, {4, 4}, {0, 0}}}},
      {"anti-diagonal", 5, {{{0, 0}, {5, 0}, {0, 5}}, {{5, 0}, {5, 5}, {0, 5}}}},
      {"slanted cut", 6, {{{0, 0}, {3, 0}, {1, 6}, {0, 6}}, {{3, 0}, {6, 0}, {6, 6}, {1, 6}}}},
      {"four triangles around the centre",
       6,
       {{{0, 0}, {6, 0}, {3, 3}}, {{6, 0}, {6, 6}, {3, 3}}, {{6, 6}, {0, 6}, {3, 3}}, {{0, 6}, {0, 0}, {3, 3}}}},
  };
  for (const Tiling& t : tilings) {
    std::vector<CRgn> regions;
    for (const auto& cell : t.cells) regions.push_back(MakePolygonRgn(cell));
    // The scan runs two pixels beyond the square on each side; for size 4, x and y go from -2 to
    // 5, and outside pixels must be in no cell.
    for (int y = -2; y < t.size + 2; ++y) {
      for (int x = -2; x < t.size + 2; ++x) {
        int count = 0;
        // A pixel on a shared edge gives a count of 1 only if exactly one of the two cells claims
        // it.
        for (const CRgn& r : regions) count += r.PtInRegion(x, y) ? 1 : 0;
        const bool inSquare = x >= 0 && x < t.size && y >= 0 && y < t.size;
        EXPECT_EQ(count, inSquare ? 1 : 0) << t.what << " at " << x << "," << y;
      }
    }
  }
}

TEST(Region, RectanglePolygonAndRectangleAgree) {
  // The rectangle covers x 1..4, y 2..3 and the 7 x 7 scan adds a margin, so both the edges and
  // the outside are compared.
  CRgn rect = MakeRectRgn(1, 2, 5, 4);
  CRgn poly = MakePolygonRgn({{1, 2}, {5, 2}, {5, 4}, {1, 4}});
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(rect.PtInRegion(x, y), poly.PtInRegion(x, y)) << x << "," << y;
}

TEST(Region, EmptyEllipseBoxContainsNothing) {
  // Zero width, zero height and both; no pixel may be inside and the box must be empty.
  const CRect boxes[] = {{2, 2, 2, 6}, {2, 2, 6, 2}, {0, 0, 0, 0}, {3, 3, 3, 3}};
  for (const CRect& box : boxes) {
    CRgn rgn = MakeEllipticRgn(box.left, box.top, box.right, box.bottom);
    for (int y = -1; y < 8; ++y)
      for (int x = -1; x < 8; ++x) EXPECT_FALSE(rgn.PtInRegion(x, y)) << x << "," << y;
    EXPECT_TRUE(rgn.GetRgnBox().IsRectEmpty());
  }
}

TEST(Region, CornersAreNormalised) {
  // Either pair of swapped coordinates normalises to the same box 1,1,4,3.
  EXPECT_EQ(MakeRectRgn(4, 3, 1, 1).GetRgnBox(), CRect(1, 1, 4, 3));
  EXPECT_EQ(MakeRectRgn(1, 3, 4, 1).GetRgnBox(), CRect(1, 1, 4, 3));
  EXPECT_EQ(MakeEllipticRgn(6, 5, 0, 1).GetRgnBox(), CRect(0, 1, 6, 5));
  CRgn forward = MakeEllipticRgn(0, 1, 6, 5);
  CRgn backward = MakeEllipticRgn(6, 5, 0, 1);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(forward.PtInRegion(x, y), backward.PtInRegion(x, y)) << x << "," << y;
}

TEST(Region, PolygonBoxBoundsEveryPixel) {
  CRgn rgn = MakePolygonRgn({{3, 1}, {7, 4}, {2, 6}});
  const CRect box = rgn.GetRgnBox();
  // The box spans the vertex extremes; the loop then checks that every inside pixel lies in it.
  EXPECT_EQ(box, CRect(2, 1, 7, 6));
  for (int y = -1; y < 9; ++y)
    for (int x = -1; x < 9; ++x) {
      if (rgn.PtInRegion(x, y)) {
        EXPECT_TRUE(box.PtInRect(CPoint(x, y))) << x << "," << y;
      }
    }
}

TEST(Region, DeleteAndRecreate) {
  CRgn rgn = MakeRectRgn(0, 0, 2, 2);
  EXPECT_TRUE(rgn.IsCreated());
  rgn.DeleteObject();
  EXPECT_FALSE(rgn.IsCreated());
  EXPECT_FALSE(rgn.PtInRegion(0, 0));
  // A null list with count zero is refused and leaves the region uncreated.
  EXPECT_EQ(rgn.CreatePolygonRgn(nullptr, 0), FALSE);
  EXPECT_FALSE(rgn.IsCreated());
  rgn.CreateEllipticRgn(0, 0, 2, 2);
  EXPECT_EQ(rgn.GetKind(), CRgn::Kind::Ellipse);
  EXPECT_TRUE(rgn.PtInRegion(1, 1));
}

TEST(Region, LargeCoordinatesDoNotOverflow) {
  // Products of 32-bit differences need 64 bits (polygon) and more (ellipse).
  CRgn tri = MakePolygonRgn({{-1000000000, -1000000000}, {1000000000, -1000000000}, {-1000000000, 1000000000}});
  // The hypotenuse is x + y = 0 and inside means x + y < 0: (0,-1) gives -1, so it is in, and
  // (1,0) gives 1, so it is out.
  EXPECT_TRUE(tri.PtInRegion(0, -1));
  EXPECT_FALSE(tri.PtInRegion(1, 0));
  // The box is 4e9 wide, beyond a 32-bit int. The point (1e9,1e9) lies about 1.41e9 from the
  // centre, inside the radius of 2e9, and (1.8e9,1.8e9) lies about 2.55e9 away, outside.
  CRgn ell = MakeEllipticRgn(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_TRUE(ell.PtInRegion(0, 0));
  EXPECT_TRUE(ell.PtInRegion(1000000000, 1000000000));
  EXPECT_FALSE(ell.PtInRegion(1800000000, 1800000000));
}
}  // namespace
