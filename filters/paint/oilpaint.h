// Oil paint: every pixel takes the colour that dominates the square window
// of (2r + 1) x (2r + 1) pixels around it. The window's pixels are sorted
// into brightness classes (level = (int)(0.59 G + 0.30 R + 0.11 B), class =
// level / step); the most frequent class wins, and the pixel takes the
// colour of that class's first pixel in the window's order (rows from
// y - r to y + r, each from x - r to x + r). Among classes of equal
// frequency the one met first wins. When every class occurs once the pixel
// keeps its own colour.
//
// A window position outside the picture is reflected through the centre
// pixel, each axis on its own (row y + d becomes y - d); on a picture
// smaller than the window the reflection can still fall outside, and is
// then held at the nearest edge row or column.
//
// The same routine serves the command (stored rows, bottom-up, so the
// first window pixel is the lower-left one on screen) and the preview
// (buffer rows, top-down: the upper-left one).
#pragma once

#include <functional>

#include "engine/planes.h"

// Writes every pixel of out from in (same size). The work runs in the five
// passes of the command (interior; bottom rows; top rows; left columns;
// right columns) with rowStep before each row of each pass, 3 x height
// steps on a picture at least 2r + 2 each way. radius or step below 1
// writes nothing.
void OilPaint(PixelRows<const BYTE> in, PixelRows<BYTE> out, int radius, int step,
              const std::function<void()>& rowStep = {});

// The spray dialog's preview of oil paint on a preview buffer (rows
// top-down, packed): out receives the look of in.
void PreviewOilPainting(const BYTE* in, BYTE* out, int width, int height, int radius, int step);

// Registers the preview with the spray dialog's mode of oil paint.
void RegisterOilPaintPreview();
