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

// A hue angle of whole degrees as the hue rule turns it into radians
// (degrees x 3.14159265358979 x 0.005555555555555556), by its sine and
// cosine.
struct HueTurn {
  double sinA;
  double cosA;
};
HueTurn HueTurnOfDegrees(int degrees);

// The hue rule: the pixel keeps its luma and its chroma, each limited to
// 0..255, and its colour difference is turned to the angle, whatever hue it
// had. in and out (B, G, R) may be the same pixel.
void SetHue(const BYTE* in, BYTE* out, const HueTurn& turn);

// Turns the pixel's hue by hue degrees and shifts its chroma by sat and its
// luma by bri; in and out (B, G, R) may be the same pixel.
void ShiftHueSaturation(const BYTE* in, BYTE* out, short hue, short sat, short bri);
