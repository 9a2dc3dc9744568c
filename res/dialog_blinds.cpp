// The blinds dialog: the band width and one or two shades.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_blinds.h"

namespace {
using namespace dlg;

// Three rows whose sliders step by 18 (y 129, 147, 165), each label 2 units below its slider; the
// width row uses IDC_LABEL2 and the two shade rows use IDC_LABEL1 and IDC_LABEL3.
constexpr DialogControl kBlinds[] = {
    Frame(IDC_PREVIEW, 7, 7, 151, 165),
    Frame(IDC_THUMBNAIL, 172, 7, 136, 115),
    StaticText("幅", IDC_LABEL2, 174, 131, 30, 8),
    Trackbar(IDC_SLIDER1, 206, 129, 75, 14),
    ReadOut(IDC_VALUE1, 283, 129, 25, 14),
    StaticText("明暗", IDC_LABEL1, 174, 149, 30, 8),
    Trackbar(IDC_SLIDER2, 206, 147, 75, 14),
    ReadOut(IDC_VALUE2, 283, 147, 25, 14),
    StaticText("明暗", IDC_LABEL3, 174, 167, 30, 8),
    Trackbar(IDC_SLIDER3, 206, 165, 75, 14),
    ReadOut(IDC_VALUE3, 283, 165, 25, 14),
    DefPushButton("OK", IDOK, 190, 188, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 251, 188, 50, 14),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_BLINDS, .caption = "ブラインド", .x = 0, .y = 0, .cx = 315, .cy = 209, .controls = kBlinds},
};
}  // namespace

// A view over the one-entry static table, valid for the whole run.
std::span<const DialogTemplate> BlindsDialogTemplates() { return kTemplates; }
