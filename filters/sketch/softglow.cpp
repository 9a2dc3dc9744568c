/*
 * Turns the scattered and smoothed picture into its per-channel distance from the picture before:
 * on the image through the base plane, and in the preview through the input buffer.
 */
#include "filters/sketch/softglow.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/pixelmap.h"
#include "engine/pmimage.h"
#include "filters/common/scattersmooth.h"

namespace {

// Absolute per-channel difference: 200 against 150 gives 50.
inline void Difference(const BYTE* before, const BYTE* smoothed, BYTE* out) {
  for (int c = 0; c < 3; ++c) out[c] = BYTE(std::abs(int(before[c]) - int(smoothed[c])));
}

}  // namespace

void CPmImage::ApplySoftGlow(int radius) {
  if (!ScatterAndSmoothImage(*this, radius)) return;
  MapPixels(
      ConstPlaneView(pixels, width, height), PlaneView(pixels, width, height),
      [&](const BYTE* in, BYTE* out) {
        // The pixel's place in the base plane is its place in the current one.
        Difference(basePixels + (in - pixels), in, out);
      },
      RowSteps::kEach);
  // The map reads basePixels, so the base plane is released only after it.
  FreeBase();
}

void PreviewFaintGlow(const BYTE* in, BYTE* out, int width, int height, int radius) {
  if (width <= 0 || height <= 0) return;
  PreviewScatterAndSmooth(in, out, width, height, radius);
  const std::size_t bytes = std::size_t(width) * 3 * std::size_t(height);
  for (std::size_t p = 0; p < bytes; p += 3) Difference(in + p, out + p, out + p);
}
