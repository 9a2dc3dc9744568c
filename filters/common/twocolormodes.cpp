/*
 * Defines the 23 rows of the two-colour dialog with three builders. TwoColors hides the slider and
 * base radios and picks the filter keys for mode 1 and the shared keys otherwise. Gradient shows a
 * bias slider, checks the white base and sets an anchor. Fade starts from Gradient and also hides
 * the base and colour-1 controls. A registry indexed by mode number holds the preview routines,
 * and helpers convert positions, split colours and place anchors.
 */
#include "filters/common/twocolormodes.h"

#include "res/commands.h"
#include "res/resource_print.h"

namespace twocolor {
namespace {

// As a COLORREF with red in the low byte, the second default holds no red.
constexpr ColorKeys kFilterKeys{"ColorFilter1", "ColorFilter2", 0xFFFFFF, 0xFF0000};
constexpr ColorKeys kSharedKeys{"ColorGra1", "ColorGra2", 0xFFFFFF, 0xFFFFFF};

// Controls hidden besides the slider (whose read-out and caption the
// slider's row hides with it).
constexpr int kBaseControls[] = {IDC_BASE_GROUP, IDC_RADIO1, IDC_RADIO2};
// Colour 2's button and swatch stay visible, so fades use only the second colour.
constexpr int kFadeHidden[] = {IDC_BASE_GROUP, IDC_RADIO1, IDC_RADIO2, IDC_COLOR_GROUP, IDC_TWO_COLOR_BUTTON1,
                               IDC_COLOR_SWATCH};

// All other fields keep SliderMode's defaults.
constexpr SliderMode kHiddenSlider{.hidden = true};
constexpr SliderMode kLinear{0, 100, 50, "色の片寄り"};
// Round shapes give a factor of 0.5..1.5 starting at 1.0; linear ones give 0..1.0 starting at 0.5.
constexpr SliderMode kRound{50, 150, 100, "色の片寄り"};
constexpr SliderMode kFadeLinear{0, 100, 50, "ぼかし位置"};
constexpr SliderMode kFadeRound{50, 150, 100, "ぼかし位置"};

// For example, position 150 gives 1.5.
double BiasOf(const TwoColorPositions& positions) { return BiasFactor(positions[0]); }

constexpr TwoColorMode TwoColors(int mode, int command, const char* title, bool note) {
  return {.mode = mode,
          .title = title,
          .sliders = {{kHiddenSlider}},
          .convert = BiasOf,
          .hidden = kBaseControls,
          .extra = {.command = command, .keys = mode == 1 ? kFilterKeys : kSharedKeys, .coarserNote = note}};
}
constexpr TwoColorMode Gradient(int mode, int command, const char* title, SliderMode slider, Anchor anchor) {
  return {.mode = mode,
          .title = title,
          .sliders = {{slider}},
          .convert = BiasOf,
          .extra = {.command = command, .keys = kSharedKeys, .whiteBaseChecked = true, .anchor = anchor}};
}
constexpr TwoColorMode Fade(int mode, int command, const char* title, SliderMode slider, Anchor anchor) {
  // This copies Gradient's row, including the checked white base and the anchor, then swaps in the
  // larger hidden list.
  TwoColorMode row = Gradient(mode, command, title, slider, anchor);
  row.hidden = kFadeHidden;
  return row;
}

constexpr TwoColorMode kModes[] = {
    TwoColors(1, ID_FILTER_COLOR_TWO_COLORS, "カラーフィルタ（２色指定）", false),
    Gradient(2, ID_GRADIENT_LEFT_TO_RIGHT, "グラデーション（左から右へ）", kLinear, Anchor::kNone),
    Gradient(3, ID_GRADIENT_TOP_TO_BOTTOM, "グラデーション（上から下へ）", kLinear, Anchor::kNone),
    Gradient(4, ID_GRADIENT_CENTER_TO_CIRCLE, "グラデーション（中心から円周へ）", kRound, Anchor::kCentre),
    Gradient(5, ID_GRADIENT_CIRCLE_BOTTOM_RIGHT, "グラデーション（右下中心の円）", kRound, Anchor::kBottomRight),
    Gradient(6, ID_GRADIENT_CIRCLE_BOTTOM_LEFT, "グラデーション（左下中心の円）", kRound, Anchor::kBottomLeft),
    Gradient(7, ID_GRADIENT_CENTER_TO_LEFT_RIGHT, "グラデーション（中心から左右へ）", kRound, Anchor::kCentre),
    Gradient(8, ID_GRADIENT_CENTER_TO_TOP_BOTTOM, "グラデーション（中心から上下へ）", kRound, Anchor::kCentre),
    Gradient(9, ID_GRADIENT_CIRCLE_TOP_RIGHT, "グラデーション（右上中心の円）", kRound, Anchor::kTopRight),
    Gradient(10, ID_GRADIENT_CIRCLE_TOP_LEFT, "グラデーション（左上中心の円）", kRound, Anchor::kTopLeft),
    Gradient(11, ID_GRADIENT_BOTTOM_RIGHT_TO_TOP_LEFT, "グラデーション（右下から上と左へ）", kRound, Anchor::kBottomRight),
    Gradient(12, ID_GRADIENT_TOP_RIGHT_TO_BOTTOM_LEFT, "グラデーション（右上から下と左へ）", kRound, Anchor::kTopRight),
    // The crossed pair: command 33037 opens mode 13, command 33036 mode 14.
    Gradient(13, ID_GRADIENT_BOTTOM_LEFT_TO_TOP_RIGHT, "グラデーション（左下から上と右へ）", kRound, Anchor::kBottomLeft),
    Gradient(14, ID_GRADIENT_TOP_LEFT_TO_BOTTOM_RIGHT, "グラデーション（左上から下と右へ）", kRound, Anchor::kTopLeft),
    Gradient(15, ID_GRADIENT_CENTER_TO_ALL_SIDES, "グラデーション（中心から上下左右へ）", kRound, Anchor::kCentre),
    TwoColors(16, ID_FILTER_PRINT_TWO_COLOR_ORDERED, "２色の印刷物（組織的）", true),
    TwoColors(17, ID_FILTER_PRINT_TWO_COLOR_DIFFUSION, "２色の印刷物（誤差拡散）", true),
    TwoColors(18, ID_FILTER_PRINT_TWO_COLOR_THREE_LEVEL, "２色の印刷物（３値化）", true),
    Fade(19, ID_GRADIENT_FADE_RIGHT, "フェードアウト（右へ）", kFadeLinear, Anchor::kNone),
    Fade(20, ID_GRADIENT_FADE_DOWN, "フェードアウト（下へ）", kFadeLinear, Anchor::kNone),
    Fade(21, ID_GRADIENT_FADE_CIRCLE, "フェードアウト（円周へ）", kFadeRound, Anchor::kCentre),
    Fade(22, ID_GRADIENT_FADE_LEFT, "フェードアウト（左へ）", kFadeLinear, Anchor::kNone),
    Fade(23, ID_GRADIENT_FADE_UP, "フェードアウト（上へ）", kFadeLinear, Anchor::kNone),
};

// One slot beyond the count lets the mode number index the array directly; slot 0 is never set.
TwoColorPreview g_previews[kTwoColorModeCount + 1] = {};

}  // namespace

TwoColorPreview FindTwoColorPreview(int mode) {
  // Unregistered and out-of-range modes both give null.
  return mode >= 1 && mode <= kTwoColorModeCount ? g_previews[mode] : nullptr;
}

void RegisterTwoColorPreview(int mode, TwoColorPreview preview) {
  // Out-of-range modes are ignored, and a later registration for the same mode replaces the
  // earlier one.
  if (mode >= 1 && mode <= kTwoColorModeCount) g_previews[mode] = preview;
}

double BiasFactor(int position) { return position * 0.01; }

Colors BytesOf(COLORREF color1, COLORREF color2) {
  return {GetRValue(color1), GetGValue(color1), GetBValue(color1),
          GetRValue(color2), GetGValue(color2), GetBValue(color2)};
}

CPoint AnchorPoint(Anchor anchor, int w, int h) {
  switch (anchor) {
    // For w = 101 and h = 50, integer division gives (50, 25).
    case Anchor::kCentre: return {w / 2, h / 2};
    case Anchor::kTopLeft: return {0, 0};
    // Right and bottom corners use w and h themselves, one past the last pixel index.
    case Anchor::kTopRight: return {w, 0};
    case Anchor::kBottomLeft: return {0, h};
    case Anchor::kBottomRight: return {w, h};
    case Anchor::kNone: break;
  }
  // kNone and any value not listed fall back to the origin.
  return {0, 0};
}


const TwoColorMode* FindTwoColorMode(int mode) { return FindMode(kModes, mode); }

// All 23 rows in table order, which is also mode order.
std::span<const TwoColorMode> TwoColorModes() { return kModes; }

}  // namespace twocolor
