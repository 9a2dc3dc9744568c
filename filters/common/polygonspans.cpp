/*
 * Finds where a polygon's edges cross each row, as sorted integer thresholds, and builds on those
 * spans. One use sums and fills a cell's pixels for the mosaic mean; another sets bits for pixels
 * inside a polygon. Vertex arithmetic is done in 64 bits, so products of coordinate differences
 * cannot overflow. FillCellWithMean walks the same spans twice: once reading source for the mean
 * and once writing target.
 */
#include "filters/common/polygonspans.h"

#include <cstdint>
#include <limits>

namespace {
// The smallest integer not below n / d, for d > 0.
std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
  // Division truncates toward zero, which is already the ceiling for a negative quotient, so only
  // a positive n with a remainder needs the +1. For example, 7/2 gives 4 and -7/2 gives -3.
  const std::int64_t q = n / d;
  return (n % d != 0 && n > 0) ? q + 1 : q;
}

int ClampToInt(std::int64_t v) {
  // Thresholds from far-off vertices are clamped into int; the span loops then clamp them again to
  // the row's columns.
  return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void PolygonRowThresholds(std::span<const CPoint> polygon, int y, std::vector<int>& thresholds) {
  thresholds.clear();
  const std::size_t n = polygon.size();
  if (n == 0) return;
  // j trails i by one and starts at the last vertex, so the closing edge from the last vertex back
  // to the first is included.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const std::int64_t x1 = polygon[j].x, y1 = polygon[j].y;
    const std::int64_t x2 = polygon[i].x, y2 = polygon[i].y;
    // This skips edges whose two ends lie on the same side of y, which covers horizontal edges and
    // edges that miss the row. Treating an end with y1 <= y as below makes each edge half-open in
    // y.
    if ((y1 <= y) == (y2 <= y)) continue;
    // The point test counts the edge for x when (x - x1)(y2 - y1) < (y - y1)(x2 - x1)
    // (y2 > y1), or with > (y2 < y1): with d = |y2 - y1| both read
    // x * d < x1 * d ± (y - y1)(x2 - x1), i.e. x < ceil(that / d).
    const std::int64_t d = y2 > y1 ? y2 - y1 : y1 - y2;
    const std::int64_t cross = (y - y1) * (x2 - x1);
    const std::int64_t n2 = x1 * d + (y2 > y1 ? cross : -cross);
    // For the edge (0,0) to (4,4) on row 2: d = 4, cross = 8, n2 = 8, so the threshold is 2 and
    // pixels x < 2 count for this edge.
    thresholds.push_back(ClampToInt(CeilDiv(n2, d)));
  }
  // Sorting turns consecutive pairs into the inside spans, whatever order the edges came in.
  std::sort(thresholds.begin(), thresholds.end());
}

void CellSum::AddSpan(const CellPlane& plane, int y, int first, int last) {
  const BYTE* p = plane.SourceAt(first, y);
  long long b = 0, g = 0, r = 0;
  // The channel sums are kept in locals and added to the totals once per span.
  for (int x = first; x <= last; ++x, p += 3) {
    b += p[0];
    g += p[1];
    r += p[2];
  }
  sum[0] += b;
  sum[1] += g;
  sum[2] += r;
  // first..last is inclusive, so a one-pixel span (first == last) adds 1.
  count += last - first + 1;
}

bool CellSum::Mean(BYTE colour[3]) const {
  if (count == 0) return false;
  for (int c = 0; c < 3; ++c) colour[c] = BYTE(sum[c] / count);
  return true;
}

void FillSpan(const CellPlane& plane, int y, int first, int last, const BYTE colour[3]) {
  BYTE* p = plane.TargetAt(first, y);
  for (int x = first; x <= last; ++x, p += 3) {
    p[0] = colour[0];
    p[1] = colour[1];
    p[2] = colour[2];
  }
}

void FillCellWithMean(const CellPlane& plane, std::span<const CPoint> polygon, CellBox box) {
  CellSum sum;
  ForEachPolygonSpan(polygon, box, plane.width, plane.height,
                     [&](int y, int first, int last) { sum.AddSpan(plane, y, first, last); });
  BYTE colour[3];
  // A cell with no pixels inside both the box and the plane is left as it was.
  if (!sum.Mean(colour)) return;
  ForEachPolygonSpan(polygon, box, plane.width, plane.height,
                     [&](int y, int first, int last) { FillSpan(plane, y, first, last, colour); });
}

void MarkPolygonRow(std::span<const CPoint> polygon, int y, int left, int right, BYTE bit, BYTE* row,
                    std::vector<int>& thresholds) {
  PolygonRowThresholds(polygon, y, thresholds);
  for (std::size_t k = 0; k + 1 < thresholds.size(); k += 2) {
    const int first = std::max(thresholds[k], left);
    const int last = std::min(thresholds[k + 1] - 1, right);
    // row is indexed from left, so pixel left is row[0]. Clamping first and last to left..right
    // keeps every write inside the row, and an empty range writes nothing.
    for (int x = first; x <= last; ++x) row[x - left] |= bit;
  }
}
