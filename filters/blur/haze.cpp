#include "filters/blur/haze.h"

#include <cstring>
#include <vector>

#include "engine/blurkernel.h"
#include "engine/luminance.h"
#include "engine/pmimage.h"
#include "filters/blur/noise.h"
#include "filters/common/scatter.h"
#include "filters/common/spraymodes.h"
#include "platform/core/progress.h"

namespace {

// Where the blurred pixel loses, the pixel before the command comes back.
inline void Choose(const BYTE* before, BYTE* blurred, HazeKeep keep) {
  const double lb = LuminanceRedLast(before), lc = LuminanceRedLast(blurred);
  if (keep == HazeKeep::kLighter ? lb > lc : lb < lc) std::memcpy(blurred, before, 3);
}

void PreviewHazeDull(const BYTE* in, BYTE* out, int width, int height, int radius, HazeKeep keep) {
  if (width <= 0 || height <= 0) return;
  const std::size_t stride = std::size_t(width) * 3, bytes = stride * std::size_t(height);
  std::vector<BYTE> work(in, in + bytes);  // R2
  std::memcpy(out, in, bytes);             // R1
  ScatterUniform(BufferPlanes(in, work.data(), width, height), radius, false);
  if (height > 10 && width > 10) {
    const short* k = kBlurLevel5.weights;
    for (int pass = 0; pass < 6; ++pass) {
      for (int y = 5; y < height - 5; ++y)
        for (int x = 5; x < width - 5; ++x)
          for (int c = 0; c < 3; ++c) {
            int sum = 0;
            for (int i = 0; i < 11; ++i) {
              const BYTE* row = work.data() + std::size_t(y - 5 + i) * stride + c;
              for (int j = 0; j < 11; ++j) sum += k[i * 11 + j] * row[3 * (x - 5 + j)];
            }
            out[std::size_t(y) * stride + 3 * std::size_t(x) + c] = BYTE(sum / kBlurLevel5.divisor);
          }
      std::memcpy(work.data(), out, bytes);
    }
  }
  for (std::size_t p = 0; p < bytes; p += 3) Choose(in + p, out + p, keep);
}

}  // namespace

void HazeImage(CPmImage& image, int radius, HazeKeep keep) {
  image.Backup();
  if (!image.pixels || !image.basePixels) {
    image.FreeBase();
    return;
  }
  const std::size_t stride = std::size_t(image.Stride());
  ScatterUniform({image.basePixels, image.pixels, image.width, image.height, stride}, radius, true);
  image.CopyCurrentToOver();
  for (int pass = 0; pass < 6; ++pass)
    image.ConvolveOver(kBlurLevel5.weights, kBlurLevel5.side, kBlurLevel5.divisor);
  image.CopyOverToCurrent();
  image.FreeOver();
  for (int y = 0; y < image.height; ++y) {
    RowStep();
    const BYTE* before = image.basePixels + std::size_t(y) * stride;
    BYTE* blurred = image.pixels + std::size_t(y) * stride;
    for (int x = 0; x < image.width; ++x) Choose(before + 3 * x, blurred + 3 * x, keep);
  }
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
