/*
 * Builds the hue gradient mode table that the command handler, the dialog and its preview all look
 * up by number. Each row names its three sliders and a convert function that maps slider positions
 * to HueGradientArgs. It also names a preview routine working on raw buffers and an apply routine
 * that calls the matching CPmImage method. Templates turn each shape and each member-function
 * pointer into a plain function pointer, so every row fits the one DialogMode type.
 */
#include "filters/huegradient/huegradientmodes.h"

#include "filters/huegradient/huegradient.h"
#include "res/resource_huegradient.h"

namespace huegradient {
namespace {

// The Positions array holds base hue, interval, side, while the args struct holds them as side,
// interval, base hue. The index order reverses them; for example {30, 10, 0} gives sideLength 0,
// interval 10 and baseHue 30.
HueGradientArgs Plain(const Positions& p) { return {p[2], p[1], p[0]}; }
// The rotations' slider counts the hue's turns per turn about the centre.
// A turn about the centre spans 720 of the doubled angle, so the methods
// take five times the position (720 x 5 x 0.1 = 360 degrees per count).
HueGradientArgs TimesFive(const Positions& p) { return {p[2], p[1] * 5, p[0]}; }

// The shape is bound at compile time, so each instantiation has exactly the PreviewFn signature
// that the table stores.
template <HueShape shape>
void GradientPreview(const BYTE* in, BYTE* out, int width, int height, const HueGradientArgs& a,
                     const PreviewPlace& place) {
  PreviewHueGradientBuffer(in, out, width, height, shape, a.interval, a.baseHue, place.previewX, place.previewY,
                           place.imageWidth, place.imageHeight);
}

// The place is ignored here, since the hexagons are anchored at the buffer itself.
void HexagonPreview(const BYTE* in, BYTE* out, int width, int height, const HueGradientArgs& a, const PreviewPlace&) {
  PreviewHueHexagonBuffer(in, out, width, height, a.sideLength, a.interval, a.baseHue);
}

// Binds one of the six two-argument image methods, so the modes that share the (interval, baseHue)
// signature can share this adapter.
template <void (CPmImage::*method)(int, int)>
void Apply(CPmImage& image, const HueGradientArgs& a) {
  (image.*method)(a.interval, a.baseHue);
}

// This method takes three arguments, which is why it needs its own adapter instead of Apply.
void ApplyHexagons(CPmImage& image, const HueGradientArgs& a) {
  image.ApplyHueGradientHexagonRotation(a.sideLength, a.interval, a.baseHue);
}

// The base hue's slider is shared by all seven modes.
constexpr SliderMode kBaseHue{-180, 180, 0};
// The interval's slider is used by the four plain shapes, modes 0, 1, 2, 3 and 5.
constexpr SliderMode kStep{1, 30, 10};
// Modes 4 and 6 use this slider, and both pair it with TimesFive.
constexpr SliderMode kTurns{1, 6, 1};
// Only mode 6 shows a side slider.
constexpr SliderMode kSide{5, 100, 20};
// Modes 0 to 5 use this to hide the third slider; their sideLength then comes from a hidden
// position that no method reads.
constexpr SliderMode kNoSide{.hidden = true};
// Without hexagons the side slider and its read-out are hidden and its
// caption emptied.
constexpr ControlText kNoSideCaption[] = {{IDC_LABEL_SIDE, ""}};

// FindMode looks rows up by .mode. Mode 6 carries no texts, so the side caption stays, and it is
// the only row whose extra calls ApplyHexagons.
constexpr HueGradientMode kModes[] = {
    {.mode = 0, .title = "色相グラデーション（水平）", .sliders = {kBaseHue, kStep, kNoSide}, .convert = Plain,
     .preview = GradientPreview<HueShape::kHorizontal>, .texts = kNoSideCaption,
     .extra = {Apply<&CPmImage::ApplyHueGradientHorizontal>}},
    {.mode = 1, .title = "色相グラデーション（垂直）", .sliders = {kBaseHue, kStep, kNoSide}, .convert = Plain,
     .preview = GradientPreview<HueShape::kVertical>, .texts = kNoSideCaption,
     .extra = {Apply<&CPmImage::ApplyHueGradientVertical>}},
    {.mode = 2, .title = "色相グラデーション（左斜め）", .sliders = {kBaseHue, kStep, kNoSide}, .convert = Plain,
     .preview = GradientPreview<HueShape::kLeftDiagonal>, .texts = kNoSideCaption,
     .extra = {Apply<&CPmImage::ApplyHueGradientLeftDiagonal>}},
    {.mode = 3, .title = "色相グラデーション（同心円）", .sliders = {kBaseHue, kStep, kNoSide}, .convert = Plain,
     .preview = GradientPreview<HueShape::kConcentric>, .texts = kNoSideCaption,
     .extra = {Apply<&CPmImage::ApplyHueGradientConcentric>}},
    {.mode = 4, .title = "色相グラデーション（回転）", .sliders = {kBaseHue, kTurns, kNoSide}, .convert = TimesFive,
     .preview = GradientPreview<HueShape::kRotation>, .texts = kNoSideCaption,
     .extra = {Apply<&CPmImage::ApplyHueGradientRotation>}},
    {.mode = 5, .title = "色相グラデーション（右斜め）", .sliders = {kBaseHue, kStep, kNoSide}, .convert = Plain,
     .preview = GradientPreview<HueShape::kRightDiagonal>, .texts = kNoSideCaption,
     .extra = {Apply<&CPmImage::ApplyHueGradientRightDiagonal>}},
    {.mode = 6, .title = "色相グラデーション（正六角形回転）", .sliders = {kBaseHue, kTurns, kSide},
     .convert = TimesFive, .preview = HexagonPreview, .extra = {ApplyHexagons}},
};

}  // namespace

// Returns null for a number that has no row; RunPreview and PreviewHueGradient check for null
// before using the result.
const HueGradientMode* FindHueGradientMode(int mode) { return FindMode(kModes, mode); }

}  // namespace huegradient
