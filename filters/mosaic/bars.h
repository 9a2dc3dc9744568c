// The two bar mosaics. The image is cut into bars of a width and a length;
// successive rows of bars (horizontal feed) or columns of bars (vertical
// feed) are offset against each other by a fraction 1/N of the bar size.
//
// Chocolate bar: each bar takes its truncated average colour and a bevel,
// a light band along its left and top edges and a dark band along its
// right and bottom edges.
// Cylinder: each bar takes its average plus a light amount and darkens in
// equal steps away from its centre line, like a rod.
//
// The image lays its grid from the bottom-left pixel up (stored rows); the
// previews lay it from the region's top-left corner down, with the offsets
// running the same way on screen.
#pragma once

#include "filters/mosaic/mosaicplane.h"

namespace mosaic {

struct ChocolateArgs {
  int barWidth = 50;
  int barLength = 40;
  int depth = 10;
  short light = 50;
  short dark = 50;
  int divisor = 1;  // N, 1 or more
};

// topDown: the plane is a preview buffer (grid anchored at the top, the light
// band on the bar's first rows). bandStep runs before each row of bars
// (advancing by the bar length) or each column of bars (by trunc(H x a / W)).
void LayChocolate(const SourceTarget& plane, const ChocolateArgs& args, bool verticalFeed, bool topDown,
                  const BandStep& bandStep);
void PreviewChocolate(const BYTE* in, BYTE* out, int width, int height, const ChocolateArgs& args,
                      bool verticalFeed);

struct CylinderArgs {
  int barWidth = 100;
  int barLength = 50;
  double light = 100.0;
  double shade = 5.0;            // levels lost per pixel from the centre line
  bool horizontalRoundness = false;  // false "縦": the centre line runs across the bar
  int divisor = 1;               // N, 1 or more
};

void LayCylinder(const SourceTarget& plane, const CylinderArgs& args, bool verticalFeed, bool topDown,
                 const BandStep& bandStep);
void PreviewCylinder(const BYTE* in, BYTE* out, int width, int height, const CylinderArgs& args,
                     bool verticalFeed);

}  // namespace mosaic
