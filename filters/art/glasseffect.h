// The glass effect and the square pyramid: cells whose colours, gathered
// around them and sorted per channel, are laid back as ramps.
//
// The plane is width x height pixels of blue, green, red, rows stride bytes
// apart, row 0 first: the image's stored rows (bottom-up) or a preview
// buffer (top-down); bands start at row 0 either way.
#pragma once

#include <functional>

#include "filters/common/polygonspans.h"

enum class GlassShape { kTriangles = 0, kRhombi = 1, kHexagons = 2 };

// The glass effect with cells of width x length pixels; band, when set,
// runs before each band. Sizes below 1 lay nothing.
void LayGlass(const CellPlane& plane, GlassShape shape, int width, int length, const std::function<void()>& band);

// The square pyramid: blocks of blockWidth x blockLength pixels with the
// apex (apexX, apexY) from each block's corner; band, when set, runs before
// each band. Blocks below 2 x 2 lay nothing.
void LayPyramid(const CellPlane& plane, int blockWidth, int blockLength, int apexX, int apexY,
                const std::function<void()>& band);

// The preview routines over a preview buffer (rows top-down, packed; out
// starts as a copy of in).
void GlassPreview(const BYTE* in, BYTE* out, int width, int height, GlassShape shape, int cellWidth, int cellLength);
void PyramidPreview(const BYTE* in, BYTE* out, int width, int height, int blockWidth, int blockLength, int apexX,
                    int apexY);
