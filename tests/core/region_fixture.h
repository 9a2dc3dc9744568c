// Regions made in one expression, for tables of test cases.
#pragma once

#include <vector>

#include "platform/core/region.h"

// Returns the region by value so a table entry can build it in one expression; the Create call's
// result is not checked.
inline CRgn MakeRectRgn(int left, int top, int right, int bottom) {
  CRgn region;
  region.CreateRectRgn(left, top, right, bottom);
  return region;
}

inline CRgn MakeEllipticRgn(int left, int top, int right, int bottom) {
  CRgn region;
  region.CreateEllipticRgn(left, top, right, bottom);
  return region;
}

// The count is narrowed from size_t to int.
inline CRgn MakePolygonRgn(const std::vector<CPoint>& points) {
  CRgn region;
  region.CreatePolygonRgn(points.data(), int(points.size()));
  return region;
}
