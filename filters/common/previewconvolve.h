// The convolutions of the previews that work on one buffer in place (rows
// top-down, packed): only the interior d = (size - 1) / 2 from every edge is
// computed and the frame of d pixels turns white, since a region has no
// neighbours to reflect into; sums start at 0 and truncate toward zero.
// Shared by the ink previews and the molten-metal preview.
#pragma once

#include "platform/core/wintypes.h"

// Repeated: each pass in place, later pixels reading the smoothed ones (the
// rows above and the pixels to the left already hold this pass's values).
void PreviewConvolveRepeated(BYTE* buffer, int width, int height, const short* kernel, int size, int divisor,
                             int passes);
void PreviewConvolveInverted(BYTE* buffer, int width, int height, const short* kernel, int size, int divisor);
void PreviewConvolve(BYTE* buffer, int width, int height, const short* kernel, int size, int divisor);
