/*
 * Lays the regular and random polygon mosaics over a CellPlane and wraps them as preview routines
 * and CPmImage methods. The regular mosaics walk a CellLattice row by row and hand each triangle
 * or rhombus, with its scan box, to a visitor that fills it with the mean of its pixels. Hexagons
 * come from ForEachHexagonCell. The random mosaics jitter a reseeded grid of points and fill each
 * quadrilateral, or its two triangles, the same way.
 */
#include "filters/mosaic/polygonmosaic.h"

#include <array>
#include <vector>

#include "engine/pmimage.h"
#include "filters/common/celllattice.h"
#include "platform/core/crtrand.h"
#include "platform/core/progress.h"

namespace {

void Cell(const CellPlane& plane, std::initializer_list<CPoint> points, CellBox box) {
  FillCellWithMean(plane, std::span<const CPoint>(points.begin(), points.size()), box);
}

// Each step i, j yields the triangle a, b, c and then the triangle a, next column's a, c. There
// are rows - 1 lattice rows of cols - 1 steps each, with rowStep before each row.
void TriangleCells(const CellLattice& l, const std::function<void()>& rowStep, const PolygonCellVisitor& cell) {
  for (int i = 0; i <= l.rows - 2; ++i) {
    if (rowStep) rowStep();
    for (int j = 0; j <= l.cols - 2; ++j) {
      const CPoint a = l.A(i, j), b = l.B(i, j), c = l.C(i, j), a2 = l.A(i, j + 1);
      const std::array<CPoint, 3> down = {a, b, c};
      cell(down, {b.x, a.y, c.x, b.y});
      const std::array<CPoint, 3> up = {a, a2, c};
      cell(up, {a.x, a.y, a2.x, c.y});
    }
  }
}

void RhombusCells(const CellLattice& l, const std::function<void()>& rowStep, const PolygonCellVisitor& cell) {
  // All even lattice rows are laid first and then all odd ones, so rowStep runs rows - 1 times in
  // that order.
  for (int pass = 0; pass < 2; ++pass) {
    for (int r = pass; r + 1 <= l.rows - 1; r += 2) {
      if (rowStep) rowStep();
      // The column-0 rhombus of an even row would need a vertex left of the
      // table; it lies wholly left of the plane.
      for (int j = (r % 2 == 0) ? 1 : 0; j <= l.cols - 2; ++j) {
        const CPoint a = l.A(r, j), b = l.B(r, j), c = l.C(r, j);
        // The fourth vertex is taken from row r + 1, at column j - 1 on even rows and column j on
        // odd ones.
        const CPoint t = (r % 2 == 0) ? l.C(r + 1, j - 1) : l.C(r + 1, j);
        const std::array<CPoint, 4> rhombus = {a, b, t, c};
        cell(rhombus, {b.x, a.y, c.x, t.y});
      }
    }
  }
}

}  // namespace

void ForEachPolygonCell(PolygonShape shape, int side, int width, int height, const std::function<void()>& rowStep,
                        const PolygonCellVisitor& cell) {
  // This returns before any rowStep call, so no progress steps run either.
  if (side < 2) return;
  if (shape == PolygonShape::kHexagons) {
    ForEachHexagonCell(side, width, height, rowStep, [&](const HexagonCell& h) { cell(h.p, h.box); });
    return;
  }
  const int rows = CellLattice::StepsBelow(side, CellLattice::Rise(side), height) + 1;
  const int cols = CellLattice::StepsBelow(side, side, width) + 2;
  const CellLattice lattice(side, rows, cols);
  if (shape == PolygonShape::kTriangles)
    TriangleCells(lattice, rowStep, cell);
  else
    RhombusCells(lattice, rowStep, cell);
}

void LayPolygonMosaic(const CellPlane& plane, PolygonShape shape, int side, const std::function<void()>& rowStep) {
  ForEachPolygonCell(shape, side, plane.width, plane.height, rowStep,
                     [&](std::span<const CPoint> polygon, CellBox box) { FillCellWithMean(plane, polygon, box); });
}

void LayRandomPolygons(const CellPlane& plane, RandomPolygonShape shape, int countX, int countY,
                       const std::function<void()>& cellStep) {
  countX = std::max(countX, 1);
  countY = std::max(countY, 1);
  // Each step is a truncated quotient plus 1, so countX steps reach past the width. Example: width
  // 100 and countX 4 give stepX 26, which covers 104 pixels.
  const int stepX = plane.width / countX + 1;
  const int stepY = plane.height / countY + 1;
  // Column c's x lies in [(c - 1) * stepX, c * stepX - 1]. Column 0 therefore lies left of the
  // plane and the last column lies past its right edge, so the cells reach every border.
  const int columns = countX + 2;
  const int perColumn = countY + 2;
  std::vector<CPoint> points(std::size_t(columns) * std::size_t(perColumn));
  auto P = [&](int c, int k) -> CPoint& { return points[std::size_t(c) * perColumn + std::size_t(k)]; };
  // The generator is reseeded with 0, and x then y are drawn per point, column by column. So the
  // same counts give the same layout each run, and a different draw order would change every
  // layout.
  pm::srand(0);
  for (int c = 0; c < columns; ++c) {
    for (int k = 0; k < perColumn; ++k) {
      const int x = -stepX + c * stepX + pm::rand() % stepX;
      const int y = -stepY + k * stepY + pm::rand() % stepY;
      P(c, k) = CPoint(x, y);
    }
  }
  std::vector<int> t1;
  struct Run {
    int y, first, last, owner;
  };
  std::vector<Run> runs;
  for (int c = 0; c <= countX; ++c) {
    for (int k = 0; k <= countY; ++k) {
      if (cellStep) cellStep();
      const CPoint p = P(c, k);
      // Each neighbour lies less than stepX to the left of p, or up to 2 * stepX - 1 to its right
      // (likewise in y), so this box holds the whole cell.
      const CellBox box{p.x - 2 * stepX, p.y - 2 * stepY, p.x + 2 * stepX - 1, p.y + 2 * stepY - 1};
      if (shape == RandomPolygonShape::kQuadrilaterals) {
        Cell(plane, {P(c, k), P(c + 1, k), P(c + 1, k + 1), P(c, k + 1)}, box);
        continue;
      }
      // A pixel goes to the first triangle when it holds it, else to the
      // second when that one does: the runs of both, found once.
      const std::array<CPoint, 3> first = {P(c + 1, k), P(c, k + 1), P(c + 1, k + 1)};
      const std::array<CPoint, 3> second = {P(c, k), P(c + 1, k), P(c, k + 1)};
      runs.clear();
      ForEachPolygonSpan(first, box, plane.width, plane.height,
                         [&](int y, int a, int b) { runs.push_back({y, a, b, 0}); });
      ForEachPolygonSpan(second, box, plane.width, plane.height, [&](int y, int from, int to) {
        // The parts of second's run outside first's runs on row y.
        PolygonRowThresholds(first, y, t1);
        int x = from;
        // t1 holds first's covered intervals on row y as ascending pairs [t1[i], t1[i + 1]). x
        // walks second's run, emitting the gap before each interval and then skipping past it.
        // Example: run 10 to 30 with t1 {15, 20} gives 10 to 14, and then 20 to 30 from the tail.
        for (std::size_t i = 0; i + 1 < t1.size() && x <= to; i += 2) {
          const int a = t1[i], b = t1[i + 1] - 1;
          if (b < x || a > to) continue;
          if (a > x) runs.push_back({y, x, a - 1, 1});
          x = std::max(x, b + 1);
        }
        if (x <= to) runs.push_back({y, x, to, 1});
      });
      CellSum sums[2];
      // Both sums are taken before either triangle is filled. A triangle whose Mean returns false
      // is not painted.
      for (const Run& r : runs) sums[r.owner].AddSpan(plane, r.y, r.first, r.last);
      BYTE colours[2][3];
      const bool painted[2] = {sums[0].Mean(colours[0]), sums[1].Mean(colours[1])};
      for (const Run& r : runs)
        if (painted[r.owner]) FillSpan(plane, r.y, r.first, r.last, colours[r.owner]);
    }
  }
}

FinenessRange RandomPolygonFineness(int imageWidth, int imageHeight) {
  const int shorter = imageWidth > imageHeight ? imageHeight : imageWidth;
  // Example: 800 x 600 gives shorter 600, range 24 to 300 and start 162.
  const int minimum = shorter / 25;
  const int maximum = shorter / 2;
  return {minimum, maximum, (minimum + maximum) / 2};
}

int RandomPolygonCountY(int fineness, int imageWidth, int imageHeight) {
  // The result truncates: fineness 40 on 800 x 600 gives 30. A width of 0 or less gives 0 instead
  // of a division.
  return imageWidth > 0 ? fineness * imageHeight / imageWidth : 0;
}

int RandomPolygonProgressRange(int fineness, int imageWidth, int imageHeight) {
  // Example: fineness 40 on 800 x 600 gives 600 + 40 * 30 = 1800.
  return imageHeight + fineness * RandomPolygonCountY(fineness, imageWidth, imageHeight);
}

namespace {
void LayImagePolygons(const CellPlane& plane, PolygonShape shape, int side) {
  const int rise = CellLattice::Rise(side);
  // The bar advances by the lattice's rise, once per lattice row.
  LayPolygonMosaic(plane, shape, side, [rise] { RowStep(rise); });
}
}  // namespace

void PolygonMosaicPreview(const BYTE* in, BYTE* out, int width, int height, PolygonShape shape, int side) {
  LayPolygonMosaic({in, out, width, height, 3 * width}, shape, side, nullptr);
}

void RandomPolygonPreview(const BYTE* in, BYTE* out, int width, int height, RandomPolygonShape shape, int countX,
                          int countY) {
  LayRandomPolygons({in, out, width, height, 3 * width}, shape, countX, countY, nullptr);
}

// The image methods: the base plane read, the current plane (made when
// absent) written, the cells starting at stored row 0.

void CPmImage::ApplyTriangleMosaic(int sideLength) {
  // The base plane is read and the current plane written, allocated first when absent.
  if (!pixels) pixels = NewPlane();
  LayImagePolygons({basePixels, pixels, width, height, Stride()}, PolygonShape::kTriangles, sideLength);
}
void CPmImage::ApplyDiamondMosaic(int sideLength) {
  if (!pixels) pixels = NewPlane();
  LayImagePolygons({basePixels, pixels, width, height, Stride()}, PolygonShape::kRhombi, sideLength);
}
void CPmImage::ApplyHexagonMosaic(int sideLength) {
  if (!pixels) pixels = NewPlane();
  LayImagePolygons({basePixels, pixels, width, height, Stride()}, PolygonShape::kHexagons, sideLength);
}
void CPmImage::ApplyRandomTriangles(int countX, int countY) {
  if (!pixels) pixels = NewPlane();
  // One RowStep runs per random cell, (countX + 1) x (countY + 1) in all after clamping.
  LayRandomPolygons({basePixels, pixels, width, height, Stride()}, RandomPolygonShape::kTriangles, countX, countY,
                    [] { RowStep(); });
}
void CPmImage::ApplyRandomQuadrilaterals(int countX, int countY) {
  if (!pixels) pixels = NewPlane();
  LayRandomPolygons({basePixels, pixels, width, height, Stride()}, RandomPolygonShape::kQuadrilaterals, countX,
                    countY, [] { RowStep(); });
}
