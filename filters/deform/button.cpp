#include "filters/deform/button.h"

#include <cstring>

#include "engine/pmimage.h"
#include "engine/truncate.h"

namespace button {
namespace {

// Corner squares: the pixel goes to the band across the square when its
// distance along the first edge is at least its distance from the second
// edge and not 0 (the quotient a / b >= 1, 0 / 0 counting as below 1).
bool Across(int along, int from) { return along >= from && along >= 1; }

int OffsetOf(Side side, int sideOffset, int verticalOffset) {
  switch (side) {
    case Side::kLeft:
      return sideOffset;
    case Side::kRight:
      return -sideOffset;
    case Side::kTop:
      return verticalOffset;
    case Side::kBottom:
      return -verticalOffset;
    case Side::kNone:
      break;
  }
  return 0;
}

void AddToPixel(const BYTE* in, BYTE* out, int offset) {
  out[0] = OffsetByte(in[0], offset);
  out[1] = OffsetByte(in[1], offset);
  out[2] = OffsetByte(in[2], offset);
}

}  // namespace

Side SideOf(int x, int y, int width, int height, int band) {
  const int a = band;
  const int xr = width - 1 - x;
  const int yt = height - 1 - y;
  if (x < a && y < a) return Across(x, y) ? Side::kBottom : Side::kLeft;
  if (xr < a && yt < a) return Across(xr, yt) ? Side::kTop : Side::kRight;
  if (x < a && yt < a) return Across(x, yt) ? Side::kTop : Side::kLeft;
  if (xr < a && y < a) return Across(xr, y) ? Side::kBottom : Side::kRight;
  if (x < a) return Side::kLeft;
  if (yt < a) return Side::kTop;
  if (y < a) return Side::kBottom;
  if (xr < a) return Side::kRight;
  return Side::kNone;
}

void ApplyButtonRows(PixelRows<const BYTE> source, PixelRows<BYTE> target, bool bottomUp, int band, int sideOffset,
                     int verticalOffset, RowSteps steps) {
  const int width = target.width;
  const int height = target.height;
  ForEachRowOnAllCores(height, steps, [&](int i) {
    const int y = bottomUp ? i : height - 1 - i;
    const BYTE* in = source.Row(i);
    BYTE* out = target.Row(i);
    // Only the columns of the left and right bands need the whole rule;
    // between them the row is in the top band, the bottom band or neither.
    // A band below 0 has no columns (every pixel is inside), so it is
    // limited to 0 before it takes part in any column arithmetic.
    const int edge = band <= 0 ? 0 : band < width ? band : width;
    const int middleEnd = width - edge > edge ? width - edge : edge;
    for (int x = 0; x < edge; ++x)
      AddToPixel(in + 3 * x, out + 3 * x, OffsetOf(SideOf(x, y, width, height, band), sideOffset, verticalOffset));
    for (int x = middleEnd; x < width; ++x)
      AddToPixel(in + 3 * x, out + 3 * x, OffsetOf(SideOf(x, y, width, height, band), sideOffset, verticalOffset));
    if (middleEnd <= edge) return;
    const Side middle = SideOf(edge, y, width, height, band);
    const int offset = OffsetOf(middle, sideOffset, verticalOffset);
    if (middle == Side::kNone) {
      if (out != in) std::memcpy(out + 3 * edge, in + 3 * edge, 3 * std::size_t(middleEnd - edge));
      return;
    }
    for (int k = 3 * edge; k < 3 * middleEnd; ++k) out[k] = OffsetByte(in[k], offset);
  });
}

void ApplyButtonToImage(CPmImage& image, int band, int sideOffset, int verticalOffset) {
  const PlaneView current = image.EnsurePlane(image.pixels);
  ApplyButtonRows(image.View(image.basePixels), current, true, band, sideOffset, verticalOffset, RowSteps::kEach);
}

void PreviewButton(BYTE* buffer, int width, int height, int band, int sideOffset, int verticalOffset) {
  const BufferView view(buffer, width, height);
  ApplyButtonRows(view, view, false, band, sideOffset, verticalOffset, RowSteps::kNone);
}

}  // namespace button
