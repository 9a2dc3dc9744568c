// The blur family's arithmetic written the plain way, pixel by pixel as it
// is defined, to check the faster forms byte for byte.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/wintypes.h"
#include "tests/engine/convolve_reference.h"

namespace reference {

inline BYTE UnsharpValue(float amount, int o, long long b) {
  const double v = ((double)amount + 1) * o - (double)amount * (double)b;
  const double t = std::trunc(v);
  return BYTE(t > 255 ? 255 : t < 0 ? 0 : t);
}

// The unsharp mask of base into target over planes of Stride24 rows.
inline void UnsharpMask(const BYTE* base, BYTE* target, int width, int height, const short* kernel, int side,
                        int divisor, float amount) {
  const int e = (side - 1) / 2;
  const int stride = Stride24(width);
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) {
        std::uint32_t sum = 0;
        for (int i = 0; i < side; ++i)
          for (int j = 0; j < side; ++j)
            sum += std::uint32_t(kernel[i * side + j] * base[Reflect(r + i - e, height) * stride +
                                                             3 * Reflect(x + j - e, width) + c]);
        const long long b = (long long)std::int32_t(sum) / divisor;
        target[r * stride + 3 * x + c] = UnsharpValue(amount, base[r * stride + 3 * x + c], b);
      }
}

// One gaussian pass along rows (across == true) or columns of planes whose
// rows are stride bytes apart: every tap evaluated where it is used.
inline void GaussianPass(const BYTE* source, BYTE* target, int width, int height, int stride, double sigma,
                         bool across) {
  const int radius = int(3 * sigma);
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) {
      double total = 0, sum[3] = {0, 0, 0};
      for (int k = -radius; k <= radius; ++k) {
        const int xx = across ? x + k : x, rr = across ? r : r + k;
        if (xx < 0 || xx >= width || rr < 0 || rr >= height) continue;
        const double g = std::exp(-double(k * k) / (2 * sigma * sigma));
        total += g;
        for (int c = 0; c < 3; ++c) sum[c] += g * source[rr * stride + 3 * xx + c];
      }
      for (int c = 0; c < 3; ++c) {
        const double v = sum[c] / total;
        target[r * stride + 3 * x + c] = v > 255 ? 255 : v < 0 ? 0 : BYTE(int(v));
      }
    }
}

// The gaussian blur of base into target; base ends holding the horizontal pass.
inline void GaussianBlur(BYTE* base, BYTE* target, int width, int height, int stride, double sigma) {
  GaussianPass(base, target, width, height, stride, sigma, true);
  std::memcpy(base, target, std::size_t(stride) * height);
  GaussianPass(base, target, width, height, stride, sigma, false);
}

// A convolution preview over a top-down packed buffer: the interior from
// source into target (repeated: into source as well), the rest white.
inline void PreviewConvolve(std::vector<BYTE> source, std::vector<BYTE>& target, int width, int height,
                            const short* kernel, int side, int divisor, int repeats, bool inPlace) {
  const int c = (side - 1) / 2;
  std::fill(target.begin(), target.end(), BYTE(255));
  for (int pass = 0; pass < repeats; ++pass)
    for (int y = c; y < height - c; ++y)
      for (int x = c; x < width - c; ++x) {
        int v[3];
        for (int ch = 0; ch < 3; ++ch) {
          int sum = 0;
          for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j)
              sum += kernel[i * side + j] * source[((y - c + i) * width + (x - c + j)) * 3 + ch];
          v[ch] = std::clamp(sum / divisor, 0, 255);
        }
        for (int ch = 0; ch < 3; ++ch) {
          target[(y * width + x) * 3 + ch] = BYTE(v[ch]);
          if (inPlace) source[(y * width + x) * 3 + ch] = BYTE(v[ch]);
        }
      }
}

}  // namespace reference
