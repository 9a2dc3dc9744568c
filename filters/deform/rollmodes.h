// The roll dialog's two modes: per mode its title (also the history
// text), the direction rolled, the conversion of the dialog's positions
// to the method's arguments and the image method, read alike by the
// command handler, the dialog and its preview (CRollDlg's preview routines
// by the direction).
#pragma once

#include <array>
#include <cstddef>

#include "app/dialogmodes.h"
#include "engine/pmimage.h"

namespace roll {

struct RollArgs {
  double shadeFactor = 0;
  int offset = 0;
};

struct RollExtra {
  bool horizontal = true;
  void (CPmImage::*apply)(double shadeFactor, int offset) = nullptr;
};
// convert takes the positions (shade, angle) and the picture's width and
// height before the command.
using RollMode =
    DialogMode<2, RollArgs (*)(const std::array<int, 2>& positions, int width, int height), std::nullptr_t, RollExtra>;

// Mode 1 rolls round a vertical axis (the width shrinks), mode 2 round a
// horizontal one (the height shrinks).
const RollMode* FindRollMode(int mode);

}  // namespace roll
