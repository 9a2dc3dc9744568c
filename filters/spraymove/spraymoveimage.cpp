// Spray move's image methods: the routine of spraymove.cpp on the image's
// base and current plane.
#include "engine/pmimage.h"
#include "filters/spraymove/spraymove.h"

namespace {
// Without a base plane nothing is written. EnsurePlane supplies the current plane, whose stride
// goes into the planes; SprayMove then reads base and writes current, with a row step before each
// row. px and py default to 0, and MakeSprayMoveShape only uses them for kFromPoint.
void RunSprayMove(CPmImage& image, int radius, SprayMoveDirection direction, int px = 0, int py = 0) {
  if (!image.basePixels) return;
  const PlaneView out = image.EnsurePlane(image.pixels);
  const ScatterPlanes planes{image.basePixels, out.data, image.width, image.height, out.stride};
  SprayMove(planes, radius, MakeSprayMoveShape(direction, image.width, image.height, px, py), true);
}
}  // namespace

void CPmImage::ApplySprayMoveRightToLeft(int radius) { RunSprayMove(*this, radius, SprayMoveDirection::kRightToLeft); }
void CPmImage::ApplySprayMoveLeftToRight(int radius) { RunSprayMove(*this, radius, SprayMoveDirection::kLeftToRight); }
void CPmImage::ApplySprayMoveTopToBottom(int radius) { RunSprayMove(*this, radius, SprayMoveDirection::kTopToBottom); }
void CPmImage::ApplySprayMoveBottomToTop(int radius) { RunSprayMove(*this, radius, SprayMoveDirection::kBottomToTop); }
void CPmImage::ApplySprayMoveFromCentre(int radius) { RunSprayMove(*this, radius, SprayMoveDirection::kFromCentre); }
// A centre outside the picture is accepted; its maxDist is then the distance to the farthest
// corner.
void CPmImage::ApplySprayMoveFromPoint(int radius, int px, int py) {
  RunSprayMove(*this, radius, SprayMoveDirection::kFromPoint, px, py);
}
