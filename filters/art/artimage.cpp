// The art family's image methods: each runs its routine on the image's
// base and current plane.
#include <optional>

#include "engine/pmimage.h"
#include "filters/art/metal.h"
#include "filters/common/spray.h"

namespace {
// The planes of a filter that reads the base plane and writes the current
// one; none without a base plane.
std::optional<ScatterPlanes> FilterPlanes(CPmImage& image) {
  if (!image.basePixels) return std::nullopt;
  const PlaneView out = image.EnsurePlane(image.pixels);
  return ScatterPlanes{image.basePixels, out.data, image.width, image.height, out.stride};
}
}  // namespace

void CPmImage::ApplySprayUniform(int size) {
  if (auto p = FilterPlanes(*this)) ScatterUniform(*p, size, true);
}
void CPmImage::ApplySprayHorizontal(int size) {
  if (auto p = FilterPlanes(*this)) SprayDirectional(*p, size, SprayDirection::kHorizontal, true);
}
void CPmImage::ApplySprayVertical(int size) {
  if (auto p = FilterPlanes(*this)) SprayDirectional(*p, size, SprayDirection::kVertical, true);
}
void CPmImage::ApplySprayUpRight(int size) {
  if (auto p = FilterPlanes(*this)) SprayDirectional(*p, size, SprayDirection::kRisingRight, true);
}
void CPmImage::ApplySprayUpLeft(int size) {
  if (auto p = FilterPlanes(*this)) SprayDirectional(*p, size, SprayDirection::kRisingLeft, true);
}
void CPmImage::ApplySprayAnyAngle(int size, int angle) {
  if (auto p = FilterPlanes(*this)) SprayAngle(*p, size, angle, true);
}
void CPmImage::ApplySprayWhite(int size) {
  if (auto p = FilterPlanes(*this)) SprayWhite(*p, size, true);
}
void CPmImage::ApplySprayOutline(int size, int sensitivity) {
  if (auto p = FilterPlanes(*this)) SprayOutline(*p, size, sensitivity, true);
}

void CPmImage::ApplyMetalColor(int amount) {
  if (auto p = FilterPlanes(*this)) MetalMap(p->in, p->out, width, height, p->stride, amount, true);
}
void CPmImage::ApplyMetalGray(int amount) {
  if (auto p = FilterPlanes(*this)) {
    MetalGreyPass(basePixels, width, height, p->stride, true);
    MetalMap(p->in, p->out, width, height, p->stride, amount, true);
  }
}
