/*
 * Implements the metal look. A 256-entry transfer table is built from the amount, an optional pass
 * turns each pixel grey in place, and a map sends every byte through the table. PreviewMetal
 * chains these steps on a copy of a tightly packed three-byte-per-pixel buffer.
 */
#include "filters/art/metal.h"

#include <cstdlib>
#include <vector>

#include "platform/core/progress.h"

MetalTable MetalTransfer(int amount) {
  MetalTable table;
  // v % 73 - 36 folds the levels into a triangle. For v = 36 the entry is 255; for v = 0 with
  // amount 70 it is 255 - 252 = 3. Amounts up to 70 keep every entry at 3 or above.
  for (int v = 0; v < 256; ++v) table[std::size_t(v)] = BYTE(255 - (std::abs(v % 73 - 36) * amount) / 10);
  return table;
}

BYTE MetalGrey(const BYTE* p) {
  // The three weights sum to 1.0, so g stays within 0..255 for byte inputs; the two checks only
  // clamp.
  const double g = (p[0] * 0.11 + p[1] * 0.59) + p[2] * 0.30;
  if (g > 255) return 255;
  if (!(g >= 0)) return 0;
  return BYTE(int(g));
}

void MetalGreyPass(BYTE* rows, int width, int height, std::size_t stride, bool rowSteps) {
  for (int y = 0; y < height; ++y) {
    if (rowSteps) RowStep();
    BYTE* p = rows + std::size_t(y) * stride;
    for (int x = 0; x < width; ++x, p += 3) p[0] = p[1] = p[2] = MetalGrey(p);
  }
}

void MetalMap(const BYTE* in, BYTE* out, int width, int height, std::size_t stride, int amount, bool rowSteps) {
  const MetalTable t = MetalTransfer(amount);
  for (int y = 0; y < height; ++y) {
    if (rowSteps) RowStep();
    const BYTE* s = in + std::size_t(y) * stride;
    BYTE* d = out + std::size_t(y) * stride;
    for (int k = 0; k < 3 * width; ++k) d[k] = t[s[k]];
  }
}

void PreviewMetal(const BYTE* in, BYTE* out, int width, int height, int amount, bool grey) {
  if (width <= 0 || height <= 0) return;
  const std::size_t stride = std::size_t(width) * 3;
  // Works on a copy, so the grey pass never writes into in.
  std::vector<BYTE> work(in, in + stride * std::size_t(height));
  if (grey) MetalGreyPass(work.data(), width, height, stride, false);
  MetalMap(work.data(), out, width, height, stride, amount, false);
}
