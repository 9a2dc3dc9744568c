// The sketch dialog's ten modes as one table: title, the five sliders'
// ranges, starts, captions and read-outs (slider 4 reads position - 10 in
// the ink modes), the sliders a mode hides, and the conversion from the
// positions to the settings the pipelines take. The handler, the dialog
// and its preview read the same row.
#pragma once

#include <array>

#include "app/dialogmodes.h"
#include "filters/sketch/sketchlooks.h"
#include "filters/sketch/sketchpreview.h"

namespace sketch {

using SketchPositions = std::array<int, 5>;
using SketchPreviewFn = void (*)(const BYTE* in, BYTE* out, int width, int height, int mode,
                                 const SketchControls& controls);
using SketchModeRow = DialogMode<5, SketchSettings (*)(const SketchPositions&), SketchPreviewFn>;

// The row of a mode 0..9; null for any other number.
const SketchModeRow* FindSketchMode(int mode);

// The settings of a direction and the five positions (sensitivity,
// strength, vagueness, brightness, clarity in slider order).
SketchSettings SettingsOf(int direction, const SketchPositions& positions);

}  // namespace sketch
