// The liquid dialog's three modes: molten metal grey (0) and colour (1),
// illustration (2). Per mode the title (also the status and history text),
// the two sliders' ranges, captions and read-outs, and the preview. Each
// slider starts at its minimum. Slider 1 is the softness (the number of
// blur passes) or the illustration's effect (its mixing weight); slider 2
// the gloss, of which the methods take 80 minus the position.
#pragma once

#include <array>

#include "app/dialogmodes.h"
#include "platform/core/wintypes.h"

namespace liquid {

enum LiquidModeId { kMoltenMetalGray = 0, kMoltenMetalColor = 1, kIllustration = 2 };

// What the methods and previews take: the softness or the effect as it
// stands, and the metal amount.
struct LiquidArgs {
  int softness = 0;
  int amount = 0;
};

using LiquidPositions = std::array<int, 2>;
using LiquidPreview = void (*)(const BYTE* in, BYTE* out, int width, int height, const LiquidArgs& args);
using LiquidMode = DialogMode<2, LiquidArgs (*)(const LiquidPositions&), LiquidPreview>;

// The row of a mode 0..2; null for any other number.
const LiquidMode* FindLiquidMode(int mode);

// The metal amount of a gloss position.
constexpr int GlossAmount(int gloss) { return 80 - gloss; }

}  // namespace liquid
