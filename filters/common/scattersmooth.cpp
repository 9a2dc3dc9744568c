/*
 * Runs the spray-then-blur pipeline in two forms. On the image it goes from the base plane into
 * the current plane, then through the over plane's in-place blur. On a preview buffer it uses a
 * scratch copy and its own 11 x 11 convolution, reading only the previous pass.
 */
#include "filters/common/scattersmooth.h"

#include <cstring>
#include <vector>

#include "engine/blurkernel.h"
#include "engine/pmimage.h"
#include "filters/common/scatter.h"

namespace {
// Both forms must blur the same number of times, so the image and its preview match.
constexpr int kSmoothPasses = 6;
}

bool ScatterAndSmoothImage(CPmImage& image, int radius) {
  image.Backup();
  // On failure the base plane is freed, so the caller finds none left.
  if (!image.pixels || !image.basePixels) {
    image.FreeBase();
    return false;
  }
  // The image stride is used rather than 3 x width, because stored rows may be padded; rowSteps is
  // set so the command reports row progress.
  ScatterUniform({image.basePixels, image.pixels, image.width, image.height, std::size_t(image.Stride())}, radius,
                 true);
  image.CopyCurrentToOver();
  image.ConvolveOverRepeated(kBlurLevel5.weights, kBlurLevel5.side, kBlurLevel5.divisor, kSmoothPasses);
  image.CopyOverToCurrent();
  image.FreeOver();
  return true;
}

void PreviewScatterAndSmooth(const BYTE* in, BYTE* out, int width, int height, int radius) {
  if (width <= 0 || height <= 0) return;
  const std::size_t stride = std::size_t(width) * 3, bytes = stride * std::size_t(height);
  // The scatter writes into scratch, a copy of in, so a pixel whose four candidates all fall
  // outside keeps its own value. out starts as in, which leaves the 5-pixel frame unchanged by the
  // blur.
  std::vector<BYTE> scratch(in, in + bytes);
  std::memcpy(out, in, bytes);
  ScatterUniform(BufferPlanes(in, scratch.data(), width, height), radius, false);
  // With 10 or fewer rows or columns there is no interior, and out stays the plain copy of in: the
  // scattered pixels in scratch are discarded.
  if (height <= 10 || width <= 10) return;
  const short* k = kBlurLevel5.weights;
  for (int pass = 0; pass < kSmoothPasses; ++pass) {
    for (int y = 5; y < height - 5; ++y)
      for (int x = 5; x < width - 5; ++x)
        for (int c = 0; c < 3; ++c) {
          int sum = 0;
          for (int i = 0; i < 11; ++i) {
            const BYTE* row = scratch.data() + std::size_t(y - 5 + i) * stride + c;
            // Kernel entry (i, j) weights the pixel at (x - 5 + j, y - 5 + i); the 3 * steps pick
            // channel c of that pixel.
            for (int j = 0; j < 11; ++j) sum += k[i * 11 + j] * row[3 * (x - 5 + j)];
          }
          // The sum is divided as an int, so it truncates toward zero.
          out[std::size_t(y) * stride + 3 * std::size_t(x) + c] = BYTE(sum / kBlurLevel5.divisor);
        }
    // Copying back makes the next pass read only this pass's result, while out keeps the current
    // one.
    std::memcpy(scratch.data(), out, bytes);
  }
}
