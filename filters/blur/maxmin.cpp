// The neighbourhood is cut into horizontal runs, one list per row offset:
// each run is the columns c - k .. c + k. For every source row the running
// extremes over 2k + 1 columns are built once for k = 0, 1, 2, ... (each
// level from the one below over three neighbours), and an output row is
// the extreme over its runs' rows of those levels. Columns outside the
// picture hold the extreme's neutral value (0 for the maximum, 255 for
// the minimum), so they never count, as in the plain definition.
#include "filters/blur/maxmin.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/progress.h"

namespace {

struct Run {
  int centre;  // column offset of the run's middle
  int half;    // the run covers centre - half .. centre + half
};

// The runs of row offset dy, with dy counted in the routine's row order.
std::vector<Run> ShapeRuns(int shape, int radius, int dy, bool rowsDown) {
  const int ady = std::abs(dy);
  // The slanted shapes as offsets in stored rows, which run upward.
  const int slant = rowsDown ? -dy : dy;
  switch (shape) {
    case 0: {
      int k = 0;
      while ((k + 1) * (k + 1) + dy * dy <= radius * radius) ++k;
      return {{0, k}};
    }
    case 1: return {{0, radius}};
    case 2: return {{0, radius - ady}};
    case 3: return dy == 0 ? std::vector<Run>{{0, radius}} : std::vector<Run>{};
    case 4: return {{0, 0}};
    case 5: return {{slant, 0}};
    case 6: return {{-slant, 0}};
    case 7: return {{0, dy == 0 ? radius : 0}};
    case 8: return dy == 0 ? std::vector<Run>{{0, 0}} : std::vector<Run>{{dy, 0}, {-dy, 0}};
    default: return {};
  }
}

// out[i] = extreme(out[i], in[i]) for n bytes.
void Combine(BYTE* out, const BYTE* in, int n, bool maximum) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= n; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), maximum ? _mm_max_epu8(a, b) : _mm_min_epu8(a, b));
  }
#endif
  for (; i < n; ++i) out[i] = maximum ? std::max(out[i], in[i]) : std::min(out[i], in[i]);
}

// out[i] = extreme(in[i - 3], in[i], in[i + 3]) for i in 3 .. n - 4; the
// three bytes at each end become neutral.
void Widen(BYTE* out, const BYTE* in, int n, bool maximum, BYTE neutral) {
  std::memset(out, neutral, 3);
  std::memset(out + n - 3, neutral, 3);
  std::memcpy(out + 3, in + 3, std::size_t(n - 6));
  Combine(out + 3, in, n - 6, maximum);
  Combine(out + 3, in + 6, n - 6, maximum);
}

}  // namespace

bool InBrightnessShape(int shape, int radius, int dx, int dy) {
  if (std::abs(dx) > radius || std::abs(dy) > radius) return false;
  switch (shape) {
    case 0: return dx * dx + dy * dy <= radius * radius;
    case 1: return true;
    case 2: return std::abs(dx) + std::abs(dy) <= radius;
    case 3: return dy == 0;
    case 4: return dx == 0;
    case 5: return dy == dx;
    case 6: return dy == -dx;
    case 7: return dx == 0 || dy == 0;
    case 8: return std::abs(dx) == std::abs(dy);
    default: return false;
  }
}

void BrightnessExtreme(const BYTE* in, BYTE* out, int width, int height, std::size_t stride, Extreme extreme,
                       int radius, int shape, bool rowsDown, bool rowSteps) {
  if (shape < 0 || shape > 8 || radius < 0 || width <= 0) {
    for (int y = 0; y < height; ++y)
      if (rowSteps) RowStep();
    return;
  }
  const bool maximum = extreme == Extreme::kMaximum;
  const BYTE neutral = maximum ? 0 : 255;
  std::vector<std::vector<Run>> runs(std::size_t(2 * radius + 1));
  int levels = 1;
  for (int dy = -radius; dy <= radius; ++dy) {
    runs[std::size_t(dy + radius)] = ShapeRuns(shape, radius, dy, rowsDown);
    for (const Run& run : runs[std::size_t(dy + radius)]) levels = std::max(levels, run.half + 1);
  }
  // A level row holds pad neutral pixels, the picture's row, pad more.
  const int pad = 2 * radius + 1;
  const int rowBytes = 3 * (width + 2 * pad);
  const int slots = 2 * radius + 1;
  std::vector<BYTE> ring(std::size_t(slots) * levels * rowBytes);
  auto level = [&](int row, int k) { return ring.data() + (std::size_t(row % slots) * levels + k) * rowBytes; };
  auto build = [&](int row) {
    BYTE* l0 = level(row, 0);
    std::memset(l0, neutral, std::size_t(rowBytes));
    std::memcpy(l0 + 3 * pad, in + std::size_t(row) * stride, std::size_t(width) * 3);
    for (int k = 1; k < levels; ++k) Widen(level(row, k), level(row, k - 1), rowBytes, maximum, neutral);
  };
  for (int row = 0; row < std::min(radius, height); ++row) build(row);
  for (int y = 0; y < height; ++y) {
    if (rowSteps) RowStep();
    if (y + radius < height) build(y + radius);
    BYTE* o = out + std::size_t(y) * stride;
    std::memset(o, neutral, std::size_t(width) * 3);
    for (int dy = -radius; dy <= radius; ++dy) {
      const int row = y + dy;
      if (row < 0 || row >= height) continue;
      for (const Run& run : runs[std::size_t(dy + radius)])
        Combine(o, level(row, run.half) + 3 * (pad + run.centre), 3 * width, maximum);
    }
  }
}

void PreviewMaxMin(const BYTE* in, BYTE* out, int width, int height, bool maximum, int radius, int shape) {
  BrightnessExtreme(in, out, width, height, std::size_t(std::max(width, 0)) * 3,
                    maximum ? Extreme::kMaximum : Extreme::kMinimum, radius, shape, true, false);
}
