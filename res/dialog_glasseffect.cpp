// The dialogs of the glass effect and the square pyramid.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_glasseffect.h"

namespace {
using namespace dlg;

// The glass dialog puts the preview frame on the left and the thumbnail on the right, with the
// width and length rows beneath the thumbnail, each a label, a slider and its read-out. kGroup on
// the triangle button starts the group that the rhombus and hexagon buttons join, so the three
// shapes act as one choice.
constexpr DialogControl kGlass[] = {
    Frame(IDC_PREVIEW, 7, 7, 151, 165),
    Frame(IDC_THUMBNAIL, 172, 7, 136, 115),
    StaticText("幅", IDC_STATIC, 174, 131, 30, 8),
    Trackbar(IDC_SLIDER1, 206, 128, 76, 14),
    ReadOut(IDC_VALUE1, 284, 128, 24, 14),
    StaticText("長さ", IDC_STATIC, 174, 149, 30, 8),
    Trackbar(IDC_SLIDER2, 206, 146, 76, 14),
    ReadOut(IDC_VALUE2, 284, 146, 24, 14),
    GroupBox("形状", IDC_STATIC, 172, 164, 136, 26),
    RadioButton("三角形", IDC_RADIO1, 178, 175, 40, 10, kGroup),
    RadioButton("ひし形", IDC_RADIO2, 220, 175, 40, 10),
    RadioButton("六角形", IDC_RADIO3, 262, 175, 40, 10),
    DefPushButton("OK", IDOK, 190, 198, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 251, 198, 50, 14),
};

// The pyramid dialog has the same two frames. Its block-size group sits under the preview, and the
// centre-point group sits under the thumbnail. Each centre slider lies between its two end labels
// (left/right, down/up). The fourth read-out is created as IDC_PYRAMID_VALUE4, not IDC_VALUE4, so
// it is reached by that id.
constexpr DialogControl kPyramid[] = {
    Frame(IDC_PREVIEW, 7, 7, 151, 165),
    Frame(IDC_THUMBNAIL, 172, 7, 136, 115),
    GroupBox("ブロックサイズ", IDC_STATIC, 7, 178, 151, 46),
    StaticText("幅", IDC_STATIC, 13, 190, 20, 8),
    Trackbar(IDC_SLIDER1, 35, 188, 90, 14),
    ReadOut(IDC_VALUE1, 128, 188, 24, 14),
    StaticText("長さ", IDC_STATIC, 13, 206, 20, 8),
    Trackbar(IDC_SLIDER2, 35, 204, 90, 14),
    ReadOut(IDC_VALUE2, 128, 204, 24, 14),
    GroupBox("中心点", IDC_STATIC, 172, 128, 136, 46),
    StaticText("左", IDC_STATIC, 176, 140, 10, 8),
    Trackbar(IDC_SLIDER3, 188, 138, 80, 14),
    StaticText("右", IDC_STATIC, 270, 140, 10, 8),
    ReadOut(IDC_VALUE3, 282, 138, 24, 14),
    StaticText("下", IDC_STATIC, 176, 156, 10, 8),
    Trackbar(IDC_SLIDER4, 188, 154, 80, 14),
    StaticText("上", IDC_STATIC, 270, 156, 10, 8),
    ReadOut(IDC_PYRAMID_VALUE4, 282, 154, 24, 14),
    DefPushButton("OK", IDOK, 190, 210, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 251, 210, 50, 14),
};

// Each size leaves a 7-unit margin past the furthest control: for the glass dialog, cx 315 = 172 +
// 136 + 7 and cy 219 = 198 + 14 + 7; for the pyramid, cy 231 = 210 + 14 + 7.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_GLASS, .caption = "ガラス効果", .x = 0, .y = 0, .cx = 315, .cy = 219, .controls = kGlass},
    {.id = IDD_PYRAMID, .caption = "四角錘", .x = 0, .y = 0, .cx = 315, .cy = 231, .controls = kPyramid},
};
}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const DialogTemplate> GlassEffectDialogTemplates() { return kTemplates; }
