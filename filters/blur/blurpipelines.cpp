// The gaussian blur and the two in-place pipelines over the image's planes.
#include <cstring>

#include "engine/blurkernel.h"
#include "engine/pmimage.h"
#include "filters/blur/blurkernels.h"
#include "filters/blur/blurmethods.h"
#include "filters/blur/blurmodes.h"
#include "filters/blur/gaussian.h"
#include "platform/core/progress.h"

namespace blur {

void GaussianBlur(CPmImage& image, double sigma) {
  if (!image.basePixels || image.width <= 0 || image.height <= 0) return;
  if (!image.pixels) image.pixels = new BYTE[image.PlaneSize()]();
  const std::vector<double> weights = GaussianWeights(sigma);
  auto step = [] { RowStep(); };
  GaussianRows(image.basePixels, image.pixels, image.width, image.height, image.Stride(), weights, step);
  // The vertical pass reads the horizontal result from the base plane.
  std::memcpy(image.basePixels, image.pixels, image.PlaneSize());
  GaussianColumns(image.basePixels, image.pixels, image.width, image.height, image.Stride(), weights, step);
}

void StrongBlur(CPmImage& image, int level) {
  image.CopyCurrentToOver();
  if (!image.overPixels) return;  // no picture
  image.ConvolveOverRepeated(kBlurLevel5.weights, kBlurLevel5.side, kBlurLevel5.divisor, StrongBlurPasses(level));
  image.CopyOverToCurrent();
  image.FreeOver();
}

void FlowBlur(CPmImage& image, int direction, int strength) {
  image.CopyBaseToOver();
  if (!image.overPixels) return;  // no backup of the picture
  image.ConvolveOverRepeated(FlowKernel(direction, FlowStorage::kImage), kFlowSide, kFlowDivisor, FlowPasses(strength));
  image.FreeBase();
  image.CopyOverToCurrent();
  image.FreeOver();
}

}  // namespace blur

void CPmImage::ApplyGaussianBlur(double sigma) { blur::GaussianBlur(*this, sigma); }
