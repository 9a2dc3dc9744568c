// The sprays of the spray menu: every pixel is replaced by a pixel taken
// from a random place near it (filters/common/scatter.h for the offset and
// the four-candidate rule). Each routine calls srand(0) once and then makes
// a fixed number of draws per pixel, so the sequence depends only on the
// picture's size.
//
// The same routine serves the command (stored rows, which run upward on
// screen) and the preview (buffer rows, which run downward): the preview
// keeps the screen direction of the slanted sprays by asking for the
// mirrored slant (SprayRisingLeft for the preview of the rising-right
// spray, and the angle's negative).
#pragma once

#include "filters/common/scatter.h"

// The directional sprays, one draw d per pixel.
enum class SprayDirection {
  kHorizontal,  // dy = 0, dx = d
  kVertical,    // dy = d, dx = 0
  kRisingRight, // dy = dx = d in stored rows: up and to the right on screen
  kRisingLeft,  // dy = d, dx = -d in stored rows
};
void SprayDirectional(const ScatterPlanes& planes, int size, SprayDirection direction, bool rowSteps);

// Offsets along the line of angle degrees: t = tan(angle x pi / 180); with
// |t| >= 1 dy = r and dx = (int)(r x (1 / t)), otherwise dx = r and
// dy = (int)(r x t), both truncated.
void SprayAngle(const ScatterPlanes& planes, int size, int angle, bool rowSteps);

// Three draws a, b, c per pixel: c even makes the pixel white, otherwise
// (a, b) are the offsets of the four-candidate rule.
void SprayWhite(const ScatterPlanes& planes, int size, bool rowSteps);

// Two draws per pixel; only the first candidate counts. The pixel takes it
// when its own luminance (read from the output before it is written) is
// above the candidate's by more than sensitivity; otherwise, and when the
// candidate lies outside, it becomes white.
void SprayOutline(const ScatterPlanes& planes, int size, int sensitivity, bool rowSteps);

// The spray dialog's previews of the eight sprays, on a preview buffer
// (in the region, out a copy of it that receives the result; rows
// top-down, packed). PreviewSpray is also the sketch dialog's.
void PreviewSpray(const BYTE* in, BYTE* out, int width, int height, int size);
void PreviewSprayHorizontal(const BYTE* in, BYTE* out, int width, int height, int size);
void PreviewSprayVertical(const BYTE* in, BYTE* out, int width, int height, int size);
void PreviewSprayRisingRight(const BYTE* in, BYTE* out, int width, int height, int size);
void PreviewSprayRisingLeft(const BYTE* in, BYTE* out, int width, int height, int size);
void PreviewSprayAngle(const BYTE* in, BYTE* out, int width, int height, int size, int angle);
void PreviewSprayOutline(const BYTE* in, BYTE* out, int width, int height, int size, int sensitivity);
void PreviewSprayWhite(const BYTE* in, BYTE* out, int width, int height, int size);

// The spray dialog's preview routines of the sprays (modes 0, 4, 5, 6, 7,
// 8, 26, 28), registered with the dialog's mode table.
void RegisterSprayPreviews();
