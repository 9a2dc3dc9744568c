// The pattern dialog: spacing, radius, brightness, shade and light position,
// and the background colour.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_pattern.h"

namespace {
using namespace dlg;

// The five slider rows are spaced 18 units apart (128 to 200), and each label has its own id. The
// background colour's button is created with id IDC_RADIO1, so it is reached by that id, not
// IDC_COLOR_BUTTON. Its swatch sits beside it in the background group.
constexpr DialogControl kPattern[] = {
    Frame(IDC_PREVIEW, 7, 7, 151, 165),
    Frame(IDC_THUMBNAIL, 172, 7, 136, 115),
    StaticText("間隔", IDC_PATTERN_SPACING_LABEL, 172, 131, 40, 8),
    Trackbar(IDC_SLIDER1, 214, 128, 68, 14),
    ReadOut(IDC_VALUE1, 284, 128, 24, 14),
    StaticText("半径", IDC_PATTERN_RADIUS_LABEL, 172, 149, 40, 8),
    Trackbar(IDC_SLIDER2, 214, 146, 68, 14),
    ReadOut(IDC_VALUE2, 284, 146, 24, 14),
    StaticText("明るさ", IDC_PATTERN_BRIGHTNESS_LABEL, 172, 167, 40, 8),
    Trackbar(IDC_SLIDER3, 214, 164, 68, 14),
    ReadOut(IDC_VALUE3, 284, 164, 24, 14),
    StaticText("陰影", IDC_PATTERN_SHADE_LABEL, 172, 185, 40, 8),
    Trackbar(IDC_SLIDER4, 214, 182, 68, 14),
    ReadOut(IDC_VALUE4, 284, 182, 24, 14),
    StaticText("光源の位置", IDC_PATTERN_LIGHT_LABEL, 172, 203, 40, 8),
    Trackbar(IDC_SLIDER5, 214, 200, 68, 14),
    ReadOut(IDC_VALUE5, 284, 200, 24, 14),
    GroupBox("背景色", IDC_PATTERN_BACKGROUND_GROUP, 7, 180, 151, 30),
    PushButton("カラー設定", IDC_RADIO1, 15, 191, 50, 14),
    Frame(IDC_COLOR_SWATCH, 75, 191, 30, 14),
    DefPushButton("OK", IDOK, 190, 226, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 251, 226, 50, 14),
};

// cy 247 = 226 + 14 + 7, which clears the OK and Cancel row.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_PATTERN, .caption = "ﾀﾞｲｱﾛｸﾞ", .x = 0, .y = 0, .cx = 315, .cy = 247, .controls = kPattern},
};
}  // namespace

// Returns a span over the single pattern template.
std::span<const DialogTemplate> PatternDialogTemplates() { return kTemplates; }
