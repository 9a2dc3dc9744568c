// The colour-correction methods: offsets, hue and saturation, levels,
// gamma, inversion, grayscale, posterization, two levels, the histogram
// count and the one-colour fill. The arithmetic lives in tonepixel.h, where
// the dialogs' previews find the same routines.
#include <algorithm>

#include "engine/planes.h"
#include "engine/pmimage.h"
#include "filters/tone/tonepixel.h"

void CPmImage::ApplyColorBalance(short red, short green, short blue) {
  if (!pixels) pixels = NewPlane();
  tone::MapPlane(basePixels, pixels, width, height, true, tone::OffsetMaps(blue, green, red));
}

void CPmImage::ApplyBrightness(short amount) { ApplyColorBalance(amount, amount, amount); }

void CPmImage::ApplyHueSaturation(short hue, short saturation, short luminance) {
  if (!pixels) pixels = NewPlane();
  tone::MapPlane(basePixels, pixels, width, height, true, tone::HueSaturationPixel{hue, saturation, luminance});
}

void CPmImage::ColorAverage(BYTE red, BYTE green, BYTE blue) {
  const auto mean = tone::ChannelMeans(basePixels, width, height);
  if (!overPixels) overPixels = NewPlane();
  tone::MapPlane(basePixels, overPixels, width, height, false,
                 tone::OffsetMaps(int(blue - mean[0]), int(green - mean[1]), int(red - mean[2])));
  overChanged = TRUE;
}

void CPmImage::ChangeCMY(short cyan, short magenta, short yellow) {
  if (!overPixels) overPixels = NewPlane();
  tone::MapPlane(basePixels, overPixels, width, height, false, tone::CmyMaps(cyan, magenta, yellow));
  overChanged = TRUE;
}

void CPmImage::FillCurrent(int red, int green, int blue) {
  if (!pixels) pixels = NewPlane();
  tone::MapPlane(pixels, pixels, width, height, true, tone::FillPixel{BYTE(blue), BYTE(green), BYTE(red)});
}

void CPmImage::ApplyLevels(float outLow, float outHigh, float inLow, float inHigh, int channel) {
  if (!pixels) pixels = NewPlane();
  if (!tone::IsLevelsChannel(channel)) return;
  tone::MapPlane(basePixels, pixels, width, height, true, tone::LevelsMaps(outLow, outHigh, inLow, inHigh, channel));
}

void CPmImage::GetHistogram(int* red, int* green, int* blue) {
  if (!pixels) Compose();
  std::fill(red, red + 256, 0);
  std::fill(green, green + 256, 0);
  std::fill(blue, blue + 256, 0);
  // A count, not a pixel routine: one pass on this thread.
  for (int r = 0; r < height; ++r) {
    const BYTE* p = PlaneRow(pixels, width, r);
    for (int x = 0; x < width; ++x, p += 3) {
      ++blue[p[0]];
      ++green[p[1]];
      ++red[p[2]];
    }
  }
}

void CPmImage::ApplyGamma(double red, double green, double blue) {
  if (!pixels) pixels = NewPlane();
  tone::MapPlane(basePixels, pixels, width, height, true, tone::GammaMaps(red, green, blue));
}

void CPmImage::ApplyInvert() {
  if (!pixels) pixels = NewPlane();
  tone::MapPlane(basePixels, pixels, width, height, true, tone::InvertMaps());
}

void CPmImage::ApplyGrayscale() {
  if (!pixels) pixels = NewPlane();
  tone::MapPlane(basePixels, pixels, width, height, true, tone::GrayscalePixel{});
}

void CPmImage::ApplyPosterize(int levels) {
  if (!pixels) pixels = NewPlane();
  tone::MapPlane(basePixels, pixels, width, height, true, tone::PosterizeMaps(levels));
}

void CPmImage::ApplyTwoTone(int level) {
  if (!pixels) pixels = NewPlane();
  tone::MapPlane(basePixels, pixels, width, height, true, tone::TwoTonePixel{level});
}
