// The circular mosaic laid the straightforward way: tile after tile, each
// averaged and written at once, square tiles first, then round ones. The
// method finds the colours first and writes row by row; this is what its
// bytes must equal.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/wintypes.h"

namespace reference {

inline void LayCircleMosaic(const BYTE* source, BYTE* target, int width, int height, int stride, int radius,
                            int squareness, int squareStart, int roundStart) {
  if (radius < 1) return;
  const int r = radius;
  const int pitch = 2 * r;
  const long long limit = (long long)(r + squareness) * (r + squareness);
  auto inDisc = [&](int dx, int dy) { return (long long)dx * dx + (long long)dy * dy < limit; };
  auto average = [&](int cx, int cy, bool disc, BYTE colour[3]) {
    long long sum[3] = {0, 0, 0}, count = 0;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        const int x = cx + dx, y = cy + dy;
        if (x < 0 || x >= width || y < 0 || y >= height || (disc && !inDisc(dx, dy))) continue;
        for (int c = 0; c < 3; ++c) sum[c] += source[std::size_t(y) * stride + std::size_t(x) * 3 + c];
        ++count;
      }
    if (count == 0) return false;
    for (int c = 0; c < 3; ++c) colour[c] = BYTE(int(double(sum[c]) / double(count)));
    return true;
  };
  auto fill = [&](int cx, int cy, bool disc, const BYTE colour[3]) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        const int x = cx + dx, y = cy + dy;
        if (x < 0 || x >= width || y < 0 || y >= height || (disc && !inDisc(dx, dy))) continue;
        std::copy(colour, colour + 3, target + std::size_t(y) * stride + std::size_t(x) * 3);
      }
  };
  for (int y = squareStart; y < height + pitch; y += pitch)
    for (int x = r * ((y / pitch) % 2 - 1); x < width + pitch; x += pitch) {
      BYTE colour[3] = {0, 0, 0};
      if (!average(x, y, true, colour)) average(x, y, false, colour);
      fill(x, y, false, colour);
    }
  for (int y = roundStart; y < height + pitch; y += pitch)
    for (int x = r * ((y / pitch) % 2); x < width + pitch; x += pitch) {
      BYTE colour[3];
      if (average(x, y, true, colour)) fill(x, y, true, colour);
    }
}

}  // namespace reference
