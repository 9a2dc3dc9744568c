// The mode table of the hue gradient dialog: per mode the title (also the
// command's history name), the three sliders, how their positions become
// the method's arguments, the preview routine and the image method, read
// alike by the command handler, the dialog and its preview.
#pragma once

#include <array>

#include "app/dialogmodes.h"
#include "engine/pmimage.h"

namespace huegradient {

// The method's arguments: the side of the hexagons (mode 6 only), the
// interval (the slider's position, five times it in the rotations, where
// the position counts whole turns of the hue) and the base hue.
struct HueGradientArgs {
  int sideLength = 0;
  int interval = 0;
  int baseHue = 0;
};

// Where the preview's region lies: its lower-left pixel in the image, and
// the image's size.
struct PreviewPlace {
  int previewX = 0;
  int previewY = 0;
  int imageWidth = 0;
  int imageHeight = 0;
};

// The slider positions in the order base hue, interval, side length.
using Positions = std::array<int, 3>;
using PreviewFn = void (*)(const BYTE* in, BYTE* out, int width, int height, const HueGradientArgs& args,
                           const PreviewPlace& place);
struct HueGradientExtra {
  void (*apply)(CPmImage& image, const HueGradientArgs& args) = nullptr;
};
using HueGradientMode = DialogMode<3, HueGradientArgs (*)(const Positions&), PreviewFn, HueGradientExtra>;

// Modes 0 horizontal, 1 vertical, 2 left diagonal, 3 concentric, 4 rotation,
// 5 right diagonal, 6 hexagon rotation.
const HueGradientMode* FindHueGradientMode(int mode);

}  // namespace huegradient
