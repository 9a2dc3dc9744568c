#include "filters/tone/twocolor.h"

#include <cstddef>

#include "engine/planes.h"
#include "engine/pmimage.h"
#include "platform/core/progress.h"

namespace twocolor {

TwoColorPixel::TwoColorPixel(const Colors& colors)
    : c1{double(colors.blue1 & 0xFF), double(colors.green1 & 0xFF), double(colors.red1 & 0xFF)},
      c2{double(colors.blue2 & 0xFF), double(colors.green2 & 0xFF), double(colors.red2 & 0xFF)} {}

void TwoColorPixel::operator()(const BYTE* in, BYTE* out) const {
  constexpr double kOne255th = 0.00392156862745098;
  const double lum = (0.11 * in[0] + 0.59 * in[1]) + 0.30 * in[2];
  const double rest = 255 - lum;
  for (int c = 0; c < 3; ++c) out[c] = BYTE(int((c1[c] * lum + c2[c] * rest) * kOne255th));
}

void ApplyTwoColorFilter(CPmImage& image, const Colors& colors) {
  if (!image.pixels) image.pixels = new BYTE[image.PlaneSize()]();
  const TwoColorPixel pixel(colors);
  for (int r = 0; r < image.height; ++r) {
    RowStep();
    const BYTE* in = PlaneRow(image.basePixels, image.width, r);
    BYTE* out = PlaneRow(image.pixels, image.width, r);
    for (int x = 0; x < image.width; ++x, in += 3, out += 3) pixel(in, out);
  }
}

void PreviewTwoColor(BYTE* buffer, int width, int height, const Colors& colors) {
  const TwoColorPixel pixel(colors);
  const std::size_t count = std::size_t(width > 0 ? width : 0) * std::size_t(height > 0 ? height : 0);
  for (std::size_t i = 0; i < count; ++i, buffer += 3) pixel(buffer, buffer);
}

}  // namespace twocolor
