/*
 * Defines the two roll modes. They share the slider ranges and the hidden colour controls, and
 * differ only in direction, conversion and image method. ArgsOf picks the rolled size from the
 * direction at compile time.
 */
#include "filters/deform/rollmodes.h"

#include "filters/deform/roll.h"
#include "res/resource_deform.h"

namespace roll {
namespace {

template <bool horizontal>
RollArgs ArgsOf(const std::array<int, 2>& positions, int width, int height) {
  const int size = horizontal ? width : height;
  return {ShadeFactor(positions[0], size), Offset(positions[1], size)};
}

// The template's background colour has no use in the roll.
constexpr int kHidden[] = {IDC_ROLL_COLOR_BUTTON, IDC_ROLL_COLOR_GROUP, IDC_COLOR_SWATCH};
// Shade runs from -100 to 100 and angle from 0 to 360, both starting at 0.
constexpr std::array<SliderMode, 2> kSliders = {SliderMode{-100, 100, 0}, SliderMode{0, 360, 0}};

const RollMode kRollModes[] = {
    {.mode = 1, .title = "ロール（水平）", .sliders = kSliders, .convert = ArgsOf<true>,
     .hidden = kHidden, .extra = {true, &CPmImage::ApplyRollHorizontal}},
    {.mode = 2, .title = "ロール（垂直）", .sliders = kSliders, .convert = ArgsOf<false>,
     .hidden = kHidden, .extra = {false, &CPmImage::ApplyRollVertical}},
};

}  // namespace

const RollMode* FindRollMode(int mode) { return FindMode(kRollModes, mode); }

}  // namespace roll
