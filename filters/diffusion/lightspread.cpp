#include "filters/diffusion/lightspread.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "platform/core/rowrunner.h"

namespace diffusion {

namespace {
constexpr double kPi = 3.14159265358979;

// The fade at distance d: (p / r) * (r - d) + (q / r) * d, truncated and
// limited to 255 (it is never negative). pOverR is p / r, qOverR the table
// of q / r for every byte q.
inline int Fade(double pOverR, const double* qOverR, BYTE q, double remaining, double distance) {
  const double v = pOverR * remaining + qOverR[q] * distance;
  return std::min(int(v), 255);
}

// The fade of one source's channels, evaluated each time.
struct DirectFade {
  const double* qOverR;
  double pOverR[3];
  int operator()(int c, BYTE q, const SpreadOffset& o) const {
    return Fade(pOverR[c], qOverR, q, o.remaining, o.distance);
  }
};

// The fade looked up: entry (class << 16) + (p << 8) + q of the table.
struct TableFade {
  const BYTE* rows[3];  // the table from p's block on, per channel
  int operator()(int c, BYTE q, const SpreadOffset& o) const {
    return rows[c][(std::size_t(o.distanceClass) << 16) + q];
  }
};

std::vector<BYTE> MakeFadeTable(const SpreadShape& shape, const double* qOverR) {
  std::vector<BYTE> table(shape.classDistances.size() << 16);
  BYTE* entry = table.data();
  for (const double d : shape.classDistances)
    for (int p = 0; p < 256; ++p) {
      const double pOverR = double(p) / shape.radius;
      for (int q = 0; q < 256; ++q) *entry++ = BYTE(Fade(pOverR, qOverR, BYTE(q), shape.radius - d, d));
    }
  return table;
}

// A source's bytes repeated over the 16 lanes of a vector, in the three
// phases the vectors of a run of pixels start in (lane i of phase k holds
// channel (k + i) % 3).
using Bytes16 = unsigned char __attribute__((vector_size(16)));
struct Lanes {
  Bytes16 phase[3];
};

Lanes MakeLanes(const BYTE* p) {
  Lanes lanes{};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 16; ++i) lanes.phase[k][i] = p[(k + i) % 3];
  return lanes;
}

template <class FadeFn>
inline void SpreadPixel(const FadeFn& fade, const BYTE* q, BYTE* t, const SpreadOffset& o) {
  for (int c = 0; c < 3; ++c) t[c] = BYTE(std::max(int(t[c]), fade(c, q[c], o)));
}

// A run of reached pixels: source bytes q, target bytes t, one offset per
// pixel. The fade never exceeds the larger of its two ends, so blocks of
// 16 pixels whose target bytes all hold that much already are passed over
// at once; the others take the larger of target and fade byte by byte.
template <class FadeFn>
void SpreadRunPixels(const Lanes& lanes, const FadeFn& fade, const BYTE* q, BYTE* t, const SpreadOffset* offsets,
                     int pixels) {
  int i = 0;
  for (; i + 16 <= pixels; i += 16) {
    const BYTE* qb = q + 3 * i;
    BYTE* tb = t + 3 * i;
    std::uint64_t below = 0;
    for (int k = 0; k < 3; ++k) {
      Bytes16 qv, tv;
      std::memcpy(&qv, qb + 16 * k, 16);
      std::memcpy(&tv, tb + 16 * k, 16);
      const Bytes16 larger = qv > lanes.phase[k] ? qv : lanes.phase[k];
      const auto lower = tv < larger;
      std::uint64_t halves[2];
      std::memcpy(halves, &lower, 16);
      below |= halves[0] | halves[1];
    }
    if (below == 0) continue;
    for (int j = 0; j < 16; ++j) SpreadPixel(fade, qb + 3 * j, tb + 3 * j, offsets[i + j]);
  }
  for (; i < pixels; ++i) SpreadPixel(fade, q + 3 * i, t + 3 * i, offsets[i]);
}

// Spreads the qualifying pixels of source rows first - reach .. last +
// reach - 1 into the target rows first..last-1 only, so that bands of
// target rows can be computed side by side; beforeRow(s) comes before
// source row s when s lies in the band. table, when not null, holds the
// fades.
void SpreadBand(PixelRows<const BYTE> source, PixelRows<BYTE> target, BYTE threshold, const SpreadShape& shape,
                const double* qOverR, const BYTE* table, int first, int last, const RowHook& beforeRow) {
  const int reach = shape.Reach();
  const int width = source.width;
  const int lo = std::max(0, first - reach);
  const int hi = std::min(source.height, last + reach);
  auto spread = [&](const BYTE* p, int x, int s, const auto& fade) {
    const Lanes lanes = MakeLanes(p);
    const int dyFirst = std::max(-reach, first - s);
    const int dyLast = std::min(reach, last - 1 - s);
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
      const BYTE* qRow = source.Row(s + dy);
      BYTE* tRow = target.Row(s + dy);
      const std::size_t k = std::size_t(dy + reach);
      for (const SpreadRun& run : shape.runs[k]) {
        // The run cut to the columns of the plane.
        const SpreadOffset* offsets = shape.rows[k].data() + run.first;
        const int qx = x + offsets[0].dx;
        const int from = std::max(0, -qx);
        const int to = std::min(run.count, width - qx);
        if (from < to)
          SpreadRunPixels(lanes, fade, qRow + 3 * (qx + from), tRow + 3 * (qx + from), offsets + from, to - from);
      }
    }
  };
  for (int s = lo; s < hi; ++s) {
    if (s >= first && s < last) beforeRow(s);
    const BYTE* row = source.Row(s);
    for (int x = 0; x < width; ++x) {
      const BYTE* p = row + 3 * x;
      if (p[0] < threshold && p[1] < threshold && p[2] < threshold) continue;
      if (table) {
        const TableFade fade{{table + (std::size_t(p[0]) << 8), table + (std::size_t(p[1]) << 8),
                              table + (std::size_t(p[2]) << 8)}};
        spread(p, x, s, fade);
      } else {
        const DirectFade fade{qOverR, {double(p[0]) / shape.radius, double(p[1]) / shape.radius,
                                       double(p[2]) / shape.radius}};
        spread(p, x, s, fade);
      }
    }
  }
}

// Whether the fades of the qualifying pixels outnumber the table's
// entries (tables of more than 320 distances, radius 31 and up, are not made).
bool TableWorthIt(PixelRows<const BYTE> source, BYTE threshold, const SpreadShape& shape) {
  constexpr std::size_t kMaxClasses = 320;
  if (shape.classDistances.size() > kMaxClasses) return false;
  std::size_t offsets = 0;
  for (const auto& row : shape.rows) offsets += row.size();
  std::size_t qualifying = 0;
  for (int s = 0; s < source.height; ++s) {
    const BYTE* p = source.Row(s);
    for (int x = 0; x < source.width; ++x, p += 3)
      qualifying += p[0] >= threshold || p[1] >= threshold || p[2] >= threshold;
  }
  return qualifying * offsets * 3 > (shape.classDistances.size() << 16);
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
  std::map<int, int> classes;  // dx^2 + dy^2 -> its class
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const int squared = dx * dx + dy * dy;
      if (squared >= radius * radius || !accepts(dx, dy)) continue;
      const double d = std::sqrt(double(squared));
      const auto [it, added] = classes.emplace(squared, int(shape.classDistances.size()));
      if (added) shape.classDistances.push_back(d);
      shape.rows[std::size_t(dy + reach)].push_back({dx, d, radius - d, it->second});
    }
  shape.runs.resize(shape.rows.size());
  for (std::size_t k = 0; k < shape.rows.size(); ++k) {
    const std::vector<SpreadOffset>& row = shape.rows[k];
    for (int i = 0; i < int(row.size()); ++i)
      if (i > 0 && row[std::size_t(i)].dx == row[std::size_t(i) - 1].dx + 1)
        ++shape.runs[k].back().count;
      else
        shape.runs[k].push_back({i, 1});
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
                 const std::function<void()>& rowStep, FadeMethod method) {
  if (source.height <= 0) return;
  // The first row's step comes before anything else, the set-up included,
  // so that the caller's window has its turn at once; the runner then makes
  // the steps of the rows after it.
  if (rowStep) rowStep();
  const RowHook step = rowStep ? RowHook([&rowStep](int s) {
    if (s > 0) rowStep();
  })
                               : RowHook();
  if (shape.radius < 1) {
    // Nothing reaches anything; the rows still make their steps.
    for (int s = 1; s < source.height; ++s)
      if (step) step(s);
    return;
  }
  std::array<double, 256> qOverR;
  for (int q = 0; q < 256; ++q) qOverR[std::size_t(q)] = double(q) / shape.radius;
  if (method == FadeMethod::kAuto)
    method = TableWorthIt(source, threshold, shape) ? FadeMethod::kTable : FadeMethod::kDirect;
  const std::vector<BYTE> table = method == FadeMethod::kTable ? MakeFadeTable(shape, qOverR.data()) : std::vector<BYTE>();
  const BYTE* fades = table.empty() ? nullptr : table.data();
  // Every (source, offset) pair is spread by the one band holding its
  // target row, so bands cost no more than the whole but for reading the
  // neighbour rows. The steps of a band's rows come once it is done: the
  // rows go to the runner in runs of a few short bands per thread, so that
  // the steps keep coming while a long spread runs. One thread makes each
  // row's step as it comes to the row, and takes the rows at once.
  constexpr int kBandRows = 16;
  const int threads = RowThreads();
  const int run = threads > 1 ? 4 * threads * kBandRows : source.height;
  const RowBand band = [&](int first, int last, const RowHook& beforeRow) {
    SpreadBand(source, target, threshold, shape, qOverR.data(), fades, first, last, beforeRow);
  };
  for (int begin = 0; begin < source.height; begin += run)
    RunRows(begin, std::min(source.height, begin + run), band, step, kBandRows);
}

void SpreadPreview(const BYTE* in, BYTE* out, int width, int height, BYTE threshold, const SpreadShape& shape,
                   const std::function<void()>& rowStep) {
  SpreadLight(ConstBufferView(in, width, height), BufferView(out, width, height), threshold, shape, rowStep);
}

}  // namespace diffusion
