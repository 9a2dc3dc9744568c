/*
 * Builds the vertex tables of the honeycomb lattice and walks its hexagons. CellLattice fills row
 * 0 from a fixed start, then column 0 of each later row from the row above, then the remaining
 * entries. Every entry after the start is copied or offset from a neighbour already set, so cells
 * that share an edge share identical points. ForEachHexagonCell sizes a lattice two rows and two
 * columns beyond the counts the plane needs. It hands each hexagon, with its centre and scan box,
 * to the caller's cell function.
 */
#include "filters/common/celllattice.h"

// Counts by stepping. For side 10, step 8 and limit 20, the values -10, -2, 6 and 14 fall below 20
// but 22 does not, so the result is 4. The product is taken in long long so it cannot overflow
// int.
int CellLattice::StepsBelow(int side, int step, int limit) {
  int k = 0;
  while (-side + (long long)k * step < limit) ++k;
  return k;
}

CellLattice::CellLattice(int side, int rows, int cols)
    : side(side), half(Half(side)), rise(Rise(side)), firstY(FirstY(side)), rows(rows), cols(cols) {
  const std::size_t n = std::size_t(rows) * std::size_t(cols);
  a_.resize(n);
  b_.resize(n);
  c_.resize(n);
  // With zero rows or zero columns the tables stay empty and no entry is touched.
  if (n == 0) return;
  auto& A = a_;
  auto& B = b_;
  auto& C = c_;
  A[Index(0, 0)] = CPoint(-side, -side);
  B[Index(0, 0)] = CPoint(-side - half, firstY);
  C[Index(0, 0)] = CPoint(-side + half, firstY);
  for (int j = 1; j < cols; ++j) {
    A[Index(0, j)] = CPoint(A[Index(0, j - 1)].x + side, A[Index(0, j - 1)].y);
    // A cell's upper-left vertex is its left neighbour's upper-right one, so the two cells share
    // that edge.
    B[Index(0, j)] = C[Index(0, j - 1)];
    C[Index(0, j)] = CPoint(C[Index(0, j - 1)].x + side, C[Index(0, j - 1)].y);
  }
  for (int i = 1; i < rows; ++i) {
    // Odd rows hang from the row above's C and even rows from its B, so each row's x start
    // alternates between two values half apart.
    const CPoint v = (i % 2 == 1) ? C[Index(i - 1, 0)] : B[Index(i - 1, 0)];
    A[Index(i, 0)] = v;
    B[Index(i, 0)] = CPoint(v.x - half, v.y + rise);
    C[Index(i, 0)] = CPoint(v.x + half, v.y + rise);
  }
  for (int i = 1; i < rows; ++i) {
    for (int j = 1; j < cols; ++j) {
      A[Index(i, j)] = (i % 2 == 1) ? C[Index(i - 1, j)] : B[Index(i - 1, j)];
      B[Index(i, j)] = C[Index(i, j - 1)];
      C[Index(i, j)] = CPoint(B[Index(i, j)].x + side, B[Index(i, j)].y);
    }
  }
}

void ForEachHexagonCell(int side, int width, int height, const std::function<void()>& band,
                        const std::function<void(const HexagonCell&)>& cell) {
  if (side < 2) return;
  const int rise = CellLattice::Rise(side);
  // With side 10 (rise 8) and height 20, this gives 4 rows.
  const int rowCount = CellLattice::StepsBelow(side, rise, height);
  const int colCount = CellLattice::StepsBelow(side, side, width);
  // Rows 0 .. rowCount + 1 and columns 0 .. colCount + 1: the hexagons of
  // rows r <= rowCount - 1 and columns i <= colCount cover the plane.
  const CellLattice lattice(side, rowCount + 2, colCount + 2);
  for (int pass = 0; pass < 2; ++pass) {
    // A hexagon of band r reaches row r + 2, so r stops two rows before the last. The pass offsets
    // the start, so pass 0 visits the even bands and pass 1 the odd ones.
    for (int r = pass; r + 2 <= lattice.rows - 1; r += 2) {
      if (band) band();
      // Each cell needs column i + 1, so i stops at cols - 2; stepping by 3 visits every third
      // cell.
      for (int i = pass; i <= lattice.cols - 2; i += 3) {
        HexagonCell h;
        h.p = {lattice.A(r, i),     lattice.B(r, i),         lattice.A(r + 2, i),
               lattice.A(r + 2, i + 1), lattice.C(r, i + 1), lattice.A(r, i + 1)};
        int sx = 0, sy = 0;
        for (const CPoint& q : h.p) {
          sx += q.x;
          sy += q.y;
        }
        // Division truncates toward zero, so negative sums from cells off the plane's edge round
        // up.
        h.centre = CPoint(sx / 6, sy / 6);
        h.box = {h.p[1].x, h.p[0].y, h.p[4].x, h.p[2].y};
        cell(h);
      }
    }
  }
}
