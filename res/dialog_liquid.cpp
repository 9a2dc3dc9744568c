// The liquid dialog of molten metal and illustration.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_liquid.h"

namespace {
using namespace dlg;

// The spray dialog's layout with both sliders shown; the captions are
// wider for "やわらかさ".
constexpr DialogControl kLiquid[] = {
    Frame(IDC_PREVIEW, 7, 7, 158, 115),
    Frame(IDC_THUMBNAIL, 177, 7, 130, 115),
    StaticText("やわらかさ", IDC_SOFTNESS_LABEL, 7, 135, 36, 8, kGroup),
    Trackbar(IDC_SLIDER1, 44, 135, 91, 14, kTabStop),
    ReadOut(IDC_VALUE1, 141, 135, 23, 14),
    StaticText("光沢", IDC_GLOSS_LABEL, 7, 157, 36, 8, kGroup),
    Trackbar(IDC_SLIDER2, 44, 157, 91, 14, kTabStop),
    ReadOut(IDC_VALUE2, 141, 157, 23, 14),
    DefPushButton("OK", IDOK, 183, 190, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 245, 190, 50, 14),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_LIQUID, .caption = "液体", .x = 0, .y = 0, .cx = 315, .cy = 211, .controls = kLiquid},
};
}  // namespace

std::span<const DialogTemplate> LiquidDialogTemplates() { return kTemplates; }
