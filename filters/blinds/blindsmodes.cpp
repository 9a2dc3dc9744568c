/*
 * Fills the blinds mode table. Each entry ties a mode number to its title, slider layout, caption
 * texts, a template-made preview for its direction or directions, and an image-method wrapper for
 * the command handler. Modes 4 and 5 also mark that their method overwrites the base plane.
 * BlindsArgsOf turns slider positions into method arguments, and FindBlindsMode looks an entry up
 * by mode.
 */
#include "filters/blinds/blindsmodes.h"

#include "filters/blinds/blinds.h"
#include "res/resource.h"

namespace blinds {
namespace {

// The direction is fixed at compile time, so each instance matches the table's plain preview
// function-pointer type.
template <Direction direction>
void PreviewOne(BYTE* buffer, int width, int height, const BlindsArgs& args) {
  PreviewBlinds(buffer, width, height, direction, args.bandWidth, args.shade1);
}

template <Direction first, Direction second>
void PreviewTwo(BYTE* buffer, int width, int height, const BlindsArgs& args) {
  PreviewTwoSets(buffer, width, height, first, second, args.bandWidth, args.shade1, args.shade2);
}

// The member-pointer parameter adapts each CPmImage method to the table's shared apply signature.
template <void (CPmImage::*method)(int, double)>
void ApplyOne(CPmImage& image, const BlindsArgs& args) {
  (image.*method)(args.bandWidth, args.shade1);
}

template <void (CPmImage::*method)(int, double, double)>
void ApplyTwo(CPmImage& image, const BlindsArgs& args) {
  (image.*method)(args.bandWidth, args.shade1, args.shade2);
}

// One band set: the second shade's slider, read-out and caption hidden.
constexpr std::array<SliderMode, 3> kOneSet = {SliderMode{}, SliderMode{}, SliderMode{.hidden = true}};
// With one band set only LABEL1 is relabelled; LABEL3's slider is hidden by kOneSet.
constexpr ControlText kOneSetTexts[] = {{IDC_LABEL1, "明暗"}};
// Modes 4 and 5 use these captions, set no .sliders and so take that member's default, and set
// overwritesBase true, which makes the command handler back the image up itself.
constexpr ControlText kTwoSetsTexts[] = {{IDC_LABEL1, "明暗１"}, {IDC_LABEL3, "明暗２"}};

// The titles of modes 2 to 5 close with a half-width parenthesis, as do
// the history texts of modes 2 and 3.
const BlindsMode kBlindsModes[] = {
    {.mode = 0, .title = "ブラインド（横方向）", .sliders = kOneSet, .convert = BlindsArgsOf,
     .preview = PreviewOne<Direction::kHorizontal>, .texts = kOneSetTexts,
     .extra = {"ブラインド（横方向）", ApplyOne<&CPmImage::ApplyBlindsHorizontal>}},
    {.mode = 1, .title = "ブラインド（縦方向）", .sliders = kOneSet, .convert = BlindsArgsOf,
     .preview = PreviewOne<Direction::kVertical>, .texts = kOneSetTexts,
     .extra = {"ブラインド（縦方向）", ApplyOne<&CPmImage::ApplyBlindsVertical>}},
    {.mode = 2, .title = "ブラインド（左斜め)", .sliders = kOneSet, .convert = BlindsArgsOf,
     .preview = PreviewOne<Direction::kLeftDiagonal>, .texts = kOneSetTexts,
     .extra = {"ブラインド（左斜め)", ApplyOne<&CPmImage::ApplyBlindsLeftDiagonal>}},
    {.mode = 3, .title = "ブラインド（右斜め)", .sliders = kOneSet, .convert = BlindsArgsOf,
     .preview = PreviewOne<Direction::kRightDiagonal>, .texts = kOneSetTexts,
     .extra = {"ブラインド（右斜め)", ApplyOne<&CPmImage::ApplyBlindsRightDiagonal>}},
    {.mode = 4, .title = "ブラインド（縦横)", .convert = BlindsArgsOf,
     .preview = PreviewTwo<Direction::kVertical, Direction::kHorizontal>, .texts = kTwoSetsTexts,
     .extra = {"ブラインド（縦横）", ApplyTwo<&CPmImage::ApplyBlindsCross>, true}},
    {.mode = 5, .title = "ブラインド（両斜め)", .convert = BlindsArgsOf,
     .preview = PreviewTwo<Direction::kLeftDiagonal, Direction::kRightDiagonal>, .texts = kTwoSetsTexts,
     .extra = {"ブラインド（両斜め）", ApplyTwo<&CPmImage::ApplyBlindsDiagonalCross>, true}},
};

}  // namespace

// Example: positions {30, 30, -255} give width 30, shade1 3.0 and shade2 -25.5.
BlindsArgs BlindsArgsOf(const std::array<int, 3>& positions) {
  return {positions[0], positions[1] * 0.1, positions[2] * 0.1};
}

// The dialog, its preview and the command handler all look modes up here.
const BlindsMode* FindBlindsMode(int mode) { return FindMode(kBlindsModes, mode); }

}  // namespace blinds
