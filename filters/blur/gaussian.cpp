// Both passes run the same fold: for each output element e, acc = 0 and
// then acc += g(k) * x[e + k * tapStep] for the taps in order, and the
// byte of acc / total. Elements that share their taps (the interior of a
// row, a whole row of the vertical pass) are folded four or eight lanes at a time,
// each lane doing exactly the scalar sequence of its own element, so the
// bytes are those of the plain per-pixel form.
#include "filters/blur/gaussian.h"

#include <algorithm>
#include <cmath>

#include "platform/core/rowrunner.h"

namespace blur {
namespace {

// L doubles and L ints.
typedef double Lanes4 __attribute__((vector_size(32)));
typedef int Ints4 __attribute__((vector_size(16)));
typedef double Lanes8 __attribute__((vector_size(64)));
typedef int Ints8 __attribute__((vector_size(32)));

// out[e] = the byte of (sum over t = 0..taps-1, in order, of g[t] *
// x[e + t * tapStep]) / total: above 255 gives 255, below 0 gives 0, else
// the quotient truncated; L elements a lane each. Inlined into each
// instruction set's entry point below, and written without calls (macros,
// no lambdas), so that no vector crosses into code built without it.
template <typename Lanes, typename Ints, int L>
__attribute__((always_inline)) inline void FoldLanes(const double* x, std::ptrdiff_t tapStep, const double* g,
                                                     int taps, double total, BYTE* out, int count) {
// A copy (a plain unaligned load), not a cast: the rows hold doubles at any
// position.
#define LOAD_LANES(p)                   \
  ({                                    \
    Lanes loaded_;                      \
    __builtin_memcpy(&loaded_, (p), sizeof loaded_); \
    loaded_;                            \
  })
#define FINISH_LANES(sum, to)                             \
  do {                                                    \
    Lanes v = (sum) / divisor;                            \
    v = v > top ? top : v;                                \
    v = v < zero ? zero : v;                              \
    const Ints bytes = __builtin_convertvector(v, Ints);  \
    for (int i = 0; i < L; ++i) (to)[i] = BYTE(bytes[i]); \
  } while (false)
  const Lanes zero = {};
  const Lanes top = zero + 255.0, divisor = zero + total;
  int e = 0;
  // Eight independent sums in flight hide the latency of the additions.
  for (; e + 8 * L <= count; e += 8 * L) {
    Lanes a0 = zero, a1 = zero, a2 = zero, a3 = zero, a4 = zero, a5 = zero, a6 = zero, a7 = zero;
    const double* p = x + e;
    for (int t = 0; t < taps; ++t, p += tapStep) {
      const Lanes w = zero + g[t];
      a0 = a0 + w * LOAD_LANES(p);
      a1 = a1 + w * LOAD_LANES(p + L);
      a2 = a2 + w * LOAD_LANES(p + 2 * L);
      a3 = a3 + w * LOAD_LANES(p + 3 * L);
      a4 = a4 + w * LOAD_LANES(p + 4 * L);
      a5 = a5 + w * LOAD_LANES(p + 5 * L);
      a6 = a6 + w * LOAD_LANES(p + 6 * L);
      a7 = a7 + w * LOAD_LANES(p + 7 * L);
    }
    FINISH_LANES(a0, out + e);
    FINISH_LANES(a1, out + e + L);
    FINISH_LANES(a2, out + e + 2 * L);
    FINISH_LANES(a3, out + e + 3 * L);
    FINISH_LANES(a4, out + e + 4 * L);
    FINISH_LANES(a5, out + e + 5 * L);
    FINISH_LANES(a6, out + e + 6 * L);
    FINISH_LANES(a7, out + e + 7 * L);
  }
  for (; e + L <= count; e += L) {
    Lanes a = zero;
    const double* p = x + e;
    for (int t = 0; t < taps; ++t, p += tapStep) a = a + (zero + g[t]) * LOAD_LANES(p);
    FINISH_LANES(a, out + e);
  }
#undef FINISH_LANES
#undef LOAD_LANES
  for (; e < count; ++e) {
    double a = 0;
    const double* p = x + e;
    for (int t = 0; t < taps; ++t, p += tapStep) a = a + g[t] * *p;
    const double v = a / total;
    out[e] = BYTE(v > 255 ? 255 : v < 0 ? 0 : int(v));
  }
}

__attribute__((target("avx512f"))) void FoldEight(const double* x, std::ptrdiff_t tapStep, const double* g,
                                                  int taps, double total, BYTE* out, int count) {
  FoldLanes<Lanes8, Ints8, 8>(x, tapStep, g, taps, total, out, count);
}

__attribute__((target_clones("avx", "default"))) void FoldFour(const double* x, std::ptrdiff_t tapStep,
                                                                 const double* g, int taps, double total,
                                                                 BYTE* out, int count) {
  FoldLanes<Lanes4, Ints4, 4>(x, tapStep, g, taps, total, out, count);
}

// Eight lanes where the processor has them: the same per-lane sequence, so
// the same bytes.
void Fold(const double* x, std::ptrdiff_t tapStep, const double* g, int taps, double total, BYTE* out, int count) {
  static const bool eight = __builtin_cpu_supports("avx512f");
  (eight ? FoldEight : FoldFour)(x, tapStep, g, taps, total, out, count);
}

// The taps that position j of an axis of n positions keeps: offsets first
// .. first + count - 1, and the sum of their weights in order.
struct TapRange {
  int first = 0;
  int count = 0;
  double total = 0;
};

std::vector<TapRange> TapRanges(int n, const std::vector<double>& weights) {
  const int radius = int(weights.size() / 2);
  std::vector<TapRange> ranges(std::size_t(std::max(n, 0)));
  for (int j = 0; j < n; ++j) {
    TapRange& range = ranges[std::size_t(j)];
    range.first = std::max(-radius, -j);
    const int last = std::min(radius, n - 1 - j);
    range.count = last - range.first + 1;
    for (int k = range.first; k <= last; ++k) range.total = range.total + weights[std::size_t(k + radius)];
  }
  return ranges;
}

}  // namespace

std::vector<double> GaussianWeights(double sigma) {
  // No blur at all for a sigma that is not positive.
  if (!(sigma > 0)) return {1.0};
  const int radius = int(std::min(3 * sigma, 1e6));
  std::vector<double> weights(std::size_t(2 * radius + 1));
  for (int k = -radius; k <= radius; ++k)
    weights[std::size_t(k + radius)] = std::exp(-double(k) * double(k) / (2 * sigma * sigma));
  return weights;
}

// Rows are independent: they run in bands on the row runner's threads.
void GaussianRows(const BYTE* source, BYTE* target, int width, int height, std::ptrdiff_t stride,
                  const std::vector<double>& weights, void (*step)()) {
  if (width <= 0 || height <= 0) return;
  const int radius = int(weights.size() / 2);
  const std::vector<TapRange> ranges = TapRanges(width, weights);
  const std::size_t count = std::size_t(3) * std::size_t(width);
  // Pixels radius .. width - radius - 1 keep every tap.
  const int whole = std::max(width - 2 * radius, 0);
  const double wholeTotal = whole > 0 ? ranges[std::size_t(radius)].total : 0;
  RunRows(
      0, height,
      [&](int first, int last, const RowHook& beforeRow) {
        std::vector<double> x(count);
        for (int r = first; r < last; ++r) {
          beforeRow(r);
          const BYTE* in = source + r * stride;
          BYTE* out = target + r * stride;
          for (std::size_t m = 0; m < count; ++m) x[m] = in[m];
          if (whole > 0)
            Fold(x.data(), 3, weights.data(), int(weights.size()), wholeTotal, out + 3 * radius, 3 * whole);
          for (int j = 0; j < width; ++j) {
            if (whole > 0 && j >= radius && j < radius + whole) continue;
            const TapRange& range = ranges[std::size_t(j)];
            Fold(x.data() + 3 * (j + range.first), 3, weights.data() + range.first + radius, range.count,
                 range.total, out + 3 * j, 3);
          }
        }
      },
      [&](int) {
        if (step) step();
      });
}

// Bands of columns are independent: they run on the row runner's threads,
// a band's steps (one per column) made together.
void GaussianColumns(const BYTE* source, BYTE* target, int width, int height, std::ptrdiff_t stride,
                     const std::vector<double>& weights, void (*step)()) {
  if (width <= 0 || height <= 0) return;
  const int radius = int(weights.size() / 2);
  const std::vector<TapRange> ranges = TapRanges(height, weights);
  // Bands of columns, their rows held as doubles in a ring of the n rows a
  // window can span; each row is kept twice, at slot row mod n and at that
  // slot + n, so that every window is n consecutive slots.
  constexpr int kBandColumns = 64;
  const int bandBytes = 3 * std::min(kBandColumns, width);
  const int n = std::min(2 * radius + 1, height);
  const int bands = (width + kBandColumns - 1) / kBandColumns;
  RunRows(
      0, bands,
      [&](int firstBand, int lastBand, const RowHook& beforeBand) {
        std::vector<double> ring(std::size_t(bandBytes) * std::size_t(2 * n));
        for (int band = firstBand; band < lastBand; ++band) {
          beforeBand(band);
          const int x0 = band * kBandColumns;
          const int bytes = 3 * std::min(kBandColumns, width - x0);
          int converted = 0;
          for (int r = 0; r < height; ++r) {
            // Rows up to r + radius; the one a new row replaces lies below
            // every window from r on.
            for (; converted < height && converted <= r + radius; ++converted) {
              const BYTE* in = source + converted * stride + 3 * x0;
              double* low = ring.data() + std::size_t(converted % n) * bandBytes;
              double* high = low + std::size_t(n) * bandBytes;
              for (int m = 0; m < bytes; ++m) low[m] = high[m] = in[m];
            }
            const TapRange& range = ranges[std::size_t(r)];
            Fold(ring.data() + std::ptrdiff_t((r + range.first) % n) * bandBytes, bandBytes,
                 weights.data() + range.first + radius, range.count, range.total, target + r * stride + 3 * x0,
                 bytes);
          }
        }
      },
      [&](int band) {
        if (step)
          for (int x = band * kBandColumns; x < std::min((band + 1) * kBandColumns, width); ++x) step();
      });
}

}  // namespace blur
