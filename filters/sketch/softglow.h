// The soft glow: the picture scattered by the uniform spray, smoothed six
// times with the 11 x 11 level-5 kernel, and each byte replaced by its
// distance from the picture before: flat areas turn black, the changes
// glow.
#pragma once

#include "platform/core/wintypes.h"

// The preview of spray-dialog mode 25 on a region's buffer: the same
// scatter (rows top-down), six smoothing passes over the pixels at least 5
// from every edge, each reading only the previous pass (the 5-pixel frame
// keeps the region and so turns black), then the difference.
void PreviewFaintGlow(const BYTE* in, BYTE* out, int width, int height, int radius);
