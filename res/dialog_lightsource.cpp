// The dialog of the two light sources and the picture frame.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_lightsource.h"

namespace {
using namespace dlg;

constexpr DialogControl kLightSource[] = {
    Frame(IDC_THUMBNAIL, 7, 7, 150, 168),
    StaticText("光源の大きさ", IDC_LABEL2, 182, 25, 39, 8),
    Trackbar(IDC_SLIDER1, 221, 25, 84, 14),
    ReadOut(IDC_VALUE1, 307, 25, 23, 14),
    StaticText("拡散範囲", IDC_LABEL1, 190, 49, 31, 8),  // ends where its slider starts, as the label above
    Trackbar(IDC_SLIDER2, 221, 49, 84, 14),
    ReadOut(IDC_VALUE2, 307, 49, 23, 14),
    GroupBox("光源の色", IDC_LABEL3, 207, 79, 104, 97),
    Frame(IDC_COLOR_SWATCH, 240, 98, 38, 39),
    PushButton("カラー設定", IDC_COLOR_BUTTON, 234, 152, 50, 14),
    DefPushButton("OK", IDOK, 205, 195, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 264, 195, 50, 14),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_LIGHT_SOURCE, .caption = "光源", .x = 0, .y = 0, .cx = 337, .cy = 216, .controls = kLightSource},
};
}  // namespace

std::span<const DialogTemplate> LightSourceDialogTemplates() { return kTemplates; }
