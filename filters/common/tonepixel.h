// The per-pixel arithmetic of the tone and colour filters, written once and
// run both by the image methods (over the stored planes) and by the dialogs'
// previews (over a preview buffer) through the loops of engine/pixelmap.h,
// so that a preview gives the very bytes the command will give.
#pragma once

#include "engine/huesat.h"
#include "engine/pixelmap.h"
#include "platform/core/wintypes.h"

namespace tone {

// ---- channel tables -----------------------------------------------------------
// Filters whose every output byte depends only on the same channel's input
// byte, tabulated from their formulas.

// The offsets of the CMY balance: B + c + m - 3y, G + c + y - 3m, R + m + y - 3c.
ChannelTables CmyMaps(short cyan, short magenta, short yellow);

// The channel codes of the levels mapping: 0 all three, 1 red, 2 green,
// 3 blue; any other code selects nothing.
bool IsLevelsChannel(int channel);
// outLow + (v - inLow) * slope rounded to single precision, then limited and
// truncated; equal input bounds are first moved one apart.
ChannelTables LevelsMaps(float outLow, float outHigh, float inLow, float inHigh, int channel);
// pow(v * 0.00392156862745098, 1 / gamma) * 255, limited and truncated.
ChannelTables GammaMaps(double red, double green, double blue);
// Each value becomes the upper bound of its band (the last band's 256
// written as 255). levels must be at least 1.
ChannelTables PosterizeMaps(int levels);
ChannelTables InvertMaps();

// ---- pixel routines -------------------------------------------------------------
// Grey from the luminance with red added last.
struct GrayscalePixel {
  void operator()(const BYTE* in, BYTE* out) const;
};

// White above the level, black otherwise, by the same luminance.
struct TwoTonePixel {
  int level;
  void operator()(const BYTE* in, BYTE* out) const;
};

// Turns the hue by `hue` degrees and shifts chroma and luma.
struct HueSaturationPixel {
  short hue;
  short saturation;
  short luminance;
  void operator()(const BYTE* in, BYTE* out) const;
};

// Gives the pixel the common hue `hue` (degrees), keeping its luminance and
// chroma.
struct SingleHuePixel {
  explicit SingleHuePixel(int hue);
  HueTurn turn;
  void operator()(const BYTE* in, BYTE* out) const;
};

// Writes one colour, reading nothing.
struct FillPixel {
  BYTE blue;
  BYTE green;
  BYTE red;
  void operator()(const BYTE*, BYTE* out) const {
    out[0] = blue;
    out[1] = green;
    out[2] = red;
  }
};

}  // namespace tone
