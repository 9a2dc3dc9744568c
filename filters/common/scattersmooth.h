// The spray-and-smooth pipeline that the soft glow shares with the looks
// built the same way (haze, dull, pearl): the picture scattered by the
// uniform spray and smoothed six times with the 11 x 11 level-5 kernel.
// The looks differ only in their last per-pixel step.
#pragma once

#include "platform/core/wintypes.h"

class CPmImage;

// On the image: Backup, the uniform spray of `radius` from the base plane
// into the current plane, its copy smoothed six times in place on the over
// plane and copied back, FreeOver. The base plane (the picture before)
// stays for the last step. False, with no base plane left, when the image
// has no current plane.
bool ScatterAndSmoothImage(CPmImage& image, int radius);

// On a region's buffer (rows top-down, packed): out gets the scatter of in
// smoothed six times over the pixels at least 5 from every edge (only for
// regions over 10 pixels on both sides), each pass reading only the
// previous one; the 5-pixel frame keeps the region's pixels.
void PreviewScatterAndSmooth(const BYTE* in, BYTE* out, int width, int height, int radius);
