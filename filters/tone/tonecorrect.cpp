// The colour-correction methods: offsets, hue and saturation, levels,
// gamma, inversion, grayscale, posterization, two levels, the histogram
// count and the one-colour fill. The arithmetic lives in tonepixel.h, where
// the dialogs' previews find the same routines.
#include <algorithm>

#include "engine/pixelmap.h"
#include "engine/pmimage.h"
#include "filters/common/tonepixel.h"

// OffsetTables takes blue first, matching the stored byte order; the base plane is read and the
// current plane written.
void CPmImage::ApplyColorBalance(short red, short green, short blue) {
  MapChannels(View(basePixels), EnsurePlane(pixels), OffsetTables(blue, green, red), RowSteps::kEach);
}

void CPmImage::ApplyBrightness(short amount) { ApplyColorBalance(amount, amount, amount); }

// A hue turn mixes the channels, so this runs a whole-pixel routine rather than per-channel
// tables.
void CPmImage::ApplyHueSaturation(short hue, short saturation, short luminance) {
  MapPixels(View(basePixels), EnsurePlane(pixels), tone::HueSaturationPixel{hue, saturation, luminance},
            RowSteps::kEach);
}

// Moves each channel's mean onto the target: with a red mean of 100 and red = 130, every red byte
// gets +30. The result goes to the over plane with no row steps, and overChanged marks the change.
void CPmImage::ColorAverage(BYTE red, BYTE green, BYTE blue) {
  const auto mean = ChannelMeans(View(basePixels));
  MapChannels(View(basePixels), EnsurePlane(overPixels),
              OffsetTables(int(blue - mean[0]), int(green - mean[1]), int(red - mean[2])), RowSteps::kNone);
  overChanged = TRUE;
}

void CPmImage::ChangeCMY(short cyan, short magenta, short yellow) {
  MapChannels(View(basePixels), EnsurePlane(overPixels), tone::CmyMaps(cyan, magenta, yellow), RowSteps::kNone);
  overChanged = TRUE;
}

// Source and target are the same current plane; FillPixel reads nothing, so only its writes
// matter.
void CPmImage::FillCurrent(int red, int green, int blue) {
  const PlaneView current = EnsurePlane(pixels);
  MapPixels(current, current, tone::FillPixel{BYTE(blue), BYTE(green), BYTE(red)}, RowSteps::kEach);
}

void CPmImage::ApplyLevels(float outLow, float outHigh, float inLow, float inHigh, int channel) {
  const PlaneView current = EnsurePlane(pixels);
  // EnsurePlane runs before this check, so an unknown channel code still leaves a current plane
  // behind but maps nothing.
  if (!tone::IsLevelsChannel(channel)) return;
  MapChannels(View(basePixels), current, tone::LevelsMaps(outLow, outHigh, inLow, inHigh, channel), RowSteps::kEach);
}

void CPmImage::GetHistogram(int* red, int* green, int* blue) {
  // The counts come from the current plane, which is composed first when missing; each of the
  // three arrays must hold 256 entries.
  if (!pixels) Compose();
  std::fill(red, red + 256, 0);
  std::fill(green, green + 256, 0);
  std::fill(blue, blue + 256, 0);
  VisitPixels(View(pixels), [&](const BYTE* p) {
    ++blue[p[0]];
    ++green[p[1]];
    ++red[p[2]];
  });
}

void CPmImage::ApplyGamma(double red, double green, double blue) {
  MapChannels(View(basePixels), EnsurePlane(pixels), tone::GammaMaps(red, green, blue), RowSteps::kEach);
}

void CPmImage::ApplyInvert() {
  MapChannels(View(basePixels), EnsurePlane(pixels), tone::InvertMaps(), RowSteps::kEach);
}

void CPmImage::ApplyGrayscale() {
  MapPixels(View(basePixels), EnsurePlane(pixels), tone::GrayscalePixel{}, RowSteps::kEach);
}

void CPmImage::ApplyPosterize(int levels) {
  MapChannels(View(basePixels), EnsurePlane(pixels), tone::PosterizeMaps(levels), RowSteps::kEach);
}

void CPmImage::ApplyTwoTone(int level) {
  MapPixels(View(basePixels), EnsurePlane(pixels), tone::TwoTonePixel{level}, RowSteps::kEach);
}
