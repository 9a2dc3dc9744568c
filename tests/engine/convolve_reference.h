// The convolution written the plain way, pixel by pixel in the nine passes,
// to check the engine's faster forms byte for byte.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/wintypes.h"

namespace reference {

// Reflection without repeating the edge, limited to the plane for images
// smaller than the kernel radius.
inline int Reflect(int i, int n) {
  int k = i < 0 ? -i : i >= n ? 2 * n - 2 - i : i;
  return std::min(std::max(k, 0), n - 1);
}

// Reads `source` and writes `target`; passing the same plane for both gives
// the in-place form whose result depends on the order.
inline void Convolve(const BYTE* source, BYTE* target, int width, int height, const short* kernel, int size,
                     int divisor, bool inverted) {
  if (divisor == 0) divisor = 1;
  const int e = (size - 1) / 2;
  const int stride = Stride24(width);
  auto pixel = [&](int x, int r) {
    std::uint32_t sum[3] = {0, 0, 0};  // 32-bit, wrapping
    for (int i = 0; i < size; ++i)
      for (int j = 0; j < size; ++j)
        for (int c = 0; c < 3; ++c) {
          const BYTE b = source[Reflect(r + i - e, height) * stride + 3 * Reflect(x + j - e, width) + c];
          sum[c] += std::uint32_t(kernel[i * size + j] * int(b));
        }
    for (int c = 0; c < 3; ++c) {
      long long v = (long long)std::int32_t(sum[c]) / divisor;
      if (inverted) v = 255 - v;
      target[r * stride + 3 * x + c] = BYTE(std::min(std::max(v, 0LL), 255LL));
    }
  };
  struct Range {
    int begin, end;
  };
  const Range inner{e, height - e}, top{height - e, height}, bottom{0, e};
  const Range middle{e, width - e}, right{width - e, width}, left{0, e};
  const Range passes[9][2] = {{inner, middle}, {top, right},    {inner, right},  {top, middle}, {bottom, left},
                              {inner, left},   {bottom, middle}, {bottom, right}, {top, left}};
  for (const auto& pass : passes)
    for (int r = std::max(pass[0].begin, 0); r < std::min(pass[0].end, height); ++r)
      for (int x = std::max(pass[1].begin, 0); x < std::min(pass[1].end, width); ++x) pixel(x, r);
}


// The blur kernel of a level 1..5: side 2L + 1, each weight the integer
// nearest to 8 minus the cell's distance from the centre.
inline std::vector<short> BlurKernel(int level) {
  const int size = 2 * level + 1;
  std::vector<short> kernel(size_t(size) * size);
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) {
      const int squared = (i - level) * (i - level) + (j - level) * (j - level);
      kernel[size_t(i) * size + j] = short(std::lround(8.0 - std::sqrt(double(squared))));
    }
  return kernel;
}

}  // namespace reference
