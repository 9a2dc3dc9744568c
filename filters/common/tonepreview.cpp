/*
 * Provides thin preview wrappers. Each one builds the same table or functor that its image method
 * uses and runs it in place over the packed preview buffer through MapBuffer. ColorAverageMeans
 * supplies the whole-image means that PreviewColorAverage needs, taken from the image's base
 * plane.
 */
#include "filters/common/tonepreview.h"

#include "engine/pixelmap.h"
#include "engine/pmimage.h"
#include "filters/common/tonepixel.h"

namespace tone {
namespace {
// A preview routine runs its command's pixel routine in place over the
// buffer, with the command's loop.
template <class PixelFn>
void MapBuffer(BYTE* buffer, int width, int height, const PixelFn& fn) {
  // The view is passed as both source and destination, so each pixel is overwritten with its own
  // mapped value.
  const BufferView rows(buffer, width, height);
  MapPixels(rows, rows, fn, RowSteps::kNone);
}
}  // namespace

void PreviewColorBalance(BYTE* buffer, int width, int height, short red, short green, short blue) {
  // OffsetTables takes blue, green, red, matching the byte order, so the arguments are reversed
  // here.
  MapBuffer(buffer, width, height, OffsetTables(blue, green, red));
}

void PreviewBrightness(BYTE* buffer, int width, int height, short amount) {
  // Brightness is a colour balance with the same offset on all three channels.
  PreviewColorBalance(buffer, width, height, amount, amount, amount);
}

void PreviewChangeCMY(BYTE* buffer, int width, int height, short cyan, short magenta, short yellow) {
  MapBuffer(buffer, width, height, CmyMaps(cyan, magenta, yellow));
}

void PreviewHueSaturation(BYTE* buffer, int width, int height, short hue, short saturation, short luminance) {
  MapBuffer(buffer, width, height, HueSaturationPixel{hue, saturation, luminance});
}

void PreviewColorAverage(BYTE* buffer, int width, int height, BYTE red, BYTE green, BYTE blue,
                         const std::array<std::int64_t, 3>& means) {
  // Each offset is the target minus the image mean of that channel, with means[0] being blue. For
  // example, a blue target of 128 with a mean of 100 shifts blue by +28.
  MapBuffer(buffer, width, height, OffsetTables(int(blue - means[0]), int(green - means[1]), int(red - means[2])));
}

void PreviewGamma(BYTE* buffer, int width, int height, double red, double green, double blue) {
  MapBuffer(buffer, width, height, GammaMaps(red, green, blue));
}

void PreviewLevels(BYTE* buffer, int width, int height, float outLow, float outHigh, float inLow, float inHigh,
                   int channel) {
  // The check runs before any table is built, so an invalid code costs nothing.
  if (!IsLevelsChannel(channel)) return;
  MapBuffer(buffer, width, height, LevelsMaps(outLow, outHigh, inLow, inHigh, channel));
}

void PreviewPosterize(BYTE* buffer, int width, int height, int levels) {
  MapBuffer(buffer, width, height, PosterizeMaps(levels));
}

void PreviewTwoTone(BYTE* buffer, int width, int height, int level) {
  MapBuffer(buffer, width, height, TwoTonePixel{level});
}

void PreviewSingleHue(BYTE* buffer, int width, int height, int hue) {
  MapBuffer(buffer, width, height, SingleHuePixel(hue));
}

std::array<std::int64_t, 3> ColorAverageMeans(const CPmImage& image) {
  return ChannelMeans(image.View(image.basePixels));
}

}  // namespace tone
