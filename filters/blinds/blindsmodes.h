// The blinds dialog's mode table: per mode its title, its history text,
// the sliders it shows, the preview routine and the image method, read
// alike by the command handler, the dialog and its preview.
#pragma once

#include <array>

#include "app/dialogmodes.h"
#include "engine/pmimage.h"

namespace blinds {

// The methods' arguments: the band width, and the shades as slider
// position x 0.1.
struct BlindsArgs {
  int bandWidth = 0;
  double shade1 = 0;
  double shade2 = 0;
};

// The slider positions (width, shade 1, shade 2) as the methods take them.
BlindsArgs BlindsArgsOf(const std::array<int, 3>& positions);

struct BlindsExtra {
  const char* history = nullptr;  // the status and history text
  void (*apply)(CPmImage& image, const BlindsArgs& args) = nullptr;
  // The method leaves its intermediate picture in the base plane.
  bool overwritesBase = false;
};
using BlindsMode = DialogMode<3, BlindsArgs (*)(const std::array<int, 3>&),
                              void (*)(BYTE* buffer, int width, int height, const BlindsArgs& args), BlindsExtra>;

// Modes 0 horizontal, 1 vertical, 2 left diagonal, 3 right diagonal,
// 4 vertical and horizontal, 5 both diagonals.
const BlindsMode* FindBlindsMode(int mode);

}  // namespace blinds
