// The mode tables of the tone dialogs: per mode what the dialog shows and
// how its slider positions become the image method's arguments. The
// command handler, the dialog and its preview all read these rows, so each
// conversion (the contrast's levels, the gamma's tenths) is written once.
#pragma once

#include <array>
#include <cstdint>

#include "app/dialogmodes.h"
#include "platform/core/wintypes.h"

namespace tone {

// ApplyLevels's arguments.
struct LevelsArgs {
  float outLow = 0;
  float outHigh = 255;
  float inLow = 0;
  float inHigh = 255;
  int channel = 0;  // 0 all three, 1 red, 2 green, 3 blue
};

// ---- the tone-level dialog: one slider ------------------------------------------------
enum ToneLevelModeId { kContrast = 1, kBrightness = 2, kPosterize = 3, kTwoLevels = 4 };

// The arguments of the tone-level methods; each mode fills what its method takes.
struct ToneLevelArgs {
  LevelsArgs levels = {};  // contrast: ApplyLevels
  short amount = 0;   // brightness: ApplyBrightness
  int level = 0;      // posterization: ApplyPosterize's levels; two levels: ApplyTwoTone's threshold
};

using ToneLevelPositions = std::array<int, 1>;
using ToneLevelMode = DialogMode<1, ToneLevelArgs (*)(const ToneLevelPositions&),
                                 void (*)(BYTE* buffer, int width, int height, const ToneLevelArgs&)>;
// Modes 1 to 4.
const ToneLevelMode* FindToneLevelMode(int mode);
// The arguments of a mode (zeros for a mode the table does not have).
ToneLevelArgs ConvertToneLevel(int mode, int position);

// ---- the colour-adjustment dialog: three sliders ----------------------------------------
enum ColorAdjustModeId { kColorBalance = 1, kCmyBalance = 2, kHueSaturation = 3, kAverageColor = 4, kGamma = 5 };

struct ColorAdjustArgs {
  std::array<short, 3> shifts{};   // balance R, G, B; CMY C, M, Y; hue, saturation, luminance
  std::array<BYTE, 3> average{};   // average colour R, G, B
  std::array<double, 3> gamma{};   // gamma R, G, B
};

using ColorAdjustPositions = std::array<int, 3>;
// The preview of the average colour needs the whole image's means (blue,
// green, red), which the region alone cannot give.
using ColorAdjustMode =
    DialogMode<3, ColorAdjustArgs (*)(const ColorAdjustPositions&),
               void (*)(BYTE* buffer, int width, int height, const ColorAdjustArgs&,
                        const std::array<std::int64_t, 3>& means)>;
// Modes 1 to 5.
const ColorAdjustMode* FindColorAdjustMode(int mode);
ColorAdjustArgs ConvertColorAdjust(int mode, const ColorAdjustPositions& positions);

// ---- the histogram-correction dialog ---------------------------------------------------
// The two levels stretched to 0..255 on the channel of the radio index.
LevelsArgs HistogramLevels(int minLevel, int maxLevel, int channel);

// ---- previews of the dialogs' settings ------------------------------------------------
// Each converts as the command does and runs the mode's preview routine on
// a preview buffer; a mode the table does not have leaves it as it is.
void PreviewColorAdjust(BYTE* buffer, int width, int height, int mode, int position1, int position2, int position3,
                        const std::array<std::int64_t, 3>& means);
void PreviewToneLevel(BYTE* buffer, int width, int height, int mode, int position);
// Histogram correction: inputs minLevel..maxLevel stretched to 0..255 on the
// channels of the radio index (0 all, 1 red, 2 green, 3 blue).
void PreviewHistogram(BYTE* buffer, int width, int height, int minLevel, int maxLevel, int channel);

}  // namespace tone
