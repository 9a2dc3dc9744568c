// The sketch dialog's preview of its ten modes on a region's buffer (rows
// top-down, packed): the command's steps with the same settings in the
// same order, on a work buffer, with the convolutions computing only the
// pixels at least half a kernel from the region's edges (the frame they
// leave is white) and the trace blend and last steps painting a white
// frame 10 pixels wide.
//
// The unfiltered region is the buffer `in` throughout: the trace blend
// reads it from there, never from what is on screen.
#pragma once

#include <array>

#include "filters/common/previewconvolve.h"
#include "platform/core/wintypes.h"

// The dialog's control settings: the checked direction (-1 none) and the
// five slider positions.
struct SketchControls {
  int direction = -1;
  std::array<int, 5> positions{};
};

// in holds the region; out receives the preview (every pixel is written).
void PreviewSketch(const BYTE* in, BYTE* out, int width, int height, int mode, const SketchControls& controls);

// The outline dialog's preview: the plain convolution with the directional
// kernel (laid out for the buffer) inside a white frame L wide; out keeps
// the region when the combination builds no kernel.
void PreviewOutline(const BYTE* in, BYTE* out, int width, int height, int direction, int sensitivity, int strength);
