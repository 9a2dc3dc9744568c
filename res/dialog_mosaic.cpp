// The dialogs of the mosaic, tile and pattern filters.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_mosaic.h"

namespace {
using namespace dlg;

// The controls are not listed in screen order: the radius and squareness sliders come first and
// the two frames come near the end.
constexpr DialogControl kCircleMosaic[] = {
    Trackbar(IDC_SLIDER1, 206, 161, 114, 14),
    Trackbar(IDC_SLIDER2, 262, 186, 58, 14),
    DefPushButton("OK", IDOK, 239, 225, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 297, 225, 50, 14),
    ReadOut(IDC_VALUE1, 324, 161, 23, 14),
    ReadOut(IDC_VALUE2, 324, 186, 23, 14),
    Frame(IDC_PREVIEW, 7, 7, 174, 199),
    Frame(IDC_THUMBNAIL, 193, 7, 154, 138),
    StaticText("半径", IDC_STATIC, 188, 161, 15, 8),
    StaticText("四角さ", IDC_STATIC, 239, 186, 20, 8),
};

// cx 354 = 324 + 23 + 7 and cy 246 = 225 + 14 + 7.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_CIRCLE_MOSAIC, .caption = "円形", .x = 0, .y = 0, .cx = 354, .cy = 246, .controls = kCircleMosaic},
};
}  // namespace

std::span<const DialogTemplate> MosaicDialogTemplates() { return kTemplates; }
