// The pixels of a polygon cell, row by row, with the even-odd half-open
// rule of CRgn::PtInRegion (platform/core/region.h): the same pixels, found
// per row from the edges' crossings instead of one point test per pixel.
//
// On a row y every edge that crosses it (half-open in y) holds the pixels
// left of one threshold; the pixels inside are those left of an odd number
// of thresholds, so with the thresholds sorted the row's inside pixels are
// the spans [t0, t1), [t2, t3), ...
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/wintypes.h"

// A cell's scan box: columns left..right and rows top..bottom, both inclusive
// (top the smaller row number).
struct CellBox {
  int left;
  int top;
  int right;
  int bottom;
};

// The sorted crossing thresholds of the polygon on row y (see above).
void PolygonRowThresholds(std::span<const CPoint> polygon, int y, std::vector<int>& thresholds);

// Calls f(y, first, last) for each run of pixels first..last (inclusive) of
// row y that lies in the polygon, in the scan box and in the plane of
// width x height pixels: rows ascending, runs left to right. Nothing
// outside the plane is ever named.
template <class F>
void ForEachPolygonSpan(std::span<const CPoint> polygon, CellBox box, int width, int height, F f) {
  // Only rows from the lowest vertex's up to (not including) the highest
  // vertex's cross an edge.
  int low = 0, high = -1;
  if (!polygon.empty()) {
    low = high = polygon[0].y;
    for (const CPoint& p : polygon) {
      low = std::min(low, p.y);
      high = std::max(high, p.y);
    }
  }
  const int top = std::max({box.top, 0, low});
  const int bottom = std::min({box.bottom, height - 1, high - 1});
  const int left = std::max(box.left, 0);
  const int right = std::min(box.right, width - 1);
  if (left > right) return;
  std::vector<int> t;
  for (int y = top; y <= bottom; ++y) {
    PolygonRowThresholds(polygon, y, t);
    for (std::size_t k = 0; k + 1 < t.size(); k += 2) {
      const int first = std::max(t[k], left);
      const int last = std::min(t[k + 1] - 1, right);
      if (first <= last) f(y, first, last);
    }
  }
}

// Sets bit in row[x - left] for every pixel x of left..right on row y that
// lies in the polygon (the region's point test, by spans).
void MarkPolygonRow(std::span<const CPoint> polygon, int y, int left, int right, BYTE bit, BYTE* row,
                    std::vector<int>& thresholds);

// A plane of blue, green, red pixels: rows stride bytes apart, row 0 first.
struct CellPlane {
  const BYTE* source;  // read for the cells' means
  BYTE* target;        // written
  int width;
  int height;
  int stride;
  BYTE* TargetAt(int x, int y) const { return target + std::size_t(y) * stride + std::size_t(x) * 3; }
  const BYTE* SourceAt(int x, int y) const { return source + std::size_t(y) * stride + std::size_t(x) * 3; }
};

// Sums of a cell's pixels per channel (blue, green, red) and their count.
struct CellSum {
  long long sum[3] = {0, 0, 0};
  long long count = 0;
  void AddSpan(const CellPlane& plane, int y, int first, int last);
  // The mean per channel, truncated; false (and nothing set) without pixels.
  // The sums are whole numbers far below 2^53, so a division in double
  // precision truncates to the same value as this integer division.
  bool Mean(BYTE colour[3]) const;
};

void FillSpan(const CellPlane& plane, int y, int first, int last, const BYTE colour[3]);

// The mosaic cell: the mean of source over the polygon's pixels in the box
// and the plane, written into target at the same pixels; nothing without
// pixels.
void FillCellWithMean(const CellPlane& plane, std::span<const CPoint> polygon, CellBox box);
