// The button: bands along the four edges brightened or darkened so that
// the picture looks like a raised push button. The left band gains the
// side offset and the right band loses it; the top band gains the vertical
// offset and the bottom band loses it; the corner squares are split along
// their diagonals.
#pragma once

#include "engine/pixelmap.h"
#include "engine/planes.h"

class CPmImage;

namespace button {

enum class Side { kNone, kLeft, kRight, kTop, kBottom };

// The band of the pixel in column x and row y counted from the bottom of a
// width x height picture with bands band pixels wide (kNone inside). Each
// corner pixel itself belongs to its side band; along a corner's diagonal
// the bottom corners go to the bottom band, the top corners to the top band.
Side SideOf(int x, int y, int width, int height, int band);

// Every pixel of source plus its band's offset (16-bit sums, limited to
// 0..255) into target (the same rows, or rows of the same size). bottomUp:
// row 0 of the rows is the bottom row on screen (a stored plane); otherwise
// the top row (a preview buffer).
void ApplyButtonRows(PixelRows<const BYTE> source, PixelRows<BYTE> target, bool bottomUp, int band, int sideOffset,
                     int verticalOffset, RowSteps steps);

// The image method's work: base plane into the current plane (made
// zero-filled when absent), one row step per row.
void ApplyButtonToImage(CPmImage& image, int band, int sideOffset, int verticalOffset);

// The preview on a buffer of width x height pixels, rows from the top, in place.
void PreviewButton(BYTE* buffer, int width, int height, int band, int sideOffset, int verticalOffset);

}  // namespace button
