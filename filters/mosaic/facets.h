// The crystal mosaic and the twill weaves: cells around centres, each the
// average colour of the (2r + 1)² square around its centre (the part inside
// the plane), shaded by a relief term E as trunc(a + L - E x S).
//
// Crystal: diamond facets |dx| + |dy| <= r shaded by their distance t, laid
// in two passes; the second pass's rows overlap like scales, laid top-down
// or bottom-up.
// Twill: square cells in a straight grid (cross) or diamonds in a staggered
// grid (diagonal), shaded by one of twelve relief patterns.
#pragma once

#include "filters/mosaic/mosaicplane.h"

namespace mosaic {

struct CrystalArgs {
  int radius = 10;
  double light = 100.0;
  double shade = 10.0;
};

// descendingOverlap: the second pass's rows run from the top of the plane's
// row order down to -1 (rows r x k - 1); otherwise from -r upward in steps
// of r. The image's upward facing and the preview's downward facing use
// the descending order. bandStep runs before each facet row, advancing by r.
void LayCrystal(const SourceTarget& plane, const CrystalArgs& args, bool descendingOverlap, const BandStep& bandStep);
// The previews: "上向き" (up = true) and "下向き", on a packed top-down buffer.
void PreviewCrystal(const BYTE* in, BYTE* out, int width, int height, const CrystalArgs& args, bool up);

// The twelve relief patterns by the number the image methods take.
enum TwillPattern {
  kKnit1 = 1,
  kRidgeAcross = 2,   // "左右１": |dx|
  kGrooveAcross = 3,  // "左右２": -|dx|
  kFromLeft = 4,      // dx
  kFromRight = 5,     // -dx
  kKnit2 = 6,
  kRidgeAlong = 7,    // "上下１": |dy|
  kGrooveAlong = 8,   // "上下２": -|dy|
  kFromBelow = 9,     // dy
  kFromAbove = 10,    // -dy
  kCone = 11,
  kPyramid = 12,
};

struct TwillArgs {
  int radius = 10;
  double light = 100.0;
  double shade = 10.0;  // the shade position times the pattern's factor
  int pattern = kFromRight;
};

// diagonal: diamonds in staggered rows (cell rows r apart, progress r per
// row); otherwise whole squares in a straight grid (rows 2r apart, progress
// 2r). topDown: the plane is a preview buffer, so dy counts downward and the
// one-sided patterns up and down take its negative. A pattern outside 1..12
// writes nothing.
void LayTwill(const SourceTarget& plane, const TwillArgs& args, bool diagonal, bool topDown, const BandStep& bandStep);
void PreviewTwill(const BYTE* in, BYTE* out, int width, int height, const TwillArgs& args, bool diagonal);

}  // namespace mosaic
