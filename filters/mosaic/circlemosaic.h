// The circular mosaic: discs of one colour in staggered rows, over square
// tiles of one colour that fill the gaps between them.
//
// A tile is centred on a cell (x, y) with the square of pixels
// (x + dx, y + dy), -r <= dx, dy <= r. Its colour is the average of the
// pixels of that square that lie inside the picture and pass the disc test
// dx² + dy² < (r + q)² (r the radius, q the squareness), each channel
// truncated. A cell whose disc holds no pixel of the picture averages the
// pixels of its square that lie inside the picture instead, so the edges
// never turn black. Square tiles are written over their whole square, round
// tiles only where the disc test holds; where tiles overlap, the later one
// wins.
#pragma once

#include <functional>

#include "engine/planes.h"
#include "platform/core/wintypes.h"

// Where the two passes start their rows of tiles; both step by 2r. The
// image counts stored rows bottom-up and starts the square tiles at -r and
// the round ones at 0; the preview counts its rows top-down and starts them
// at 0 and r. Either way the round tile in line with a square tile shows
// above it on the screen.
struct CircleMosaicRows {
  int squareStart;
  int roundStart;
};

// Lays the tiles of source into target (rows of the same size, row 0
// first). rowStep, when set, runs before each row of tiles of both passes.
// A radius below 1 lays nothing.
void LayCircleMosaic(PixelRows<const BYTE> source, PixelRows<BYTE> target, int radius, int squareness,
                     CircleMosaicRows rows, const std::function<void()>& rowStep);

// The preview's routine over a preview buffer (width x height pixels of
// blue, green, red, rows top-down, packed): writes every pixel of out.
void CircleMosaicPreview(const BYTE* in, BYTE* out, int width, int height, int radius, int squareness);
