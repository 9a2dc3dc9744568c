// The colour filters: one common hue, and a colour laid over a fixed pixel
// pattern (stripes and three densities). Pattern parity counts stored rows,
// so the bottom row of the picture is row 0.
#include <cstring>

#include "engine/planes.h"
#include "engine/pmimage.h"
#include "filters/tone/tonepixel.h"
#include "platform/core/rowrunner.h"

namespace {
using PatternFn = bool (*)(int x, int r);

// Pixels in the pattern take the colour, the others copy the base pixel;
// rows on the row runner's threads, one row step per row.
void PaintPattern(const BYTE* base, BYTE* current, int width, int height, COLORREF color, PatternFn inPattern) {
  const BYTE bgr[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
  RunRows(
      0, height,
      [&](int first, int last, const RowHook& beforeRow) {
        for (int r = first; r < last; ++r) {
          beforeRow(r);
          const BYTE* in = PlaneRow(base, width, r);
          BYTE* out = PlaneRow(current, width, r);
          for (int x = 0; x < width; ++x) std::memcpy(out + 3 * x, inPattern(x, r) ? bgr : in + 3 * x, 3);
        }
      },
      [](int) { RowStep(); });
}

bool Odd(int v) { return (v & 1) != 0; }
}  // namespace

void CPmImage::ApplySingleHue(int hue) {
  if (!pixels) pixels = NewPlane();
  tone::MapPlane(basePixels, pixels, width, height, true, tone::SingleHuePixel(hue));
}

void CPmImage::ApplyStripesHorizontal(COLORREF color) {
  if (!pixels) pixels = NewPlane();
  PaintPattern(basePixels, pixels, width, height, color, [](int, int r) { return Odd(r); });
}

void CPmImage::ApplyStripesVertical(COLORREF color) {
  if (!pixels) pixels = NewPlane();
  PaintPattern(basePixels, pixels, width, height, color, [](int x, int) { return Odd(x); });
}

void CPmImage::ApplyDensityHigh(COLORREF color) {
  if (!pixels) pixels = NewPlane();
  PaintPattern(basePixels, pixels, width, height, color, [](int x, int r) { return Odd(x) || Odd(r); });
}

void CPmImage::ApplyDensityMedium(COLORREF color) {
  if (!pixels) pixels = NewPlane();
  PaintPattern(basePixels, pixels, width, height, color, [](int x, int r) { return !Odd(x + r); });
}

void CPmImage::ApplyDensityLow(COLORREF color) {
  if (!pixels) pixels = NewPlane();
  PaintPattern(basePixels, pixels, width, height, color, [](int x, int r) { return Odd(x) && Odd(r); });
}
