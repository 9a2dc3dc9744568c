// The noise menu's pixel work: dots of one colour on a grid or at random
// places, the 3 x 3 median that removes noise, and the full-area noises
// that move every channel up or down by a fixed amount.
//
// The routines take width x height pixels of blue, green, red whose rows
// lie stride bytes apart: the image's base and current plane (stored rows
// run upward) or a preview's buffers (rows run downward, packed). Each
// takes the per-row progress step before its rows when rowSteps is set.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/core/wintypes.h"

struct NoisePlanes {
  const BYTE* in;
  BYTE* out;
  int width;
  int height;
  std::size_t stride;
};

struct NoiseDot {
  BYTE red, green, blue;
  int width, height;
};

// Copy pass (one step per row; whole rows of stride bytes, padding
// included, so the last row too must hold stride bytes), then dots with their lower-left pixel at
// every (stepX multiple, stepY multiple), cut at the right and top edges;
// the bar advances by stepY per row of dots. A step below 1 paints no dot.
void AddNoiseGrid(const NoisePlanes& planes, const NoiseDot& dot, int stepX, int stepY, bool rowSteps);
// srand(0), copy pass, then one draw per start (x, y) with
// 0 <= y < height - dot.height, 0 <= x < width - dot.width (one step per y):
// rand() % chance == 0 paints a dot there. A chance below 1 paints none.
void AddNoiseRandom(const NoisePlanes& planes, const NoiseDot& dot, int chance, bool rowSteps);

// The median of each channel's 3 x 3 neighbourhood for the pixels off the
// outermost ring (one step per row 1 .. height - 2); nothing on a picture
// of two or fewer rows or columns.
void RemoveNoise(const NoisePlanes& planes, bool rowSteps);

// srand(0); a signed offset s starts at +amplitude and runs on through the
// whole picture. Colour: per channel B, G, R one draw, an odd remainder
// (rand() % amplitude) flips s, the channel becomes in + s limited to
// 0..255. Grey: one draw per pixel, all three channels moved by s. An
// amplitude below 1 copies the picture.
void NoiseFullColor(const NoisePlanes& planes, int amplitude, bool rowSteps);
void NoiseFullGray(const NoisePlanes& planes, int amplitude, bool rowSteps);

// The spray dialog's previews of modes 16 and 17 on a preview buffer.
void PreviewNoiseColor(const BYTE* in, BYTE* out, int width, int height, int amplitude);
void PreviewNoiseGray(const BYTE* in, BYTE* out, int width, int height, int amplitude);

// ---- the add-noise dialog's preview ------------------------------------------------------
// The dot size and the step or chance as the preview may use them: each is
// limited to its dialog range (1..10, 10..10000); none when an up-down
// control reported an error (the region then shows unchanged).
struct AddNoisePreviewSettings {
  int size;
  int step;
};
std::optional<AddNoisePreviewSettings> AddNoisePreviewValues(std::optional<int> size, std::optional<int> step);

// The dots of the preview over a region of regionWidth x regionHeight
// drawn into a control of controlWidth x controlHeight (rows downward from
// its top-left corner): plot(x, y) for every dot pixel inside the control.
// Grid: a dot at every multiple of the step; random: srand(0), one draw per
// pixel of the region, a dot where rand() % step is 0.
void AddNoisePreviewDots(int regionWidth, int regionHeight, int controlWidth, int controlHeight, bool grid,
                         const AddNoisePreviewSettings& settings, const std::function<void(int x, int y)>& plot);
