// The hue, saturation and brightness shift of one pixel, shared by the over
// plane's tint and the colour menu's hue/saturation filter with its preview.
#pragma once

#include "platform/core/wintypes.h"

// Turns the pixel's hue by hue degrees and shifts its chroma by sat and its
// luma by bri; in and out (B, G, R) may be the same pixel.
void ShiftHueSaturation(const BYTE* in, BYTE* out, short hue, short sat, short bri);
