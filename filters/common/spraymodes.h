// The spray dialog's 29 modes: per mode the title (also the command's
// status text and history entry), the sliders' captions, ranges and
// starts, whether slider 2 and the colour group show, the profile key of
// the drawing colour, and the preview routine.
//
// The dialog serves several families. Each registers the preview routines
// of its own modes (RegisterSprayPreview); a mode whose routine nobody has
// registered shows the raw region.
#pragma once

#include <array>
#include <string>

#include "app/dialogmodes.h"
#include "platform/core/wintypes.h"

namespace spray {

// What a handler reads after OK and what the preview gets: the two slider
// positions and the drawing colour (COLORREF, red in the low byte). The
// handlers pass them on without arithmetic.
struct SprayArgs {
  int position1 = 0;
  int position2 = 0;
  COLORREF drawColor = 0xFFFFFF;
};

// A preview routine on a preview buffer: in holds the region, out starts
// as a copy of it and is shown afterwards (rows top-down, packed).
using SprayPreview = void (*)(const BYTE* in, BYTE* out, int width, int height, const SprayArgs& args);

struct SprayExtra {
  const char* colorKey = nullptr;  // profile section "color": the drawing colour's entry
};

using SprayPositions = std::array<int, 2>;
using SprayMode = DialogMode<2, SprayArgs (*)(const SprayPositions&), SprayPreview, SprayExtra>;

constexpr int kSprayModeCount = 29;

// The row of a mode 0..28; null for any other number.
const SprayMode* FindSprayMode(int mode);
// The routine registered for a mode; null when none is.
SprayPreview FindSprayPreview(int mode);
void RegisterSprayPreview(int mode, SprayPreview preview);

// The read-out of slider 2 in mode 8: the position followed by "°".
std::string DegreesReadOut(int position);

// Whether the mode reads slider 2, and whether it uses the drawing colour.
bool UsesSlider2(int mode);
bool UsesDrawColor(int mode);

// Runs the mode's registered routine; without one the output keeps the
// region.
void PreviewSprayMode(int mode, const BYTE* in, BYTE* out, int width, int height, const SprayArgs& args);

}  // namespace spray
