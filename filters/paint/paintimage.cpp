// The paint family's image methods: each runs its routine from the base
// plane into the current plane.
#include "engine/pmimage.h"
#include "filters/paint/oilpaint.h"
#include "filters/paint/painting.h"
#include "platform/core/progress.h"

void CPmImage::ApplyOilPainting(int radius, int step) {
  if (!basePixels) return;
  const PlaneView out = EnsurePlane(pixels);
  OilPaint(ConstPlaneView(basePixels, width, height), out, radius, step, [] { RowStep(); });
}

void CPmImage::ApplyPainting(int radius, int rank) {
  if (!basePixels) return;
  const PlaneView out = EnsurePlane(pixels);
  RankFilter(ConstPlaneView(basePixels, width, height), out, radius, rank, [] { RowStep(); });
}
