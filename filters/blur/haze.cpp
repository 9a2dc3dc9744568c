/*
 * Haze and dull blur a scattered copy of the picture, then keep the before pixel wherever it is
 * lighter or darker by luminance. HazeImage reads the before pixels from the base plane and frees
 * it only after the choice. The previews do the same over packed buffers.
 */
#include "filters/blur/haze.h"

#include <cstring>

#include "engine/luminance.h"
#include "engine/pixelmap.h"
#include "engine/pmimage.h"
#include "filters/blur/noise.h"
#include "filters/common/scattersmooth.h"
#include "filters/common/spraymodes.h"

namespace {

// Where the blurred pixel loses, the pixel before the command comes back.
inline void Choose(const BYTE* before, BYTE* blurred, HazeKeep keep) {
  const double lb = LuminanceRedLast(before), lc = LuminanceRedLast(blurred);
  // The comparison is strict, so equal luminance keeps the blurred pixel; with kLighter, lb 120
  // against lc 100 copies the three before bytes back.
  if (keep == HazeKeep::kLighter ? lb > lc : lb < lc) std::memcpy(blurred, before, 3);
}

void PreviewHazeDull(const BYTE* in, BYTE* out, int width, int height, int radius, HazeKeep keep) {
  if (width <= 0 || height <= 0) return;
  PreviewScatterAndSmooth(in, out, width, height, radius);
  // A 4 x 2 region gives 24 bytes, so 8 choices.
  const std::size_t bytes = std::size_t(width) * 3 * std::size_t(height);
  for (std::size_t p = 0; p < bytes; p += 3) Choose(in + p, out + p, keep);
}

}  // namespace

void HazeImage(CPmImage& image, int radius, HazeKeep keep) {
  // If the scatter step fails, neither the choice nor FreeBase runs.
  if (!ScatterAndSmoothImage(image, radius)) return;
  const std::size_t stride = std::size_t(image.Stride());
  ForEachRowOnAllCores(image.height, RowSteps::kEach, [&](int y) {
    const BYTE* before = image.basePixels + std::size_t(y) * stride;
    BYTE* blurred = image.pixels + std::size_t(y) * stride;
    for (int x = 0; x < image.width; ++x) Choose(before + 3 * x, blurred + 3 * x, keep);
  });
  image.FreeBase();
}

void PreviewHaze(const BYTE* in, BYTE* out, int width, int height, int radius) {
  PreviewHazeDull(in, out, width, height, radius, HazeKeep::kLighter);
}
void PreviewDull(const BYTE* in, BYTE* out, int width, int height, int radius) {
  PreviewHazeDull(in, out, width, height, radius, HazeKeep::kDarker);
}

void RegisterNoiseHazePreviews() {
  using spray::SprayArgs;
  // Each mode passes position1 unchanged as its routine's last argument.
  spray::RegisterSprayPreview(16, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewNoiseColor(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(17, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewNoiseGray(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(23, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewHaze(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(24, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewDull(in, out, w, h, a.position1);
  });
}
