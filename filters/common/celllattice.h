// The lattice of integer vertices under the honeycomb patterns, the regular
// triangle, rhombus and hexagon mosaics and the hexagon hue rotation.
//
// From the side a: half = a / 2, rise = trunc(0.87 a) (the distance between
// vertex rows) and firstY = trunc(0.87 a - a). Three tables of rows x cols
// vertices: A[i][j] the lower vertex of the downward cell (i, j), B and C
// its upper-left and upper-right vertices. Row 0 starts at A = (-a, -a),
// B = (-a - half, firstY), C = (half - a, firstY); each row's B and C are
// the next row's A (C for odd rows, B for even ones), so neighbouring cells
// take their vertices from the same entries and share their edges exactly.
// With an odd side half rounds down and some steps are a - 1: that is part
// of the pattern.
//
// y is the row in the plane's own order (a stored row of the image, 0 at
// the bottom; a row of a preview buffer, 0 at the top).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "filters/common/polygonspans.h"
#include "platform/core/wintypes.h"

class CellLattice {
 public:
  // The side's derived steps.
  static int Half(int side) { return side / 2; }
  static int Rise(int side) { return int(0.87 * side); }
  static int FirstY(int side) { return int(0.87 * side - side); }
  // How many k >= 0 have -side + k * step < limit (step >= 1).
  static int StepsBelow(int side, int step, int limit);

  CellLattice(int side, int rows, int cols);

  int side;
  int half;
  int rise;
  int firstY;
  int rows;
  int cols;

  const CPoint& A(int i, int j) const { return a_[Index(i, j)]; }
  const CPoint& B(int i, int j) const { return b_[Index(i, j)]; }
  const CPoint& C(int i, int j) const { return c_[Index(i, j)]; }

 private:
  std::size_t Index(int i, int j) const { return std::size_t(i) * std::size_t(cols) + std::size_t(j); }
  std::vector<CPoint> a_, b_, c_;
};

// A hexagon of the lattice in polygon order: p0 = A[r][i], p1 = B[r][i]
// (left corner), p2 = A[r+2][i], p3 = A[r+2][i+1], p4 = C[r][i+1] (right
// corner), p5 = A[r][i+1]; its centre is the mean of the six x and of the
// six y, each truncated toward zero; its scan box spans p1.x..p4.x and
// p0.y..p2.y.
struct HexagonCell {
  std::array<CPoint, 6> p;
  CPoint centre;
  CellBox box;
};

// The hexagons of a side-a lattice over a plane of width x height, as the
// honeycomb patterns, the hexagon mosaic and the hexagon hue rotation visit
// them: first the bands r = 0, 2, 4, ... then r = 1, 3, ...; in a band of
// the first pass the cells i = 0, 3, 6, ..., of the second i = 1, 4, 7, ...
// band runs before each band's cells. Sides below 2 have no lattice
// (their rise would be 0) and visit nothing.
void ForEachHexagonCell(int side, int width, int height, const std::function<void()>& band,
                        const std::function<void(const HexagonCell&)>& cell);
