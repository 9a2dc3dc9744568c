#include "filters/spraymove/spraymove.h"

#include <algorithm>
#include <cmath>

#include "platform/core/crtrand.h"
#include "platform/core/progress.h"

namespace {

// The truncated length of (a, b), kept in double: a point far outside the
// picture must not turn it into an int it cannot hold.
double TruncatedLength(double a, double b) { return std::trunc(std::sqrt(a * a + b * b)); }

}  // namespace

SprayMoveShape MakeSprayMoveShape(SprayMoveDirection direction, int width, int height, int pointX, int pointY) {
  SprayMoveShape shape{.direction = direction, .width = width, .height = height};
  if (direction == SprayMoveDirection::kFromCentre) {
    shape.centreX = width / 2;
    shape.centreY = height / 2;
    shape.maxDist = TruncatedLength(shape.centreX, shape.centreY);
  } else if (direction == SprayMoveDirection::kFromPoint) {
    shape.centreX = pointX;
    shape.centreY = pointY;
    // The largest of the distances to the four corners.
    const double px = pointX, py = pointY;
    const double w = width, h = height;
    shape.maxDist = std::max({TruncatedLength(py, px), TruncatedLength(py, w - px), TruncatedLength(h - py, px),
                              TruncatedLength(h - py, w - px)});
  }
  return shape;
}

SprayMoveOffset SprayMoveOffsets(const SprayMoveShape& s, int x, int y, int r) {
  switch (s.direction) {
    case SprayMoveDirection::kRightToLeft: return {0, int(double(r) * (s.width - x) / s.width)};
    case SprayMoveDirection::kLeftToRight: return {0, int(double(r) * x / s.width)};
    case SprayMoveDirection::kTopToBottom: return {int(double(r) * (s.height - y) / s.height), 0};
    case SprayMoveDirection::kBottomToTop: return {int(double(r) * y / s.height), 0};
    case SprayMoveDirection::kFromCentre:
    case SprayMoveDirection::kFromPoint: break;
  }
  const double vy = double(s.centreY) - y;
  const double vx = double(s.centreX) - x;
  // The centre itself has no direction (vy / vx would be 0 / 0), and a
  // shape that reaches no distance has no scale: the pixel stays.
  if ((vx == 0 && vy == 0) || !(s.maxDist > 0)) return {0, 0, true};
  const double dist = TruncatedLength(vx, vy);
  const double e = vy / vx;  // infinite on the centre's column
  // Every pixel lies within maxDist of the centre, so |r| bounds the
  // products below and the conversions stay in range.
  if (std::fabs(e) >= 1) {
    const int dy = int(r * dist / s.maxDist);
    return {dy, int(dy * (1 / e))};
  }
  const int dx = int(r * dist / s.maxDist);
  return {int(dx * e), dx};
}

void SprayMove(const ScatterPlanes& p, int radius, const SprayMoveShape& shape, bool rowSteps) {
  if (radius < 1) return;
  const RandomOffsets offset(radius);
  pm::srand(0);
  for (int y = 0; y < p.height; ++y) {
    if (rowSteps) RowStep();
    for (int x = 0; x < p.width; ++x) {
      const SprayMoveOffset o = SprayMoveOffsets(shape, x, y, offset(pm::rand()));
      if (!o.keep) CopyFromCandidates(p, x, y, o.dy, o.dx);
    }
  }
}

void PreviewSprayMoveCache(const std::vector<BYTE>& cache, std::vector<BYTE>& out, int width, int height,
                           SprayMoveDirection direction, int radius, int pointX, int pointY) {
  out = cache;
  if (width < 1 || height < 1) return;
  const SprayMoveShape shape = MakeSprayMoveShape(direction, width, height, pointX, pointY);
  SprayMove(BufferPlanes(cache.data(), out.data(), width, height), radius, shape, false);
}
