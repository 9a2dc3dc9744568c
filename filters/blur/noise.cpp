#include "filters/blur/noise.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/truncate.h"
#include "platform/core/crtrand.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"

namespace {

BYTE* Row(const NoisePlanes& p, int y) { return p.out + std::size_t(y) * p.stride; }

// Whole rows, padding included: a plane's copy is a copy of every byte, so
// the current plane keeps nothing of what was there before.
void CopyPass(const NoisePlanes& p, bool rowSteps) {
  for (int y = 0; y < p.height; ++y) {
    if (rowSteps) RowStep();
    if (p.in != p.out) std::memcpy(Row(p, y), p.in + std::size_t(y) * p.stride, p.stride);
  }
}

// The dot with its lower-left (stored) corner at (x, y), cut at the edges.
void PaintDot(const NoisePlanes& p, const NoiseDot& dot, int x, int y) {
  for (int r = y; r < y + dot.height && r < p.height; ++r) {
    BYTE* d = Row(p, r);
    for (int c = x; c < x + dot.width && c < p.width; ++c) {
      d[3 * c] = dot.blue;
      d[3 * c + 1] = dot.green;
      d[3 * c + 2] = dot.red;
    }
  }
}

inline BYTE Shifted(BYTE v, int s) { return ClampToByte(v + s); }

// The median of nine values by a fixed network of min/max exchanges: the
// fifth of the sorted nine, whatever sort finds it.
template <class T, class Min, class Max>
inline T Median9(T v[9], const Min& lo, const Max& hi) {
  auto sort2 = [&](T& a, T& b) {
    const T m = lo(a, b);
    b = hi(a, b);
    a = m;
  };
  sort2(v[1], v[2]); sort2(v[4], v[5]); sort2(v[7], v[8]);
  sort2(v[0], v[1]); sort2(v[3], v[4]); sort2(v[6], v[7]);
  sort2(v[1], v[2]); sort2(v[4], v[5]); sort2(v[7], v[8]);
  v[3] = hi(v[0], v[3]); v[5] = lo(v[5], v[8]); sort2(v[4], v[7]);
  v[6] = hi(v[3], v[6]); v[4] = hi(v[1], v[4]); v[2] = lo(v[2], v[5]);
  v[4] = lo(v[4], v[7]); sort2(v[4], v[2]); v[4] = hi(v[6], v[4]);
  return lo(v[4], v[2]);
}

}  // namespace

void AddNoiseGrid(const NoisePlanes& p, const NoiseDot& dot, int stepX, int stepY, bool rowSteps) {
  CopyPass(p, rowSteps);
  if (stepX < 1 || stepY < 1) return;
  for (int y = 0; y < p.height; y += stepY) {
    if (rowSteps) RowStep(stepY);
    for (int x = 0; x < p.width; x += stepX) PaintDot(p, dot, x, y);
  }
}

void AddNoiseRandom(const NoisePlanes& p, const NoiseDot& dot, int chance, bool rowSteps) {
  pm::srand(0);
  CopyPass(p, rowSteps);
  if (chance < 1) return;
  for (int y = 0; y < p.height - dot.height; ++y) {
    if (rowSteps) RowStep();
    for (int x = 0; x < p.width - dot.width; ++x)
      if (pm::rand() % chance == 0) PaintDot(p, dot, x, y);
  }
}

void RemoveNoise(const NoisePlanes& p, bool rowSteps) {
  if (p.width <= 2 || p.height <= 2) return;
  const int last = 3 * (p.width - 1);  // bytes 3 .. last - 1 are the inner pixels' channels
  for (int y = 1; y < p.height - 1; ++y) {
    if (rowSteps) RowStep();
    const BYTE* rows[3] = {p.in + std::size_t(y - 1) * p.stride, p.in + std::size_t(y) * p.stride,
                           p.in + std::size_t(y + 1) * p.stride};
    BYTE* out = Row(p, y);
    int k = 3;
#if defined(__SSE2__)
    for (; k + 16 <= last; k += 16) {
      __m128i v[9];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          v[3 * i + j] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[i] + k + 3 * (j - 1)));
      const __m128i m = Median9(v, [](__m128i a, __m128i b) { return _mm_min_epu8(a, b); },
                                [](__m128i a, __m128i b) { return _mm_max_epu8(a, b); });
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), m);
    }
#endif
    for (; k < last; ++k) {
      BYTE v[9];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) v[3 * i + j] = rows[i][k + 3 * (j - 1)];
      out[k] = Median9(v, [](BYTE a, BYTE b) { return std::min(a, b); },
                       [](BYTE a, BYTE b) { return std::max(a, b); });
    }
  }
}

namespace {

// The full-area noises draw a fixed number of values per row, and the sign
// runs on through the whole picture. On more than one thread the rows run
// on the row runner in two passes: each row's flips are counted first (only
// whether they are odd), then every band starts with the sign the rows
// before it leave. With one thread it is the plain loop. row(y, random, s)
// makes row y's draws from random and carries the sign s.
template <class RowFn>
void RunningSignRows(const NoisePlanes& p, int amplitude, std::uint64_t drawsPerRow, bool rowSteps, const RowFn& row) {
  pm::srand(0);
  const int height = std::max(p.height, 0);
  std::vector<int> startSign;  // the sign at each row's start; empty on one thread
  if (RowThreads() > 1 && height > 1) {
    std::vector<char> odd(std::size_t(height), 0);
    RunRandomRows(0, height, drawsPerRow, [&](int first, int last, const RowHook&, pm::RandSequence& random) {
      for (int y = first; y < last; ++y) {
        bool flips = false;
        for (std::uint64_t i = 0; i < drawsPerRow; ++i)
          if (random.Next() % amplitude % 2 != 0) flips = !flips;
        odd[std::size_t(y)] = flips;
      }
    });
    pm::srand(0);
    startSign.resize(std::size_t(height));
    int s = amplitude;
    for (int y = 0; y < height; ++y) {
      startSign[std::size_t(y)] = s;
      if (odd[std::size_t(y)]) s = -s;
    }
  }
  RunRandomRows(
      0, height, drawsPerRow,
      [&](int first, int last, const RowHook& beforeRow, pm::RandSequence& random) {
        int s = startSign.empty() ? amplitude : startSign[std::size_t(first)];
        for (int y = first; y < last; ++y) {
          beforeRow(y);
          row(y, random, s);
        }
      },
      rowSteps ? RowHook([](int) { RowStep(); }) : RowHook());
}

}  // namespace

void NoiseFullColor(const NoisePlanes& p, int amplitude, bool rowSteps) {
  if (amplitude < 1) return CopyPass(p, rowSteps);
  const int bytes = 3 * std::max(p.width, 0);
  RunningSignRows(p, amplitude, std::uint64_t(bytes), rowSteps, [&](int y, pm::RandSequence& random, int& s) {
    const BYTE* in = p.in + std::size_t(y) * p.stride;
    BYTE* out = Row(p, y);
    for (int k = 0; k < bytes; ++k) {
      if (random.Next() % amplitude % 2 != 0) s = -s;
      out[k] = Shifted(in[k], s);
    }
  });
}

void NoiseFullGray(const NoisePlanes& p, int amplitude, bool rowSteps) {
  if (amplitude < 1) return CopyPass(p, rowSteps);
  const int width = std::max(p.width, 0);
  RunningSignRows(p, amplitude, std::uint64_t(width), rowSteps, [&](int y, pm::RandSequence& random, int& s) {
    const BYTE* in = p.in + std::size_t(y) * p.stride;
    BYTE* out = Row(p, y);
    for (int x = 0; x < width; ++x, in += 3, out += 3) {
      if (random.Next() % amplitude % 2 != 0) s = -s;
      out[0] = Shifted(in[0], s);
      out[1] = Shifted(in[1], s);
      out[2] = Shifted(in[2], s);
    }
  });
}

void PreviewNoiseColor(const BYTE* in, BYTE* out, int width, int height, int amplitude) {
  NoiseFullColor({in, out, width, height, std::size_t(std::max(width, 0)) * 3}, amplitude, false);
}
void PreviewNoiseGray(const BYTE* in, BYTE* out, int width, int height, int amplitude) {
  NoiseFullGray({in, out, width, height, std::size_t(std::max(width, 0)) * 3}, amplitude, false);
}

std::optional<AddNoisePreviewSettings> AddNoisePreviewValues(std::optional<int> size, std::optional<int> step) {
  if (!size || !step) return std::nullopt;
  return AddNoisePreviewSettings{std::clamp(*size, 1, 10), std::clamp(*step, 10, 10000)};
}

void AddNoisePreviewDots(int regionWidth, int regionHeight, int controlWidth, int controlHeight, bool grid,
                         const AddNoisePreviewSettings& settings, const std::function<void(int, int)>& plot) {
  const int n = settings.size, k = settings.step;
  if (n < 1 || k < 1) return;
  auto dot = [&](int x0, int y0) {
    for (int y = y0; y < y0 + n && y < controlHeight; ++y)
      for (int x = x0; x < x0 + n && x < controlWidth; ++x) plot(x, y);
  };
  if (grid) {
    for (int gy = 0; gy < regionHeight; gy += k)
      for (int gx = 0; gx < regionWidth; gx += k) dot(gx, gy);
    return;
  }
  pm::srand(0);
  for (int y = 0; y < regionHeight; ++y)
    for (int x = 0; x < regionWidth; ++x)
      if (pm::rand() % k == 0) dot(x, y);
}
