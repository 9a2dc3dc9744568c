// Piles, random tiles and brightness piles: every line of the plane is cut
// into strokes of random length, and each stroke is painted with a linear
// brightness ramp. A band of lines shares one stroke layout and one source
// line (piles: bands of one line; random tiles: thicker bands, giving
// tiles). Piles and tiles paint a stroke in one source colour; brightness
// piles ramp every pixel's own colour.
#pragma once

#include "filters/mosaic/mosaicplane.h"

namespace mosaic {

struct PileArgs {
  int maxLength = 10;  // every stroke is shorter than this
  double step = 10.0;  // brightness change per pixel of ramp
  int band = 1;        // lines sharing one layout
  int glossOn = 1;     // 1: the ramp is added; 0: subtracted
};

struct PilePass {
  bool columns;     // lines are columns and positions rows, in the plane's row order
  bool forward;     // the ramp grows toward a stroke's last position
  bool brightness;  // ramp each pixel's own colour instead of the stroke's source colour
};

// One pass over the whole plane. The generator is seeded with 0 first, so
// a rerun gives the same strokes. bandStep runs before each band, advancing
// by the band. A maxLength below 2 draws no stroke of any length and leaves
// the plane as it is.
void LayPile(const SourceTarget& plane, const PileArgs& args, PilePass pass, const BandStep& bandStep);

// The same pass on a packed top-down preview buffer (out starts as in).
void PreviewPile(const BYTE* in, BYTE* out, int width, int height, const PileArgs& args, PilePass pass);

}  // namespace mosaic
