// The disc, sphere, raised and honeycomb patterns: the honeycomb lattice's
// cells (filters/common/celllattice.h) turned into discs of the cell's mean,
// shaded spheres, raised bumps or patterned discs.
//
// Per pixel of a cell, d the distance from the cell's centre (the squares
// summed as ints, the root in double) and the disc the pixels with
// d < spacing x radiusRatio:
//   disc             mean / background
//   sphere           mean + brightness - trunc(shade x dL) / background
//   raised           p + brightness - trunc(shade x d) / unchanged
//   patterned sphere p + brightness - trunc(shade x dL) / background
//   patterned disc   p / background
// (inside / outside the disc; p the pixel's own value, dL the distance from
// the light point, each channel clamped to 0..255).
#pragma once

#include <array>
#include <functional>

#include "filters/common/polygonspans.h"

enum class PatternKind { kDisc, kSphere, kRaised, kPatternedSphere, kPatternedDisc };

struct PatternArgs {
  int spacing = 20;
  int shade = 5;
  int brightness = 50;
  double radiusRatio = 0.8;
  BYTE red = 0, green = 0, blue = 0;  // the background colour
  int lightPosition = 0;  // 0 centre, 1 top-left, 2 top, 3 top-right, 4 bottom-right, 5 bottom, 6 bottom-left (on screen)
};

// The pixels a pattern reads and writes: means from plane.source, the
// pixels' own values from own (the image's current plane itself, or the
// preview's input), results into plane.target. topDown says that row 0 is
// the top of the picture (a preview buffer), which decides the vertices
// that name a light side. band, when set, runs before each band of cells.
void LayPattern(const CellPlane& plane, const BYTE* own, bool topDown, PatternKind kind, const PatternArgs& args,
                const std::function<void()>& band);

// The preview routine over a preview buffer (rows top-down, packed; out
// starts as a copy of in).
void PatternPreview(const BYTE* in, BYTE* out, int width, int height, PatternKind kind, const PatternArgs& args);

// The light point of a cell (polygon order p0..p5, centre) for a light
// position; on the image (rows bottom-up) or a preview buffer (top-down).
CPoint PatternLightPoint(const std::array<CPoint, 6>& p, CPoint centre, int lightPosition, bool topDown);
