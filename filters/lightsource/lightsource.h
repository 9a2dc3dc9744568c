// Light sources and the picture frame: a disc or a diagonal cross of one
// colour whose edge fades linearly into the picture, and a plain frame of
// one colour around it.
//
// Rows are counted from the bottom of the picture (the image's stored
// order) in the command and in the preview alike, so the light's row means
// the same in both; a preview buffer (rows top-down) is visited through a
// view that starts at its last row.
#pragma once

#include <cstddef>

#include "platform/core/wintypes.h"

// What the rules read and write: width x height pixels of blue, green,
// red; row t (0 = bottom) of each at t * stride bytes from its pointer
// (stride negative for a top-down buffer seen from its bottom row).
struct LightPlanes {
  const BYTE* in;
  BYTE* out;
  int width;
  int height;
  std::ptrdiff_t stride;

  const BYTE* InRow(int t) const { return in + t * stride; }
  BYTE* OutRow(int t) const { return out + t * stride; }
};

// A preview buffer (rows top-down, packed) seen from its bottom row.
LightPlanes BottomUpBufferPlanes(const BYTE* in, BYTE* out, int width, int height);

enum class LightShape {
  kSphere,      // d = sqrt(dx^2 + dy^2)
  kCrossLaser,  // d = sqrt(|dx^2 - dy^2|): zero on both diagonals
};

struct LightArgs {
  int x = 0;  // the light's column and row (from the bottom); anywhere
  int y = 0;
  int spread = 0;  // where the rim ends
  int size = 0;    // the solid core's radius
  BYTE red = 0;
  BYTE green = 0;
  BYTE blue = 0;
};

// The light's distance for the pixel offset (dx, dy) from it: whole
// numbers, in double so that a light far outside the picture overflows
// nothing.
double LightDistance(LightShape shape, double dx, double dy);

// Every pixel, rows from the bottom, each after its row step when rowSteps
// is set: within size of the light the colour; within spread a blend
// trunc(b x (d - size) / k + c x (spread - d) / k), k = spread - size;
// beyond, the input's bytes.
void AddLight(const LightPlanes& planes, LightShape shape, const LightArgs& light, bool rowSteps);

// Every pixel less than frameWidth from an edge takes the colour, the
// others the input's bytes; rows from the bottom with the row step when
// rowSteps is set.
void DrawPictureFrame(const LightPlanes& planes, int frameWidth, BYTE red, BYTE green, BYTE blue, bool rowSteps);

// ---- the dialog's sliders for a width x height picture -------------------------------------

struct LightSliderRanges {
  int sizeMax;      // size: 0 .. diag / 10, starting at diag / 20
  int sizeStart;
  int spreadMax;    // spread: 0 .. diag, starting at diag / 2
  int spreadStart;
};
// diag = the truncated length of the picture's diagonal.
LightSliderRanges LightRanges(int width, int height);

struct FrameWidthRange {
  int maximum;  // half the shorter side
  int start;    // a twentieth of it
};
FrameWidthRange FrameRange(int width, int height);
