// The beads mosaic: round beads in rows, each the average colour of the
// pixels under its disc, lit like a dome (brightest at its centre). One
// layer ("シングル") or two, the second laid over the first ("ダブル").
#pragma once

#include "filters/mosaic/mosaicplane.h"

namespace mosaic {

struct BeadsArgs {
  int radius = 10;        // r, pixels
  double light = 100.0;   // added at the centre
  double shadeStep = 10;  // levels lost per pixel of distance
  int squareness = 0;     // pixels added to the drawing radius of the top layer
};

// Lays the beads in the plane's own row order: layer B alone, or layer A
// then layer B over it, both averaging the source. bandStep runs before each
// row of beads, advancing by 2r with one layer and by r with two.
void LayBeads(const SourceTarget& plane, const BeadsArgs& args, bool doubleLayer, const BandStep& bandStep);

// The dialog's preview on a packed top-down buffer: out starts as a copy of
// in; the rows of beads start at the region's top-left corner.
void PreviewBeads(const BYTE* in, BYTE* out, int width, int height, const BeadsArgs& args, bool doubleLayer);

}  // namespace mosaic
