// The light sources' and the picture frame's image methods: the rules of
// lightsource.cpp on the image's base and current plane.
#include <optional>

#include "engine/pmimage.h"
#include "filters/lightsource/lightsource.h"

namespace {
std::optional<LightPlanes> StoredPlanes(CPmImage& image) {
  if (!image.basePixels) return std::nullopt;
  const PlaneView out = image.EnsurePlane(image.pixels);
  return LightPlanes{image.basePixels, out.data, image.width, image.height, std::ptrdiff_t(out.stride)};
}
}  // namespace

void CPmImage::ApplyLightSphere(int x, int y, int spread, int size, BYTE red, BYTE green, BYTE blue) {
  if (auto p = StoredPlanes(*this)) AddLight(*p, LightShape::kSphere, {x, y, spread, size, red, green, blue}, true);
}

void CPmImage::ApplyLightCrossLaser(int x, int y, int spread, int size, BYTE red, BYTE green, BYTE blue) {
  if (auto p = StoredPlanes(*this))
    AddLight(*p, LightShape::kCrossLaser, {x, y, spread, size, red, green, blue}, true);
}

void CPmImage::ApplyPictureFrame(int width, BYTE red, BYTE green, BYTE blue) {
  if (auto p = StoredPlanes(*this)) DrawPictureFrame(*p, width, red, green, blue, true);
}
