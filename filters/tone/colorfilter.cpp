// The colour filters: one common hue, and a colour laid over a fixed pixel
// pattern (stripes and three densities). Pattern parity counts stored rows,
// so the bottom row of the picture is row 0.
#include <cstring>

#include "engine/pixelmap.h"
#include "engine/pmimage.h"
#include "filters/common/tonepixel.h"

namespace {
using PatternFn = bool (*)(int x, int r);

// Pixels in the pattern take the colour, the others copy the base pixel.
void PaintPattern(ConstPlaneView base, PlaneView current, COLORREF color, PatternFn inPattern) {
  const BYTE bgr[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
  ForEachRowOnAllCores(current.height, RowSteps::kEach, [&](int r) {
    for (int x = 0; x < current.width; ++x)
      std::memcpy(current.Pixel(x, r), inPattern(x, r) ? bgr : base.Pixel(x, r), 3);
  });
}

bool Odd(int v) { return (v & 1) != 0; }
}  // namespace

void CPmImage::ApplySingleHue(int hue) {
  MapPixels(View(basePixels), EnsurePlane(pixels), tone::SingleHuePixel(hue), RowSteps::kEach);
}

void CPmImage::ApplyStripesHorizontal(COLORREF color) {
  PaintPattern(View(basePixels), EnsurePlane(pixels), color, [](int, int r) { return Odd(r); });
}

void CPmImage::ApplyStripesVertical(COLORREF color) {
  PaintPattern(View(basePixels), EnsurePlane(pixels), color, [](int x, int) { return Odd(x); });
}

void CPmImage::ApplyDensityHigh(COLORREF color) {
  PaintPattern(View(basePixels), EnsurePlane(pixels), color, [](int x, int r) { return Odd(x) || Odd(r); });
}

void CPmImage::ApplyDensityMedium(COLORREF color) {
  PaintPattern(View(basePixels), EnsurePlane(pixels), color, [](int x, int r) { return !Odd(x + r); });
}

void CPmImage::ApplyDensityLow(COLORREF color) {
  PaintPattern(View(basePixels), EnsurePlane(pixels), color, [](int x, int r) { return Odd(x) && Odd(r); });
}
