#include "filters/blur/blurmodes.h"

#include <algorithm>

#include "filters/blur/blurkernels.h"

namespace blur {

Convolution BlurConvolution(int level) { return {BlurKernel(level), BlurSide(level), BlurDivisor(level)}; }

Convolution SharpenConvolution(int level) { return {SharpenKernel(level), kSharpenSide, SharpenDivisor(level)}; }

std::string UnsharpAmountText(int step) { return std::to_string(step) + "0%"; }

std::string FlowDirectionText(int direction) {
  static const char* const kTexts[kFlowDirections] = {"0°",   "25°",  "45°",  "75°", "90°",
                                                      "115°", "135°", "165°", "180°"};
  return kTexts[std::clamp(direction, 1, kFlowDirections) - 1];
}

int BlurProgressUpper(int mode, int position, int width, int height) {
  switch (mode) {
    case 3: return (position + 2) * height;
    case 4: return width + 2 * height;
    default: return 2 * height;
  }
}

int UnsharpProgressUpper(int mode, int position2, int height) {
  return mode == 5 ? (position2 + 2) * height : 2 * height;
}

}  // namespace blur
