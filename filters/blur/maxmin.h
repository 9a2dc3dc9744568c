// Brightness maximum and minimum: every channel of every pixel becomes the
// largest (smallest) value of that channel over a neighbourhood of a shape
// and radius. Only neighbours inside the picture count.
//
// Shapes by index (dx columns to the right, dy rows in the routine's own
// row order): 0 disc dx² + dy² <= r², 1 square, 2 rhombus |dx| + |dy| <= r,
// 3 horizontal dy = 0, 4 vertical dx = 0, 5 rising dy = dx, 6 falling
// dy = -dx, 7 cross dx = 0 or dy = 0, 8 diagonal cross |dx| = |dy|.
#pragma once

#include <cstddef>

#include "platform/core/wintypes.h"

enum class Extreme { kMaximum, kMinimum };

// Whether the offset (dx, dy) belongs to the shape of the given radius.
bool InBrightnessShape(int shape, int radius, int dx, int dy);

// in to out, width x height pixels whose rows lie stride bytes apart; one
// step per row when rowSteps. rowsDown is set for a preview buffer, whose
// rows run downward: the two slanted shapes are then mirrored so that they
// look the same on screen. A shape outside 0..8 or a radius below 0
// writes nothing.
void BrightnessExtreme(const BYTE* in, BYTE* out, int width, int height, std::size_t stride, Extreme extreme,
                       int radius, int shape, bool rowsDown, bool rowSteps);

// The dialog's preview on a preview buffer.
void PreviewMaxMin(const BYTE* in, BYTE* out, int width, int height, bool maximum, int radius, int shape);
