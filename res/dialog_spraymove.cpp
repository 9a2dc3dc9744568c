// Spray move's dialog. Its initialisation moves every control but the
// labels' sizes: the dialog takes nearly the whole screen.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_spraymove.h"

namespace {
using namespace dlg;

// The direction list's items, in the order of the image methods.
constexpr const char* kDirections[] = {
    "右から左へ", "左から右へ", "上から下へ", "下から上へ", "中心から周辺へ", "指定ポイントから周辺へ",
};

constexpr DialogControl kSprayMove[] = {
    Frame(IDC_THUMBNAIL, 7, 7, 194, 107),
    StaticText("方向", IDC_DIRECTION_LABEL, 107, 133, 15, 8, kGroup),
    ComboBox(IDC_COMBO, 77, 170, 96, 132, kVScroll | kTabStop, kDirections),
    StaticText("半径", IDC_RADIUS_LABEL, 65, 210, 15, 8, kGroup),
    Trackbar(IDC_SLIDER1, 85, 204, 107, 14),
    ReadOut(IDC_VALUE1, 201, 204, 23, 14),
    DefPushButton("OK", IDOK, 219, 65, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 218, 100, 50, 14),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_SPRAY_MOVE, .caption = "スプレー（移動）", .x = 0, .y = 0, .cx = 363, .cy = 225, .controls = kSprayMove},
};
}  // namespace

std::span<const DialogTemplate> SprayMoveDialogTemplates() { return kTemplates; }
