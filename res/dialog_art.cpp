// The spray and metal dialogs.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_art.h"

namespace {
using namespace dlg;

// Only the first slider row shows at first; the second row and the draw-colour group carry
// kHidden. Both labels that start a row carry kGroup.
constexpr DialogControl kSpray[] = {
    Frame(IDC_PREVIEW, 7, 7, 158, 115),
    Frame(IDC_THUMBNAIL, 177, 7, 130, 115),
    StaticText("半径", IDC_SPRAY_LABEL1, 7, 135, 15, 8, kGroup),
    Trackbar(IDC_SLIDER1, 28, 135, 107, 14, kTabStop),
    ReadOut(IDC_VALUE1, 141, 135, 23, 14),
    StaticText("角度", IDC_SPRAY_LABEL2, 7, 157, 15, 8, kGroup | kHidden),
    Trackbar(IDC_SLIDER2, 28, 157, 107, 14, kTabStop | kHidden),
    Edit(IDC_VALUE2, 141, 157, 23, 14, kBorder | kReadOnly | kAlignRight | kTabStop | kHidden),
    GroupBox("Static", IDC_DRAW_COLOR_GROUP, 173, 133, 135, 40, kHidden),
    Frame(IDC_DRAW_COLOR_SWATCH, 192, 146, 38, 18, kHidden),
    PushButton("カラー設定", IDC_DRAW_COLOR_BUTTON, 242, 148, 50, 14, kTabStop | kHidden),
    DefPushButton("OK", IDOK, 183, 190, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 245, 190, 50, 14),
};

// The metal dialog has the spray dialog's layout with one slider.
constexpr DialogControl kMetal[] = {
    Frame(IDC_PREVIEW, 7, 7, 158, 115),
    Frame(IDC_THUMBNAIL, 177, 7, 130, 115),
    StaticText("光沢", IDC_STATIC, 7, 135, 15, 8, kGroup),
    Trackbar(IDC_SLIDER1, 28, 135, 107, 14, kTabStop),
    ReadOut(IDC_VALUE1, 141, 135, 23, 14),
    DefPushButton("OK", IDOK, 183, 190, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 245, 190, 50, 14),
};

// Both dialogs are 315 by 211 and put the preview, thumbnail, first slider row and OK/Cancel at
// the same places, so they differ only in the spray's extra hidden controls.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_SPRAY, .caption = "スプレー", .x = 0, .y = 0, .cx = 315, .cy = 211, .controls = kSpray},
    {.id = IDD_METAL, .caption = "金属化", .x = 0, .y = 0, .cx = 315, .cy = 211, .controls = kMetal},
};
}  // namespace

// A view over the static table, valid for the whole run of the program.
std::span<const DialogTemplate> ArtDialogTemplates() { return kTemplates; }
