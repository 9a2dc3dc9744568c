#include "filters/mosaic/facets.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace mosaic {
namespace {

// A cell's shading term E x S for every offset of its square (in the order
// dy = -r..r, dx = -r..r), and which offsets belong to its shape.
struct CellShape {
  int r = 0;
  std::vector<double> shade;
  std::vector<char> inside;

  explicit CellShape(int radius)
      : r(radius), shade(std::size_t(2 * radius + 1) * std::size_t(2 * radius + 1)), inside(shade.size()) {}
  std::size_t Index(int dx, int dy) const {
    return std::size_t(dy + r) * std::size_t(2 * r + 1) + std::size_t(dx + r);
  }
};

// Averages the square around (cx, cy) and writes the shape's pixels inside
// the plane, row by row, trunc(a + L - E x S) clamped.
void Cell(const SourceTarget& plane, const CellShape& shape, double light, int cx, int cy) {
  const int r = shape.r;
  const AreaSum area = SumArea(plane.source, cx - r, cy - r, cx + r, cy + r);
  if (area.count == 0) return;
  double lit[3];
  for (int c = 0; c < 3; ++c) lit[c] = area.Mean(c) + light;
  const int yLow = std::max(cy - r, 0), yHigh = std::min(cy + r, plane.target.height - 1);
  const int xLow = std::max(cx - r, 0), xHigh = std::min(cx + r, plane.target.width - 1);
  for (int y = yLow; y <= yHigh; ++y) {
    const std::size_t row = shape.Index(xLow - cx, y - cy);
    BYTE* q = plane.target.Pixel(xLow, y);
    for (int x = xLow; x <= xHigh; ++x, q += 3) {
      const std::size_t k = row + std::size_t(x - xLow);
      if (!shape.inside[k]) continue;
      for (int c = 0; c < 3; ++c) q[c] = ShadeToByte(lit[c] - shape.shade[k]);
    }
  }
}

// m(y) = (y / 2r) mod 2, truncating: 0 or 1 for every y >= -r.
int Stagger(int y, int r) { return (y / (2 * r)) % 2; }

// The relief term of a pattern at (dx, dy), dy upward on screen; knitFlip
// swaps the knit patterns' two saddles.
double Relief(int pattern, int dx, int dy, bool knitFlip) {
  const long long saddle = (long long)dx * dx - (long long)dy * dy;
  switch (pattern) {
    case kKnit1:
    case kKnit2: return double(knitFlip ? -saddle : saddle);
    case kRidgeAcross: return std::abs(dx);
    case kGrooveAcross: return -std::abs(dx);
    case kFromLeft: return dx;
    case kFromRight: return -dx;
    case kRidgeAlong: return std::abs(dy);
    case kGrooveAlong: return -std::abs(dy);
    case kFromBelow: return dy;
    case kFromAbove: return -dy;
    case kCone: return std::sqrt(double((long long)dx * dx + (long long)dy * dy));
    case kPyramid: return std::abs(dx) + std::abs(dy);
    default: return 0;
  }
}

CellShape TwillShape(const TwillArgs& args, bool diagonal, bool topDown, bool knitFlip) {
  CellShape shape(args.radius);
  const int r = args.radius;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      const std::size_t k = shape.Index(dx, dy);
      shape.inside[k] = !diagonal || std::abs(dx) + std::abs(dy) <= r;
      shape.shade[k] = Relief(args.pattern, dx, topDown ? -dy : dy, knitFlip) * args.shade;
    }
  return shape;
}

}  // namespace

void LayCrystal(const SourceTarget& plane, const CrystalArgs& args, bool descendingOverlap, const BandStep& bandStep) {
  const int r = args.radius;
  if (r < 1 || plane.target.width <= 0 || plane.target.height <= 0) return;
  CellShape shape(r);
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      const int t = std::abs(dx) + std::abs(dy);
      shape.inside[shape.Index(dx, dy)] = t <= r;
      shape.shade[shape.Index(dx, dy)] = double(t) * args.shade;
    }
  const int pitch = 2 * r;
  const auto facetRow = [&](int cy, int firstX) {
    if (bandStep) bandStep(r);
    for (int cx = firstX; cx < plane.target.width + pitch; cx += pitch) Cell(plane, shape, args.light, cx, cy);
  };
  for (int cy = -r; cy < plane.target.height + pitch; cy += pitch) facetRow(cy, -(Stagger(cy, r) + 1) * r);
  if (descendingOverlap) {
    for (int k = plane.target.height / r + 2; k >= 0; --k) facetRow(r * k - 1, -Stagger(r * k - 1, r) * r);
  } else {
    for (int cy = -r; cy < plane.target.height + pitch; cy += r) facetRow(cy, -Stagger(cy, r) * r);
  }
}

void PreviewCrystal(const BYTE* in, BYTE* out, int width, int height, const CrystalArgs& args, bool up) {
  // The buffer's rows run top-down: the upward facing lays its overlapping
  // rows downward through the buffer, as the image does on screen.
  LayCrystal(PreviewPlane(in, out, width, height), args, !up, nullptr);
}

void LayTwill(const SourceTarget& plane, const TwillArgs& args, bool diagonal, bool topDown, const BandStep& bandStep) {
  const int r = args.radius;
  if (r < 1 || args.pattern < kKnit1 || args.pattern > kPyramid || plane.target.width <= 0 || plane.target.height <= 0) return;
  const int pitch = 2 * r;
  const CellShape plain = TwillShape(args, diagonal, topDown, false);
  if (diagonal) {
    // The knit patterns do not alternate here: knit 2 is the other saddle.
    const CellShape& shape = args.pattern == kKnit2 ? TwillShape(args, true, topDown, true) : plain;
    for (int cy = 0; cy < plane.target.height + pitch; cy += r) {
      if (bandStep) bandStep(r);
      for (int cx = r * ((cy / r) % 2); cx < plane.target.width + pitch; cx += pitch) Cell(plane, shape, args.light, cx, cy);
    }
    return;
  }
  const CellShape flipped = TwillShape(args, false, topDown, true);
  int row = 1;
  for (int cy = 0; cy < plane.target.height + pitch; cy += pitch, ++row) {
    if (bandStep) bandStep(pitch);
    int column = 1;
    for (int cx = r / 2; cx < plane.target.width + pitch; cx += pitch, ++column) {
      // Knit 1 alternates on the parity of the cell's row and column
      // numbers, knit 2 on whether they are multiples of 3.
      bool flip = false;
      if (args.pattern == kKnit1) flip = (row % 2) != (column % 2);
      if (args.pattern == kKnit2) flip = (row % 3 == 0) != (column % 3 == 0);
      Cell(plane, flip ? flipped : plain, args.light, cx, cy);
    }
  }
}

void PreviewTwill(const BYTE* in, BYTE* out, int width, int height, const TwillArgs& args, bool diagonal) {
  LayTwill(PreviewPlane(in, out, width, height), args, diagonal, true, nullptr);
}

}  // namespace mosaic
