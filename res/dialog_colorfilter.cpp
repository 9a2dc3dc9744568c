// The dialogs of the colour filters.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_colorfilter.h"

namespace {
using namespace dlg;

// The thumbnail is moved to (30, 30) pixels and given the image's aspect
// when the dialog opens.
constexpr DialogControl kSingleHue[] = {
    DefPushButton("OK", IDOK, 38, 246, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 96, 246, 50, 14),
    Frame(IDC_THUMBNAIL, 14, 7, 142, 168),
    Trackbar(IDC_SLIDER1, 37, 213, 89, 14),
    StaticText("色相", IDC_STATIC, 18, 213, 15, 8),
    ReadOut(IDC_VALUE1, 127, 213, 23, 14),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_SINGLE_HUE, .caption = "カラーフィルタ（単一色相）", .x = 0, .y = 0, .cx = 179, .cy = 267,
     .controls = kSingleHue},
};
}  // namespace

std::span<const DialogTemplate> ColorFilterDialogTemplates() { return kTemplates; }
