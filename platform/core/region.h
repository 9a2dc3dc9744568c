// Regions of image pixels for the mask builders and the cell tests of the
// mosaic and pattern filters: rectangles, ellipses and even-odd polygons.
//
// Membership is decided for the pixel (x, y) with integer arithmetic only:
// - rectangle (l, t, r, b), corners normalised: l <= x < r and t <= y < b;
// - polygon, even-odd: half-open crossing test, so a pixel on an edge shared
//   by two adjacent polygons belongs to exactly one of them;
// - ellipse in the box (l, t, r, b): the pixel's centre lies in the ellipse;
//   an empty box contains nothing.
#pragma once

#include <vector>

#include "platform/core/wintypes.h"

class CRgn {
 public:
  enum class Kind { None, Rect, Ellipse, Polygon };

  CRgn() = default;

  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(const CRect& rect) { return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom); }
  BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
  BOOL CreateEllipticRgnIndirect(const CRect& rect) {
    return CreateEllipticRgn(rect.left, rect.top, rect.right, rect.bottom);
  }
  // Even-odd fill; the polygon is closed from the last point to the first.
  BOOL CreatePolygonRgn(const CPoint* points, int count);
  void DeleteObject();
  bool IsCreated() const { return kind_ != Kind::None; }
  Kind GetKind() const { return kind_; }

  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(CPoint p) const { return PtInRegion(p.x, p.y); }
  // The smallest rectangle holding every pixel of the region (a bound; may
  // be larger than the region for polygons).
  CRect GetRgnBox() const;

 private:
  Kind kind_ = Kind::None;
  CRect box_;
  std::vector<CPoint> points_;
};
