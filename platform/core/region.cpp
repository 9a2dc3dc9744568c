#include "platform/core/region.h"

#include <cstdint>

namespace {
CRect Normalized(int left, int top, int right, int bottom) {
  CRect r(left, top, right, bottom);
  r.NormalizeRect();
  return r;
}

// Even-odd crossing test: counts the edges that cross the row y (half-open
// in y) strictly to the right of x. A pixel on an edge is counted for the
// cell to the edge's right only, so neighbouring cells never share a pixel.
bool PolygonContains(const std::vector<CPoint>& points, int x, int y) {
  bool inside = false;
  const std::size_t n = points.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const std::int64_t x1 = points[j].x, y1 = points[j].y;
    const std::int64_t x2 = points[i].x, y2 = points[i].y;
    if ((y1 <= y) == (y2 <= y)) continue;
    const std::int64_t lhs = (x - x1) * (y2 - y1);
    const std::int64_t rhs = (y - y1) * (x2 - x1);
    if (y2 > y1 ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

// The pixel's centre (x + 0.5, y + 0.5) lies in the ellipse inscribed in the
// box, in doubled integer coordinates. Outside the box the centre is outside
// the ellipse too; inside it each term is below w^2 h^2 < 2^128, so the sum
// is formed without overflow for any int box.
bool EllipseContains(const CRect& box, int x, int y) {
  if (!box.PtInRect(CPoint(x, y))) return false;
  using U128 = unsigned __int128;
  const std::int64_t dx = 2 * std::int64_t(x) + 1 - box.left - std::int64_t(box.right);
  const std::int64_t dy = 2 * std::int64_t(y) + 1 - box.top - std::int64_t(box.bottom);
  const U128 w = std::uint64_t(std::int64_t(box.right) - box.left);
  const U128 h = std::uint64_t(std::int64_t(box.bottom) - box.top);
  const U128 ax = std::uint64_t(dx < 0 ? -dx : dx);
  const U128 ay = std::uint64_t(dy < 0 ? -dy : dy);
  const U128 limit = w * w * h * h;
  const U128 termX = ax * ax * h * h;
  const U128 termY = ay * ay * w * w;
  return termX <= limit && termY <= limit - termX;
}
}  // namespace

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  DeleteObject();
  kind_ = Kind::Rect;
  box_ = Normalized(left, top, right, bottom);
  return TRUE;
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom) {
  DeleteObject();
  kind_ = Kind::Ellipse;
  box_ = Normalized(left, top, right, bottom);
  return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const CPoint* points, int count) {
  DeleteObject();
  if (!points || count <= 0) return FALSE;
  kind_ = Kind::Polygon;
  points_.assign(points, points + count);
  int left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
  for (const CPoint& p : points_) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  box_ = CRect(left, top, right, bottom);
  return TRUE;
}

void CRgn::DeleteObject() {
  kind_ = Kind::None;
  box_ = CRect();
  points_.clear();
}

BOOL CRgn::PtInRegion(int x, int y) const {
  switch (kind_) {
    case Kind::Rect: return box_.PtInRect(CPoint(x, y)) ? TRUE : FALSE;
    case Kind::Ellipse: return EllipseContains(box_, x, y) ? TRUE : FALSE;
    case Kind::Polygon:
      // Edges are half-open to the right and bottom, so the bounding box
      // with exclusive right and bottom holds every inside pixel.
      if (!box_.PtInRect(CPoint(x, y))) return FALSE;
      return PolygonContains(points_, x, y) ? TRUE : FALSE;
    case Kind::None: break;
  }
  return FALSE;
}

CRect CRgn::GetRgnBox() const {
  if (kind_ == Kind::None || box_.IsRectEmpty()) return CRect();
  return box_;
}
