#include "filters/diffusion/lightspread.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/rowrunner.h"

namespace diffusion {

namespace {
constexpr double kPi = 3.14159265358979;

// The fade at distance d: (p / r) * (r - d) + (q / r) * d, truncated and
// limited to 255 (it is never negative). pOverR is p / r, qOverR the table
// of q / r for every byte q.
inline int Fade(double pOverR, const double* qOverR, BYTE q, const SpreadOffset& o) {
  const double v = pOverR * o.remaining + qOverR[q] * o.distance;
  return std::min(int(v), 255);
}

// Spreads the qualifying pixels of source rows lo..hi-1 into the target
// rows first..last-1 only, so that bands of target rows can be computed
// side by side; beforeRow(s) comes before source row s when s lies in the
// band.
void SpreadBand(PixelRows<const BYTE> source, PixelRows<BYTE> target, BYTE threshold, const SpreadShape& shape,
                int first, int last, const RowHook& beforeRow) {
  const int reach = shape.Reach();
  const int width = source.width;
  std::array<double, 256> qOverR;
  for (int q = 0; q < 256; ++q) qOverR[std::size_t(q)] = double(q) / shape.radius;
  const int lo = std::max(0, first - reach);
  const int hi = std::min(source.height, last + reach);
  for (int s = lo; s < hi; ++s) {
    if (s >= first && s < last) beforeRow(s);
    const int dyFirst = std::max(-reach, first - s);
    const int dyLast = std::min(reach, last - 1 - s);
    const BYTE* row = source.Row(s);
    for (int x = 0; x < width; ++x) {
      const BYTE* p = row + 3 * x;
      if (p[0] < threshold && p[1] < threshold && p[2] < threshold) continue;
      const double pOverR[3] = {double(p[0]) / shape.radius, double(p[1]) / shape.radius,
                                double(p[2]) / shape.radius};
      // Away from the sides every offset of the shape lies inside the row.
      const bool inside = x >= reach && x + reach < width;
      for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const BYTE* qRow = source.Row(s + dy);
        BYTE* tRow = target.Row(s + dy);
        for (const SpreadOffset& o : shape.rows[std::size_t(dy + reach)]) {
          const int qx = x + o.dx;
          if (!inside && (qx < 0 || qx >= width)) continue;
          const BYTE* q = qRow + 3 * qx;
          BYTE* t = tRow + 3 * qx;
          for (int c = 0; c < 3; ++c) {
            // The fade never exceeds the larger of its two ends: nothing
            // to gain where the target already holds that much.
            if (t[c] >= std::max(p[c], q[c])) continue;
            const int v = Fade(pOverR[c], qOverR.data(), q[c], o);
            if (v > t[c]) t[c] = BYTE(v);
          }
        }
      }
    }
  }
}
}  // namespace

double DegreesToRadians(int degrees) { return degrees * kPi * 0.005555555555555556; }

bool OnLine(double angle, int dx, int dy) {
  if (std::fabs(angle) <= kPi * 0.25) return std::trunc(dx * std::tan(angle)) == dy;
  return std::trunc(dy * std::tan(kPi * 0.5 - angle)) == dx;
}

SpreadShape MakeShape(int radius, const std::function<bool(int dx, int dy)>& accepts) {
  SpreadShape shape;
  if (radius < 1) return shape;
  shape.radius = radius;
  const int reach = shape.Reach();
  shape.rows.resize(std::size_t(2 * reach + 1));
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      if (dx * dx + dy * dy >= radius * radius || !accepts(dx, dy)) continue;
      const double d = std::sqrt(double(dx * dx + dy * dy));
      shape.rows[std::size_t(dy + reach)].push_back({dx, d, radius - d});
    }
  return shape;
}

SpreadShape DiscShape(int radius) {
  return MakeShape(radius, [](int, int) { return true; });
}

SpreadShape LinesShape(int radius, std::span<const double> angles) {
  return MakeShape(radius, [angles](int dx, int dy) {
    return std::any_of(angles.begin(), angles.end(), [&](double a) { return OnLine(a, dx, dy); });
  });
}

void SpreadLight(PixelRows<const BYTE> source, PixelRows<BYTE> target, BYTE threshold, const SpreadShape& shape,
                 const std::function<void()>& rowStep) {
  const RowHook step = rowStep ? RowHook([&rowStep](int) { rowStep(); }) : RowHook();
  if (shape.radius < 1) {
    // Nothing reaches anything; the rows still make their steps.
    for (int s = 0; s < source.height; ++s)
      if (step) step(s);
    return;
  }
  // Every (source, offset) pair is spread by the one band holding its
  // target row, so bands cost no more than the whole; they only need to be
  // tall enough that reading the neighbour rows stays a small part.
  RunRows(
      0, source.height,
      [&](int first, int last, const RowHook& beforeRow) {
        SpreadBand(source, target, threshold, shape, first, last, beforeRow);
      },
      step, std::max(16, shape.radius));
}

void SpreadPreview(const BYTE* in, BYTE* out, int width, int height, BYTE threshold, const SpreadShape& shape,
                   const std::function<void()>& rowStep) {
  SpreadLight(ConstBufferView(in, width, height), BufferView(out, width, height), threshold, shape, rowStep);
}

}  // namespace diffusion
