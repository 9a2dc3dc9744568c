// The noise family's image methods: each runs its routine on the image's
// base and current plane.
#include <optional>

#include "engine/pmimage.h"
#include "filters/blur/haze.h"
#include "filters/blur/maxmin.h"
#include "filters/blur/noise.h"
#include "filters/blur/shake.h"

namespace {
// The planes of a filter that reads the base plane and writes the current
// one; none without a base plane.
std::optional<NoisePlanes> FilterPlanes(CPmImage& image) {
  // Without a base plane there is nothing to read, so every Apply method below then does nothing.
  if (!image.basePixels) return std::nullopt;
  // This is the current plane, created when missing; both planes are addressed with its stride.
  const PlaneView out = image.EnsurePlane(image.pixels);
  return NoisePlanes{image.basePixels, out.data, image.width, image.height, out.stride};
}
}  // namespace

void CPmImage::ApplyAddNoiseGrid(BYTE red, BYTE green, BYTE blue, int stepX, int stepY, int dotWidth,
                                 int dotHeight) {
  // The braces follow NoiseDot's field order of red, green, blue, width, height. Every routine
  // here takes one row step per row.
  if (auto p = FilterPlanes(*this)) AddNoiseGrid(*p, {red, green, blue, dotWidth, dotHeight}, stepX, stepY, true);
}
void CPmImage::ApplyAddNoiseRandom(BYTE red, BYTE green, BYTE blue, int dotWidth, int dotHeight, int chance) {
  if (auto p = FilterPlanes(*this)) AddNoiseRandom(*p, {red, green, blue, dotWidth, dotHeight}, chance, true);
}
void CPmImage::ApplyRemoveNoise() {
  if (auto p = FilterPlanes(*this)) RemoveNoise(*p, true);
}
void CPmImage::ApplyNoiseFullColor(int amplitude) {
  if (auto p = FilterPlanes(*this)) NoiseFullColor(*p, amplitude, true);
}
void CPmImage::ApplyNoiseFullGray(int amplitude) {
  if (auto p = FilterPlanes(*this)) NoiseFullGray(*p, amplitude, true);
}
void CPmImage::ApplyShake(int shiftX, int shiftY) {
  // Shake takes the planes apart. Its width and height are the image's, the same values
  // FilterPlanes stored.
  if (auto p = FilterPlanes(*this)) Shake(p->in, p->out, width, height, p->stride, shiftX, shiftY, true);
}
void CPmImage::ApplyMaxBrightness(int radius, int shape) {
  // rowsDown stays false because the image's stored rows run upward, so the slanted shapes are not
  // mirrored as they are for the preview.
  if (auto p = FilterPlanes(*this))
    BrightnessExtreme(p->in, p->out, width, height, p->stride, Extreme::kMaximum, radius, shape, false, true);
}
void CPmImage::ApplyMinBrightness(int radius, int shape) {
  if (auto p = FilterPlanes(*this))
    BrightnessExtreme(p->in, p->out, width, height, p->stride, Extreme::kMinimum, radius, shape, false, true);
}
// Haze and dull bypass FilterPlanes. HazeImage gets the whole image plus a HazeKeep choice,
// lighter for haze and darker for dull.
void CPmImage::ApplyHaze(int radius) { HazeImage(*this, radius, HazeKeep::kLighter); }
void CPmImage::ApplyDull(int radius) { HazeImage(*this, radius, HazeKeep::kDarker); }
