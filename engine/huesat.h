// The hue rule: a pixel split into luma and the two colour differences
// (B - Y, R - Y), and a colour built back from luma, chroma and a hue angle.
// Shared by the over plane's tint, the colour menu's hue/saturation filter
// and its preview, and the filters that set a pixel's hue.
#pragma once

#include "platform/core/wintypes.h"

struct LumaChroma {
  double luma;      // (0.30 R + 0.59 G) + 0.11 B, not limited
  double blueDiff;  // 0.89 B - (0.30 R + 0.59 G)
  double redDiff;   // 0.7 R - 0.59 G - 0.11 B
  double Chroma() const;  // the length of (blueDiff, redDiff)
};
LumaChroma SplitLumaChroma(const BYTE* bgr);

// The colour of luma y and chroma c whose colour difference points at the
// angle a, measured from the blue difference towards the red difference;
// green keeps 0.30 R + 0.59 G + 0.11 B at y. Each byte is truncated, then
// limited to 0..255.
void WriteFromLumaChroma(double y, double c, double sinA, double cosA, BYTE* out);

// Turns the pixel's hue by hue degrees and shifts its chroma by sat and its
// luma by bri; in and out (B, G, R) may be the same pixel.
void ShiftHueSaturation(const BYTE* in, BYTE* out, short hue, short sat, short bri);
