// Small helpers over the 24-bit plane layout shared by the engine's
// operations (layout in engine/pmimage.h).
#pragma once

#include <cstddef>

#include "platform/core/wintypes.h"

// Bytes of one row that carry pixels; the rest of the stride is padding.
constexpr int PixelRowBytes(int width) { return width * 3; }

inline BYTE* PlaneRow(BYTE* plane, int width, int row) { return plane + std::size_t(row) * Stride24(width); }
inline const BYTE* PlaneRow(const BYTE* plane, int width, int row) {
  return plane + std::size_t(row) * Stride24(width);
}

// Sets every pixel to one colour (stored order blue, green, red); the
// padding keeps its value.
inline void FillPixels(BYTE* plane, int width, int height, BYTE blue, BYTE green, BYTE red) {
  for (int r = 0; r < height; ++r) {
    BYTE* p = PlaneRow(plane, width, r);
    for (int x = 0; x < width; ++x, p += 3) {
      p[0] = blue;
      p[1] = green;
      p[2] = red;
    }
  }
}
