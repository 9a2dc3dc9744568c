#include "filters/lightsource/lightsourcemodes.h"

#include "res/resource_lightsource.h"

namespace lightsource {
namespace {

constexpr ControlText kLightTexts[] = {
    {IDC_LABEL2, "光源の大きさ"},
    {IDC_LABEL1, "拡散範囲"},
    {IDC_LABEL3, "光源の色"},
};
constexpr ControlText kFrameTexts[] = {
    {IDC_LABEL2, "額縁の幅"},
    {IDC_LABEL3, "額縁の色"},
};
// The frame has a width alone: the spread slider goes with its read-out
// and caption.
constexpr SliderMode kFrameSliders[] = {{}, {.hidden = true}};

constexpr LightSourceMode kModes[] = {
    {.mode = kSphere, .title = "光源を追加（球体）", .texts = kLightTexts, .sliders = {}, .colorKey = "Light1_kyu"},
    {.mode = kCrossLaser, .title = "光源を追加（クロスレーザー）", .texts = kLightTexts, .sliders = {}, .colorKey = "Light1_cross"},
    {.mode = kPictureFrame, .title = "額縁", .texts = kFrameTexts, .sliders = kFrameSliders, .colorKey = "Light1_gaku"},
};

}  // namespace

const LightSourceMode* FindLightSourceMode(int mode) { return FindMode(kModes, mode); }

}  // namespace lightsource
