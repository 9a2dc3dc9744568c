/*
 * Applies the two-colour blend through one pixel object, TwoColorPixel, which the image method and
 * the preview share. The method reads the base plane into the current plane with a row step per
 * row. The preview changes a top-down buffer in place with no row steps. RegisterTwoColorPreviews
 * installs that preview for each of modes 1, 16, 17 and 18.
 */
#include "filters/tone/twocolor.h"

#include "engine/luminance.h"
#include "engine/pixelmap.h"
#include "engine/planes.h"
#include "engine/pmimage.h"

namespace twocolor {

TwoColorPixel::TwoColorPixel(const Colors& colors)
    : c1{double(colors.blue1 & 0xFF), double(colors.green1 & 0xFF), double(colors.red1 & 0xFF)},
      c2{double(colors.blue2 & 0xFF), double(colors.green2 & 0xFF), double(colors.red2 & 0xFF)} {}

void TwoColorPixel::operator()(const BYTE* in, BYTE* out) const {
  constexpr double kOne255th = 0.00392156862745098;
  const double lum = LuminanceRedLast(in);
  const double rest = 255 - lum;
  for (int c = 0; c < 3; ++c) out[c] = BYTE(int((c1[c] * lum + c2[c] * rest) * kOne255th));
}

void ApplyTwoColorFilter(CPmImage& image, const Colors& colors) {
  const PlaneView current = image.EnsurePlane(image.pixels);
  MapPixels(ConstPlaneView(image.basePixels, image.width, image.height), current, TwoColorPixel(colors), RowSteps::kEach);
}

void PreviewTwoColor(BYTE* buffer, int width, int height, const Colors& colors) {
  const BufferView view(buffer, width, height);
  MapPixels(view, view, TwoColorPixel(colors), RowSteps::kNone);
}

void RegisterTwoColorPreviews() {
  for (const int mode : {1, 16, 17, 18})
    RegisterTwoColorPreview(mode, [](BYTE* buffer, int width, int height, const TwoColorPreviewArgs& args) {
      PreviewTwoColor(buffer, width, height, args.args.bytes);
    });
}

}  // namespace twocolor
