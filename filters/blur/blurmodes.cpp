#include "filters/blur/blurmodes.h"

#include <algorithm>
#include <cstdint>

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

int DecimalValue(std::string_view text) {
  std::size_t k = 0;
  while (k < text.size() && (text[k] == ' ' || (text[k] >= '\t' && text[k] <= '\r'))) ++k;
  bool negative = false;
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
  std::uint32_t value = 0;
  for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) value = value * 10u + std::uint32_t(text[k] - '0');
  return std::int32_t(negative ? 0u - value : value);
}

}  // namespace blur
