// The blinds: bands of a brightness ramp laid over the picture like the
// slats of a window blind. Within each band of a positions the same offset
// is added to the blue, green and red byte of a pixel; it climbs from dark
// to light along the band (from light to dark for a negative shade).
//
// A pixel's position p depends on the direction, with c its column, t its
// row counted from the top and b its row counted from the bottom:
// horizontal t, vertical c, left diagonal c + b, right diagonal
// (width - 1 - c) + b. On the image the bands therefore start at its top
// row, left column, bottom-left or bottom-right pixel; a preview region,
// counted the same way within itself, starts them at its own.
#pragma once

#include <vector>

#include "engine/pixelmap.h"
#include "engine/planes.h"

class CPmImage;

namespace blinds {

enum class Direction { kHorizontal, kVertical, kLeftDiagonal, kRightDiagonal };

// The offset at position p >= 0 in bands of width a (10 to 150) with the
// shade s: trunc(s x ((p mod a) - a / 2)).
int BandOffset(int p, int bandWidth, double shade);

// One band set from source to target (the same rows, or rows of the same
// size). bottomUp: row 0 of the rows is the bottom row on screen (a stored
// plane); otherwise the top row (a preview buffer). Every byte is the
// source byte plus the offset, limited to 0..255.
void ApplyBands(PixelRows<const BYTE> source, PixelRows<BYTE> target, bool bottomUp, Direction direction,
                int bandWidth, double shade, RowSteps steps);

// The image methods' work: one band set from the base plane into the
// current plane (made zero-filled when absent), one row step per row.
void ApplyBlindsToImage(CPmImage& image, Direction direction, int bandWidth, double shade);
// Two band sets: the first from the base plane back into the base plane,
// whose clamped bytes the second then reads, writing the current plane.
// One row step per row of each set.
void ApplyTwoSetsToImage(CPmImage& image, Direction first, Direction second, int bandWidth, double shade1,
                         double shade2);

// The previews: the same rules on a preview buffer (rows from the top, in
// place), positions counted within the region, no row steps.
void PreviewBlinds(BYTE* buffer, int width, int height, Direction direction, int bandWidth, double shade);
void PreviewTwoSets(BYTE* buffer, int width, int height, Direction first, Direction second, int bandWidth,
                    double shade1, double shade2);

}  // namespace blinds
