// The image's planes as a scatter routine takes them: the base plane read,
// the current plane written (made zero-filled when absent).
#pragma once

#include <optional>

#include "engine/pmimage.h"
#include "filters/common/scatter.h"

// None without a base plane.
inline std::optional<ScatterPlanes> ImageScatterPlanes(CPmImage& image) {
  if (!image.basePixels) return std::nullopt;
  const PlaneView out = image.EnsurePlane(image.pixels);
  return ScatterPlanes{image.basePixels, out.data, image.width, image.height, out.stride};
}
