// A photo-like picture for the tests and benchmarks that need one: smooth
// shading with a little grain, so that it compresses as a camera's picture
// does.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Calls put(x, y, blue, green, red) for every pixel, row by row.
template <class Put>
void PaintPhoto(int width, int height, const Put& put) {
  std::uint32_t seed = 12345;
  auto limit = [](int c) { return std::uint8_t(std::clamp(c, 0, 255)); };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int grain = int(seed >> 28) - 8;
      const double u = double(x) / width, v = double(y) / height;
      const int r = int(128 + 100 * std::sin(6.0 * u + 2.0 * v)) + grain;
      const int g = int(128 + 90 * std::cos(4.0 * v - 3.0 * u)) + grain;
      const int b = int(128 + 80 * std::sin(9.0 * u * v + 1.0)) + grain;
      put(x, y, limit(b), limit(g), limit(r));
    }
}
