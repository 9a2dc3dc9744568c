// The hue gradients' dialog: the 1:1 preview, the thumbnail, and the base
// hue, interval and side-length sliders with their read-outs.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_huegradient.h"

namespace {
using namespace dlg;

// The three slider rows are spaced 18 units apart (113, 131, 149). The side-length label has its
// own id, IDC_LABEL_SIDE, rather than IDC_STATIC, so it can be found by that id.
constexpr DialogControl kHueGradient[] = {
    Frame(IDC_PREVIEW, 7, 7, 151, 165),
    Frame(IDC_THUMBNAIL, 172, 7, 136, 100),
    StaticText("基準色相", IDC_STATIC, 170, 116, 36, 8),
    Trackbar(IDC_SLIDER1, 208, 113, 74, 14),
    ReadOut(IDC_VALUE1, 284, 113, 24, 14),
    StaticText("間隔", IDC_STATIC, 170, 134, 36, 8),
    Trackbar(IDC_SLIDER2, 208, 131, 74, 14),
    ReadOut(IDC_VALUE2, 284, 131, 24, 14),
    StaticText("一辺の長さ", IDC_LABEL_SIDE, 170, 152, 36, 8),
    Trackbar(IDC_SLIDER3, 208, 149, 74, 14),
    ReadOut(IDC_VALUE3, 284, 149, 24, 14),
    DefPushButton("OK", IDOK, 190, 176, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 251, 176, 50, 14),
};

// The size follows from the controls plus a 7-unit margin: cx 315 = 284 + 24 + 7 and cy 197 = 176
// + 14 + 7.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_HUE_GRADIENT, .caption = "色相グラデーション", .x = 0, .y = 0, .cx = 315, .cy = 197,
     .controls = kHueGradient},
};
}  // namespace

// Returns a span over the single template.
std::span<const DialogTemplate> HueGradientDialogTemplates() { return kTemplates; }
