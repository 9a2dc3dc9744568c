/*
 * Keeps a raster context's pixels in one row-major COLORREF vector. CRasterDC reaches them only
 * through ReadSpan and WriteSpan, which copy count pixels from (x, y). Callers must keep each span
 * inside the surface.
 */
#include "tests/support/bitmap_dc.h"

#include <algorithm>
#include <cstddef>

// A zero or negative side makes both sides 0, so 5 by 0 gives an empty 0 by 0 surface.
CBitmapDC::CBitmapDC(int width, int height, COLORREF fill)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

std::unique_ptr<CDC> CBitmapDC::CreateCompatibleMemoryDC(int width, int height) {
  return std::make_unique<CBitmapDC>(width, height);
}

void CBitmapDC::ReadSpan(int x, int y, int count, COLORREF* out) const {
  const auto* row = pixels_.data() + std::size_t(y) * std::size_t(width_) + std::size_t(x);
  std::copy(row, row + count, out);
}

void CBitmapDC::WriteSpan(int x, int y, int count, const COLORREF* colors) {
  std::copy(colors, colors + count, pixels_.data() + std::size_t(y) * std::size_t(width_) + std::size_t(x));
}
