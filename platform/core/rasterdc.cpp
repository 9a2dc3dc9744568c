#include "platform/core/rasterdc.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

namespace {
constexpr COLORREF kColorBits = 0x00FFFFFF;

// The half-open range [lo, hi) of start .. start + length - 1 that lies in
// 0 .. limit - 1; 64-bit so that no sum can overflow.
struct Span {
  long long lo;
  long long hi;
  bool Empty() const { return hi <= lo; }
};

Span Clip(long long start, long long length, long long limit) {
  return {std::max(start, 0LL), std::min(start + length, limit)};
}
}  // namespace

void CRasterDC::FillSolidRect(const CRect& rect, COLORREF color) {
  const CSize size = SurfaceSize();
  const Span xs = Clip(rect.left, (long long)rect.right - rect.left, size.cx);
  const Span ys = Clip(rect.top, (long long)rect.bottom - rect.top, size.cy);
  if (xs.Empty() || ys.Empty()) return;
  const std::vector<COLORREF> row(std::size_t(xs.hi - xs.lo), color & kColorBits);
  for (long long y = ys.lo; y < ys.hi; ++y) WriteSpan(int(xs.lo), int(y), int(row.size()), row.data());
}

void CRasterDC::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                              int srcHeight, const void* bits, const BITMAPINFOHEADER& header) {
  if (!bits || header.biBitCount != 24 || header.biCompression != BI_RGB || header.biWidth <= 0 || header.biHeight <= 0)
    return;
  if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return;
  const CSize size = SurfaceSize();
  const Span xs = Clip(xDest, destWidth, size.cx);
  const Span ys = Clip(yDest, destHeight, size.cy);
  if (xs.Empty() || ys.Empty()) return;

  // Source column of every visible destination column. The mapping never
  // decreases, so the columns that hit the DIB form one run.
  std::vector<long long> columns;
  columns.reserve(std::size_t(xs.hi - xs.lo));
  long long first = -1;
  long long last = -1;
  for (long long x = xs.lo; x < xs.hi; ++x) {
    const long long sx = xSrc + (x - xDest) * srcWidth / destWidth;
    if (sx >= 0 && sx < header.biWidth) {
      if (first < 0) first = x;
      last = x;
    }
    columns.push_back(sx);
  }
  if (first < 0) return;

  const auto* base = static_cast<const BYTE*>(bits);
  const long long stride = Stride24(header.biWidth);
  std::vector<COLORREF> row(std::size_t(last - first + 1));
  for (long long y = ys.lo; y < ys.hi; ++y) {
    const long long stored = (long long)ySrc + srcHeight - 1 - (y - yDest) * srcHeight / destHeight;
    if (stored < 0 || stored >= header.biHeight) continue;
    const BYTE* line = base + stored * stride;
    for (long long x = first; x <= last; ++x) {
      const BYTE* p = line + columns[std::size_t(x - xs.lo)] * 3;
      row[std::size_t(x - first)] = RGB(p[2], p[1], p[0]);
    }
    WriteSpan(int(first), int(y), int(row.size()), row.data());
  }
}

void CRasterDC::SetDIBitsToDevice(int xDest, int yDest, int width, int height, const void* bits,
                                  const BITMAPINFOHEADER& header) {
  StretchDIBits(xDest, yDest, width, height, 0, 0, width, height, bits, header);
}

void CRasterDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc) {
  if (!src || width <= 0 || height <= 0) return;
  const CSize size = SurfaceSize();
  Span xs = Clip(x, width, size.cx);
  Span ys = Clip(y, height, size.cy);
  if (xs.Empty() || ys.Empty()) return;
  const long long dx = (long long)xSrc - x;  // source column minus destination column
  const long long dy = (long long)ySrc - y;
  auto* raster = dynamic_cast<CRasterDC*>(src);
  if (!raster) {
    // A context of another kind: pixel by pixel; the points outside its
    // surface read as invalid and leave the destination as it was.
    for (long long row = ys.lo; row < ys.hi; ++row)
      for (long long col = xs.lo; col < xs.hi; ++col) {
        const COLORREF c = src->GetPixel(int(col + dx), int(row + dy));
        if (c != CLR_INVALID) SetPixelV(int(col), int(row), c);
      }
    return;
  }
  const CSize srcSize = raster->SurfaceSize();
  xs = {std::max(xs.lo, -dx), std::min(xs.hi, srcSize.cx - dx)};
  ys = {std::max(ys.lo, -dy), std::min(ys.hi, srcSize.cy - dy)};
  if (xs.Empty() || ys.Empty()) return;

  // Read the whole block before writing, so that a blit within one
  // surface copies the original pixels.
  const std::size_t w = std::size_t(xs.hi - xs.lo);
  std::vector<COLORREF> block(w * std::size_t(ys.hi - ys.lo));
  for (long long row = ys.lo; row < ys.hi; ++row)
    raster->ReadSpan(int(xs.lo + dx), int(row + dy), int(w), &block[std::size_t(row - ys.lo) * w]);
  for (long long row = ys.lo; row < ys.hi; ++row)
    WriteSpan(int(xs.lo), int(row), int(w), &block[std::size_t(row - ys.lo) * w]);
}

COLORREF CRasterDC::GetPixel(int x, int y) const {
  const CSize size = SurfaceSize();
  if (x < 0 || y < 0 || x >= size.cx || y >= size.cy) return CLR_INVALID;
  COLORREF c = 0;
  ReadSpan(x, y, 1, &c);
  return c;
}

void CRasterDC::SetPixelV(int x, int y, COLORREF color) {
  const CSize size = SurfaceSize();
  if (x < 0 || y < 0 || x >= size.cx || y >= size.cy) return;
  const COLORREF c = color & kColorBits;
  WriteSpan(x, y, 1, &c);
}

// ---- pen and lines --------------------------------------------------------------

COLORREF CRasterDC::SelectPenColor(COLORREF color) {
  const COLORREF previous = penColor_;
  penColor_ = color & kColorBits;
  return previous;
}

CPoint CRasterDC::MoveTo(int x, int y) {
  const CPoint previous = position_;
  position_ = {x, y};
  return previous;
}

void CRasterDC::LineTo(int x, int y) {
  const CPoint from = position_;
  position_ = {x, y};
  const long long dx = (long long)x - from.x;
  const long long dy = (long long)y - from.y;
  if (dx == 0 && dy == 0) return;
  if (dx == 0 || dy == 0) {
    // The span from the start towards the end point, which it leaves out.
    const long long lo = dx + dy > 0 ? 0 : dx + dy + 1;
    const long long hi = dx + dy > 0 ? dx + dy - 1 : 0;
    const CSize size = SurfaceSize();
    if (dy == 0) {
      if (from.y < 0 || from.y >= size.cy) return;
      const Span xs = Clip(from.x + lo, hi - lo + 1, size.cx);
      if (xs.Empty()) return;
      const std::vector<COLORREF> row(std::size_t(xs.hi - xs.lo), penColor_);
      WriteSpan(int(xs.lo), from.y, int(row.size()), row.data());
    } else {
      if (from.x < 0 || from.x >= size.cx) return;
      const Span ys = Clip(from.y + lo, hi - lo + 1, size.cy);
      for (long long row = ys.lo; row < ys.hi; ++row) WriteSpan(from.x, int(row), 1, &penColor_);
    }
    return;
  }
  // Slanted: one pixel per step along the longer axis; the other coordinate
  // is the exact one rounded to the nearest pixel.
  const long long steps = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  auto nearest = [steps](long long start, long long delta, long long i) {
    const long long twice = 2 * i * delta + steps;  // (i * delta / steps + 1/2) * 2 * steps
    const long long q = twice / (2 * steps);
    return start + (twice % (2 * steps) < 0 ? q - 1 : q);  // floor
  };
  for (long long i = 0; i < steps; ++i) {
    const long long px = nearest(from.x, dx, i);
    const long long py = nearest(from.y, dy, i);
    if (px >= INT_MIN && px <= INT_MAX && py >= INT_MIN && py <= INT_MAX) SetPixelV(int(px), int(py), penColor_);
  }
}
