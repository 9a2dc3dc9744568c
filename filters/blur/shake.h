// The shake: the picture blended with a copy of itself moved shiftX pixels
// to the right and shiftY pixels down on screen.
#pragma once

#include <cstddef>

#include "platform/core/wintypes.h"

// Base and current plane (stored rows, bottom-up, stride bytes apart). For
// each stored row y (one step each when rowSteps) the partner row is
// y + shiftY; a row whose partner is outside is not written. Otherwise each
// pixel becomes the truncated mean of itself and base (x - shiftX, partner
// row), or a copy of itself where that column is outside.
void Shake(const BYTE* base, BYTE* current, int width, int height, std::size_t stride, int shiftX, int shiftY,
           bool rowSteps);
