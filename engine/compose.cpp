// Composition of the base and over planes through the mask, and the
// builders that write the mask plane.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/pixelmap.h"
#include "engine/planes.h"
#include "engine/pmimage.h"
#include "platform/core/memory.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"

namespace {
// base * (255 - m) + over * m, divided by 255 and truncated. The sum is at
// most 65025, where (t + 1 + (t >> 8)) >> 8 equals t / 255 exactly; the
// shift form lets the compiler keep the row in 16-bit vector lanes.
void ComposeRow(const BYTE* __restrict base, const BYTE* __restrict over, const BYTE* __restrict mask,
                BYTE* __restrict out, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint16_t m = mask[i];
    const std::uint16_t t = std::uint16_t(base[i] * (255 - m) + over[i] * m);
    out[i] = BYTE((t + 1 + (t >> 8)) >> 8);
  }
}

// Writes one grey value into the three bytes of every pixel of a row.
void FillRowGrey(BYTE* row, int width, BYTE value) { std::memset(row, value, std::size_t(PixelRowBytes(width))); }

// The linear ramp from value1 at s to value2 at e, flat beyond both ends.
BYTE RampValue(int t, int s, int e, double slope, BYTE value1, BYTE value2) {
  if (s < e) {
    if (t < s) return value1;
    if (t > e) return value2;
  } else {
    if (t < e) return value2;
    if (t > s) return value1;
  }
  // Between the ends the value stays within value1..value2 up to rounding,
  // so the truncation yields a byte.
  return BYTE(int((double(t) - double(s)) * slope + value1));
}

double RampSlope(int s, int e, BYTE value1, BYTE value2) {
  return double(int(value2) - int(value1)) / (double(e) - double(s));
}

// The radial ramp around (cx, cy) reaching value2 at the distance of (x, y);
// (cx, cy) and (x, y) differ. Writes the pixel bytes of the plane.
void WriteRadialRamp(BYTE* plane, int width, int height, int cx, int cy, int x, int y, BYTE value1, BYTE value2) {
  const std::int64_t rx = std::int64_t(cx) - x;
  const std::int64_t ry = std::int64_t(cy) - y;
  const double radius = std::sqrt(double(rx * rx + ry * ry));
  const double k = double(int(value2) - int(value1)) / radius;
  for (int r = 0; r < height; ++r) {
    BYTE* p = PlaneRow(plane, width, r);
    const std::int64_t dr = std::int64_t(r) - cy;
    for (int c = 0; c < width; ++c, p += 3) {
      const std::int64_t dc = std::int64_t(c) - cx;
      const double d = std::sqrt(double(dr * dr + dc * dc));
      double v = d * k + value1;
      if (value1 < value2)
        v = std::clamp(v, double(value1), double(value2));
      else if (value1 > value2)
        v = std::clamp(v, double(value2), double(value1));
      else
        v = value1;
      p[0] = p[1] = p[2] = BYTE(int(v));
    }
  }
}

// Sets to 0 the pixels of the plane that the region contains; the region
// is in top-down image pixels.
void ClearRegionPixels(BYTE* plane, int width, int height, const CRgn& region) {
  CRect box;
  if (!box.IntersectRect(region.GetRgnBox(), CRect(0, 0, width, height))) return;
  for (int i = box.top; i < box.bottom; ++i) {
    BYTE* row = PlaneRow(plane, width, height - 1 - i);
    for (int j = box.left; j < box.right; ++j)
      if (region.PtInRegion(j, i)) std::memset(row + 3 * j, 0, 3);
  }
}
}  // namespace

void CPmImage::Compose() {
  if (!pixels) pixels = NewPlane();
  const int count = PixelRowBytes(width);
  // One pass, each row's progress tick before its work; the padding of the
  // current plane is never written. Each row reads only the three input
  // planes' rows, so the rows run on every core.
  RunRows(
      0, height,
      [&](int first, int last, const RowHook& beforeRow) {
        for (int r = first; r < last; ++r) {
          beforeRow(r);
          ComposeRow(PlaneRow(basePixels, width, r), PlaneRow(overPixels, width, r),
                     PlaneRow(maskPixels, width, r), PlaneRow(pixels, width, r), count);
        }
      },
      [](int) { ProgressTick(); });
}

void CPmImage::FillMask(BYTE value) {
  FreeMask();
  maskPixels = NewPlane();
  for (int r = 0; r < height; ++r) FillRowGrey(PlaneRow(maskPixels, width, r), width, value);
  maskChanged = 1;
}

void CPmImage::SetMaskGradientVertical(int startRow, int endRow, BYTE value1, BYTE value2) {
  if (startRow == endRow) return;
  FreeMask();
  maskPixels = NewPlane();
  const double slope = RampSlope(startRow, endRow, value1, value2);
  for (int r = 0; r < height; ++r)
    FillRowGrey(PlaneRow(maskPixels, width, r), width, RampValue(r, startRow, endRow, slope, value1, value2));
  maskChanged = 1;
}

void CPmImage::SetMaskGradientHorizontal(int startColumn, int endColumn, BYTE value1, BYTE value2) {
  if (startColumn == endColumn) return;
  FreeMask();
  maskPixels = NewPlane();
  const double slope = RampSlope(startColumn, endColumn, value1, value2);
  for (int r = 0; r < height; ++r) {
    BYTE* p = PlaneRow(maskPixels, width, r);
    for (int c = 0; c < width; ++c, p += 3)
      p[0] = p[1] = p[2] = RampValue(c, startColumn, endColumn, slope, value1, value2);
  }
  maskChanged = 1;
}

void CPmImage::SetMaskGradientLine(int x1, int y1, int x2, int y2, BYTE value1, BYTE value2) {
  if (x1 == x2) {
    if (y1 != y2) SetMaskGradientVertical(y1, y2, value1, value2);
    return;
  }
  if (y1 == y2) {
    SetMaskGradientHorizontal(x1, x2, value1, value2);
    return;
  }
  // Point 1 carries the smaller value.
  if (value1 > value2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    std::swap(value1, value2);
  }
  FreeMask();
  maskPixels = NewPlane();

  // s: slope (rows per column) of the perpendiculars to the segment; c1, c2:
  // the rows where the perpendiculars through point 1 and point 2 cross
  // column 0.
  const double s = -((double(x2) - double(x1)) / (double(y2) - double(y1)));
  const double c1 = y1 - x1 * s;
  const double c2 = y2 - x2 * s;
  // Value change per pixel of distance along the segment.
  double k = (int(value2) - int(value1)) / (std::sin(3.14159265358979 * 0.5 - std::atan(s)) * (c1 - c2));
  if (k < 0) k = -k;

  for (int r = 0; r < height; ++r) {
    const double Y = r;
    BYTE* p = PlaneRow(maskPixels, width, r);
    for (int c = 0; c < width; ++c, p += 3) {
      const double X = c;
      const double L1 = X * s + c1;
      const double L2 = X * s + c2;
      BYTE value;
      if (c1 < c2 ? Y <= L1 : Y >= L1) {
        value = value1;
      } else if (c1 < c2 ? L2 <= Y : L2 >= Y) {
        value = value2;
      } else {
        // Signed distance from the perpendicular through point 1.
        const double d1 = Y - L1;
        const double d2 = X - (Y - c1) / s;
        const double dist = d2 * d1 / std::sqrt(d2 * d2 + d1 * d1);
        double v = s < 0 ? value1 + dist * k : value1 - dist * k;
        if (v > value2) v = value2;
        if (v < value1) v = value1;
        value = BYTE(int(v));
      }
      p[0] = p[1] = p[2] = value;
    }
  }
  maskChanged = 1;
}

void CPmImage::SetMaskGradientRadial(int cx, int cy, int x, int y, BYTE value1, BYTE value2) {
  if (cx == x && cy == y) return;
  FreeMask();
  maskPixels = NewPlane();
  WriteRadialRamp(maskPixels, width, height, cx, cy, x, y, value1, value2);
  maskChanged = 1;
}

void CPmImage::AddMaskGradientRadial(int cx, int cy, int x, int y, BYTE value1, BYTE value2) {
  if (!maskPixels) {
    SetMaskGradientRadial(cx, cy, x, y, value1, value2);
    return;
  }
  if (cx == x && cy == y) return;
  // The ramp's plane has zero padding, so the minimum zeroes the mask's.
  BYTE* ramp = NewPlane();
  WriteRadialRamp(ramp, width, height, cx, cy, x, y, value1, value2);
  const std::size_t size = PlaneSize();
  for (std::size_t i = 0; i < size; ++i) maskPixels[i] = std::min(maskPixels[i], ramp[i]);
  ReleasePlane(ramp);
  maskChanged = 1;
}

void CPmImage::SetMaskRegion(CRgn* region) {
  FreeMask();
  maskPixels = NewPlane();
  std::memset(maskPixels, 255, PlaneSize());
  ClearRegionPixels(maskPixels, width, height, *region);
  maskChanged = 1;
}

void CPmImage::AddMaskRegion(CRgn* region) {
  if (!maskPixels) {
    SetMaskRegion(region);
    return;
  }
  // The minimum with a plane of 255 outside the region and 0 inside it keeps
  // every byte outside (padding included) and zeroes the region's pixels.
  ClearRegionPixels(maskPixels, width, height, *region);
  maskChanged = 1;
}

void CPmImage::InvertMask() {
  if (!maskPixels) return;
  const int count = PixelRowBytes(width);
  ForEachRowOnAllCores(height, RowSteps::kNone, [&](int r) {
    BYTE* p = PlaneRow(maskPixels, width, r);
    for (int i = 0; i < count; ++i) p[i] = BYTE(255 - p[i]);
  });
  maskChanged = 1;
}
