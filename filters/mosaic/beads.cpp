#include "filters/mosaic/beads.h"

#include <cmath>
#include <vector>

namespace mosaic {
namespace {

// One layer's bead drawing over a (2r + 1)² box. The distance term p x s of
// every offset is computed once; p comes from the power function, as the
// beads have always computed it, so the bytes do not depend on sqrt's
// rounding.
class BeadLayer {
 public:
  BeadLayer(const SourceTarget& plane, const BeadsArgs& args, int drawRadius)
      : plane_(plane), r_(args.radius), light_(args.light) {
    const long long r2 = (long long)r_ * r_;
    const long long m2 = (long long)drawRadius * drawRadius;
    const int side = 2 * r_ + 1;
    shade_.resize(std::size_t(side) * side);
    draw_.resize(std::size_t(side) * side);
    averageReach_.assign(std::size_t(side), -1);
    for (int dy = -r_; dy <= r_; ++dy)
      for (int dx = -r_; dx <= r_; ++dx) {
        const long long d2 = (long long)dx * dx + (long long)dy * dy;
        const std::size_t k = Index(dx, dy);
        shade_[k] = std::pow(double(d2), 0.5) * args.shadeStep;
        draw_[k] = d2 < m2;
        if (d2 < r2 && dx >= 0) averageReach_[std::size_t(dy + r_)] = dx;
      }
  }

  void Bead(int x0, int y0) {
    // The disc's average, over its pixels inside the plane.
    long long sum[3] = {0, 0, 0};
    long long count = 0;
    const int yLow = std::max(y0 - r_, 0), yHigh = std::min(y0 + r_, plane_.target.height - 1);
    for (int y = yLow; y <= yHigh; ++y) {
      const int reach = averageReach_[std::size_t(y - y0 + r_)];
      const int xLow = std::max(x0 - reach, 0), xHigh = std::min(x0 + reach, plane_.target.width - 1);
      if (xLow > xHigh) continue;
      const BYTE* p = plane_.source.Pixel(xLow, y);
      for (int x = xLow; x <= xHigh; ++x, p += 3) {
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
        ++count;
      }
    }
    double lit[3];
    for (int c = 0; c < 3; ++c) lit[c] = (count > 0 ? double(sum[c]) / double(count) : 0.0) + light_;
    const int xLow = std::max(x0 - r_, 0), xHigh = std::min(x0 + r_, plane_.target.width - 1);
    for (int y = yLow; y <= yHigh; ++y) {
      const std::size_t row = Index(0, y - y0);
      BYTE* q = plane_.target.Pixel(xLow, y);
      for (int x = xLow; x <= xHigh; ++x, q += 3) {
        const std::size_t k = std::size_t(std::ptrdiff_t(row) + (x - x0));
        if (!draw_[k]) continue;
        for (int c = 0; c < 3; ++c) q[c] = ShadeToByte(lit[c] - shade_[k]);
      }
    }
  }

 private:
  std::size_t Index(int dx, int dy) const { return std::size_t(dy + r_) * std::size_t(2 * r_ + 1) + std::size_t(dx + r_); }

  const SourceTarget& plane_;
  int r_;
  double light_;
  std::vector<double> shade_;
  std::vector<char> draw_;
  std::vector<int> averageReach_;  // per dy: the largest dx inside the disc, -1 for none
};

}  // namespace

void LayBeads(const SourceTarget& plane, const BeadsArgs& args, bool doubleLayer, const BandStep& bandStep) {
  const int r = args.radius;
  if (r < 1 || plane.target.width <= 0 || plane.target.height <= 0) return;
  const int pitch = 2 * r;
  const int advance = doubleLayer ? r : pitch;
  if (doubleLayer) {
    BeadLayer layerA(plane, args, r);
    for (int y0 = 0; y0 < plane.target.height + pitch; y0 += pitch) {
      if (bandStep) bandStep(advance);
      for (int x0 = r / 2; x0 < plane.target.width + pitch; x0 += pitch) layerA.Bead(x0, y0);
    }
  }
  BeadLayer layerB(plane, args, r + args.squareness);
  for (int y0 = -r; y0 < plane.target.height + pitch; y0 += pitch) {
    if (bandStep) bandStep(advance);
    // Truncating division: the rows at -r and r both start at 0.
    for (int x0 = r * ((y0 / pitch) % 2); x0 < plane.target.width + pitch; x0 += pitch) layerB.Bead(x0, y0);
  }
}

void PreviewBeads(const BYTE* in, BYTE* out, int width, int height, const BeadsArgs& args, bool doubleLayer) {
  LayBeads(PreviewPlane(in, out, width, height), args, doubleLayer, nullptr);
}

}  // namespace mosaic
