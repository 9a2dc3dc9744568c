// The painting and washi dialogs: the preview on the left, the thumbnail
// on the right, the sliders below. The washi dialog's rank slider is
// created hidden: the user never sets it, it holds the window's median.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_paint.h"

namespace {
using namespace dlg;

constexpr DialogControl kPainting[] = {
    Frame(IDC_PREVIEW, 7, 7, 158, 115),
    Frame(IDC_THUMBNAIL, 177, 7, 130, 115),
    StaticText("半径", IDC_STATIC, 7, 135, 20, 8, kGroup),
    Trackbar(IDC_SLIDER1, 28, 135, 107, 14),
    ReadOut(IDC_VALUE1, 141, 135, 23, 14),
    StaticText("明るさ", IDC_STATIC, 7, 157, 20, 8, kGroup),
    Trackbar(IDC_SLIDER2, 28, 157, 107, 14),
    ReadOut(IDC_VALUE2, 141, 157, 23, 14),
    DefPushButton("OK", IDOK, 183, 190, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 245, 190, 50, 14),
};

constexpr DialogControl kWashi[] = {
    Frame(IDC_PREVIEW, 7, 7, 158, 115),
    Frame(IDC_THUMBNAIL, 177, 7, 130, 115),
    StaticText("半径", IDC_STATIC, 7, 135, 20, 8, kGroup),
    Trackbar(IDC_SLIDER1, 28, 135, 107, 14),
    ReadOut(IDC_VALUE1, 141, 135, 23, 14),
    StaticText("粗さ", IDC_STATIC, 7, 157, 20, 8, kGroup),
    Trackbar(IDC_SLIDER3, 28, 157, 107, 14),
    ReadOut(IDC_VALUE3, 141, 157, 23, 14),
    StaticText("明るさ", IDC_STATIC, 177, 135, 20, 8, kGroup | kHidden),
    Trackbar(IDC_SLIDER2, 198, 135, 80, 14, kTicksBoth | kTabStop | kHidden),
    Edit(IDC_VALUE2, 284, 135, 23, 14, kBorder | kReadOnly | kAlignRight | kTabStop | kHidden),
    DefPushButton("OK", IDOK, 183, 190, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 245, 190, 50, 14),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_PAINTING, .caption = "絵画", .x = 0, .y = 0, .cx = 315, .cy = 211, .controls = kPainting},
    {.id = IDD_WASHI, .caption = "和紙", .x = 0, .y = 0, .cx = 315, .cy = 211, .controls = kWashi},
};
}  // namespace

std::span<const DialogTemplate> PaintDialogTemplates() { return kTemplates; }
