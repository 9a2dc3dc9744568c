#include "platform/core/rasterdc.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/region.h"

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

// ---- pen drawing ----------------------------------------------------------------

CPen CRasterDC::SelectPen(const CPen& pen) { return std::exchange(pen_, pen); }

int CRasterDC::SetROP2(int mode) { return std::exchange(rop_, mode); }

CPoint CRasterDC::MoveTo(int x, int y) { return std::exchange(position_, CPoint(x, y)); }

void CRasterDC::PenRun(int x0, int x1, int y) {
  const CSize size = SurfaceSize();
  if (pen_.style == PS_NULL || y < 0 || y >= size.cy) return;
  const Span xs = {std::max<long long>(x0, 0), std::min<long long>((long long)x1 + 1, size.cx)};
  if (xs.Empty()) return;
  const COLORREF color = pen_.color & kColorBits;
  std::vector<COLORREF> run(std::size_t(xs.hi - xs.lo), color);
  if (rop_ == R2_XORPEN) {
    ReadSpan(int(xs.lo), y, int(run.size()), run.data());
    for (COLORREF& c : run) c ^= color;
  }
  WriteSpan(int(xs.lo), y, int(run.size()), run.data());
}

void CRasterDC::PenPixel(int x, int y) { PenRun(x, x, y); }

// One pixel per step along the longer axis, from the start point up to the
// end point, which is left out. The other coordinate is the exact one
// rounded to the nearest pixel, halves rounding up.
void CRasterDC::LineTo(int x, int y) {
  const CPoint from = std::exchange(position_, CPoint(x, y));
  const long long dx = (long long)x - from.x;
  const long long dy = (long long)y - from.y;
  const long long steps = std::max(std::llabs(dx), std::llabs(dy));
  // floor(start + i * delta / steps + 1/2), in integers.
  auto nearest = [steps](long long start, long long delta, long long i) {
    const long long twice = 2 * i * delta + steps;
    const long long q = twice / (2 * steps);
    return int(start + (twice % (2 * steps) < 0 ? q - 1 : q));
  };
  for (long long i = 0; i < steps; ++i) PenPixel(nearest(from.x, dx, i), nearest(from.y, dy, i));
}

void CRasterDC::Rectangle(int left, int top, int right, int bottom) {
  CRect r(left, top, right, bottom);
  r.NormalizeRect();
  if (r.IsRectEmpty()) return;
  PenRun(r.left, r.right - 1, r.top);
  if (r.bottom - 1 > r.top) PenRun(r.left, r.right - 1, r.bottom - 1);
  const int first = std::max(r.top + 1, 0);
  const int last = std::min(r.bottom - 2, SurfaceSize().cy - 1);
  for (int y = first; y <= last; ++y) {
    PenPixel(r.left, y);
    if (r.right - 1 > r.left) PenPixel(r.right - 1, y);
  }
}

void CRasterDC::Ellipse(int left, int top, int right, int bottom) {
  CRgn region;
  region.CreateEllipticRgn(left, top, right, bottom);
  const CRect box = region.GetRgnBox();
  if (box.IsRectEmpty()) return;

  // The inside pixels of a row form one run around the box's middle column
  // (the ellipse is convex and symmetric); found by bisection on each side.
  struct Run {
    long long lo = 1;
    long long hi = 0;  // empty while hi < lo
  };
  const long long middle = ((long long)box.left + box.right - 1) / 2;
  auto runOf = [&](long long y) {
    Run run;
    if (y < box.top || y >= box.bottom || !region.PtInRegion(int(middle), int(y))) return run;
    long long in = middle, out = (long long)box.left - 1;  // leftmost inside pixel lies in (out, in]
    while (in - out > 1) {
      const long long mid = out + (in - out) / 2;
      (region.PtInRegion(int(mid), int(y)) ? in : out) = mid;
    }
    run.lo = in;
    in = middle, out = box.right;  // rightmost inside pixel lies in [in, out)
    while (out - in > 1) {
      const long long mid = in + (out - in) / 2;
      (region.PtInRegion(int(mid), int(y)) ? in : out) = mid;
    }
    run.hi = in;
    return run;
  };

  // Only the rows on the surface are drawn; each is an outline pixel where a
  // neighbour row's run does not cover it, and at both ends of its run.
  const long long first = std::max<long long>(box.top, 0);
  const long long last = std::min<long long>((long long)box.bottom - 1, (long long)SurfaceSize().cy - 1);
  if (first > last) return;
  Run above = runOf(first - 1);
  Run row = runOf(first);
  for (long long y = first; y <= last; ++y) {
    const Run below = runOf(y + 1);
    if (row.lo <= row.hi) {
      const bool covered = above.lo <= above.hi && below.lo <= below.hi;
      const long long innerLo = covered ? std::max({above.lo, below.lo, row.lo + 1}) : 1;
      const long long innerHi = covered ? std::min({above.hi, below.hi, row.hi - 1}) : 0;
      if (innerLo > innerHi) {
        PenRun(int(row.lo), int(row.hi), int(y));
      } else {
        PenRun(int(row.lo), int(innerLo - 1), int(y));
        PenRun(int(innerHi + 1), int(row.hi), int(y));
      }
    }
    above = row;
    row = below;
  }
}
