// The metal look: every channel value through one wave-shaped tone curve
// whose depth the gloss sets. The curve is 255 - |(v mod 73) - 36|, a
// triangle wave between 219 and 255 with peaks at 36, 109, 182 and 255;
// the transfer table for an amount a (10 .. 70, always 80 minus the gloss
// position) is T[v] = 255 - (|(v mod 73) - 36| x a) / 10, truncated.
#pragma once

#include <array>
#include <cstddef>

#include "platform/core/wintypes.h"

using MetalTable = std::array<BYTE, 256>;
MetalTable MetalTransfer(int amount);

// The grey value of the grey variant: B x 0.11 + G x 0.59, then + R x 0.30,
// limited to 0..255 and truncated.
BYTE MetalGrey(const BYTE* pixel);

// width x height pixels of blue, green, red, rows stride bytes apart.
// MetalGreyPass makes every pixel of rows grey in place; MetalMap writes
// T of each byte of in into out. Each takes the per-row progress step
// before each row when rowSteps is set.
void MetalGreyPass(BYTE* rows, int width, int height, std::size_t stride, bool rowSteps);
void MetalMap(const BYTE* in, BYTE* out, int width, int height, std::size_t stride, int amount, bool rowSteps);

// The metal dialog's preview, also called by the sketch and liquid dialogs: on a
// preview buffer (rows top-down, packed), grey first when grey is set.
// in and out may be the same buffer.
void PreviewMetal(const BYTE* in, BYTE* out, int width, int height, int amount, bool grey);
