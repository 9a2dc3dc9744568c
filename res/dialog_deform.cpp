// The dialogs of the roll and the button.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_deform.h"

namespace {
using namespace dlg;

// The thumbnail is moved to (12, 12) pixels and given the image's aspect
// when the dialog opens; the background-colour group stays hidden.
constexpr DialogControl kRoll[] = {
    Frame(IDC_THUMBNAIL, 7, 7, 150, 150),
    GroupBox("背景色", IDC_ROLL_COLOR_GROUP, 170, 7, 80, 62),
    Frame(IDC_COLOR_SWATCH, 180, 21, 30, 20),
    PushButton("カラー設定", IDC_ROLL_COLOR_BUTTON, 180, 47, 50, 14),
    StaticText("陰影", IDC_STATIC, 170, 84, 20, 8),
    Trackbar(IDC_SLIDER1, 192, 82, 70, 14),
    ReadOut(IDC_VALUE1, 264, 82, 24, 14),
    StaticText("角度", IDC_STATIC, 170, 106, 20, 8),
    Trackbar(IDC_SLIDER2, 192, 104, 70, 14),
    ReadOut(IDC_VALUE2, 264, 104, 24, 14),
    StaticText("度", IDC_STATIC, 291, 106, 10, 8),
    DefPushButton("OK", IDOK, 180, 145, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 240, 145, 50, 14),
};

// The thumbnail is moved to (15, 15) pixels and given the image's aspect
// when the dialog opens.
constexpr DialogControl kButtonEffect[] = {
    Frame(IDC_THUMBNAIL, 7, 7, 150, 150),
    StaticText("ボタンの高さ", IDC_STATIC, 170, 30, 46, 8),
    Trackbar(IDC_SLIDER1, 218, 28, 70, 14),
    ReadOut(IDC_VALUE1, 290, 28, 26, 14),
    StaticText("左右の明るさ", IDC_STATIC, 170, 56, 46, 8),
    Trackbar(IDC_SLIDER2, 218, 54, 70, 14),
    ReadOut(IDC_VALUE2, 290, 54, 26, 14),
    StaticText("上下の明るさ", IDC_STATIC, 170, 82, 46, 8),
    Trackbar(IDC_SLIDER3, 218, 80, 70, 14),
    ReadOut(IDC_VALUE3, 290, 80, 26, 14),
    DefPushButton("OK", IDOK, 190, 145, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 250, 145, 50, 14),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_ROLL, .caption = "ロール", .x = 0, .y = 0, .cx = 323, .cy = 166, .controls = kRoll},
    {.id = IDD_BUTTON_EFFECT, .caption = "ボタン", .x = 0, .y = 0, .cx = 323, .cy = 166, .controls = kButtonEffect},
};
}  // namespace

std::span<const DialogTemplate> DeformDialogTemplates() { return kTemplates; }
