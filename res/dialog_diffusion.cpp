// The four light-diffusion dialogs: preview, thumbnail, the Preview check
// box with its progress bar, the warning, and a column of sliders.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_diffusion.h"

namespace {
using namespace dlg;

// The same warning serves all four dialogs as a multi-line static under the preview. It says that
// the filter may take very long under some conditions and asks the user to judge from the
// preview's time; the explicit line break splits these two sentences.
constexpr const char* kWarning =
    "このフィルタは条件により処理時間が非常に長くかかる場合があります。\n"
    "プレビューに要する時間から類推し、注意して実行してください。";

// Cloud has two rows, radius and threshold, 24 units apart. Its warning static is 56 high, where
// the other three use 68. The progress bar sits right of the Preview check box on the same line
// and starts hidden.
constexpr DialogControl kCloud[] = {
    Frame(IDC_PREVIEW, 7, 7, 107, 115),
    Frame(IDC_THUMBNAIL, 126, 7, 130, 115),
    CheckBox("プレビュー", IDC_PREVIEW_CHECK, 7, 137, 46, 10),
    ProgressBar(IDC_PROGRESS, 54, 137, 58, 7, kBorder | kSmooth | kHidden),
    StaticText(kWarning, IDC_STATIC, 12, 162, 91, 56),
    StaticText("半径", IDC_STATIC, 123, 139, 20, 8),
    Trackbar(IDC_SLIDER1, 146, 139, 84, 14),
    ReadOut(IDC_VALUE1, 233, 139, 23, 14),
    StaticText("閾値", IDC_STATIC, 123, 163, 20, 8),
    Trackbar(IDC_SLIDER2, 146, 163, 84, 14),
    ReadOut(IDC_VALUE2, 233, 163, 23, 14),
    DefPushButton("OK", IDOK, 149, 208, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 206, 208, 50, 14),
};

// Line has radius, angle and threshold rows at y 139, 163 and 185, in a slider column at x 138.
constexpr DialogControl kLine[] = {
    Frame(IDC_PREVIEW, 7, 7, 102, 116),
    Frame(IDC_THUMBNAIL, 117, 7, 130, 115),
    CheckBox("プレビュー", IDC_PREVIEW_CHECK, 7, 133, 46, 10),
    ProgressBar(IDC_PROGRESS, 54, 133, 53, 7, kBorder | kSmooth | kHidden),
    StaticText(kWarning, IDC_STATIC, 12, 162, 91, 68),
    StaticText("半径", IDC_STATIC, 115, 139, 22, 8),
    Trackbar(IDC_SLIDER1, 138, 139, 84, 14),
    ReadOut(IDC_VALUE1, 224, 139, 23, 14),
    StaticText("角度", IDC_STATIC, 115, 163, 22, 8),
    Trackbar(IDC_SLIDER2, 138, 163, 84, 14),
    ReadOut(IDC_VALUE2, 224, 163, 23, 14),
    StaticText("閾値", IDC_STATIC, 115, 185, 22, 8),
    Trackbar(IDC_SLIDER3, 138, 185, 84, 14),
    ReadOut(IDC_VALUE3, 224, 185, 23, 14),
    DefPushButton("OK", IDOK, 142, 222, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 197, 222, 50, 14),
};

// Cross has radius, two angles and threshold rows at y 142, 162, 181 and 200; OK and Cancel sit at
// 233, below the last row.
constexpr DialogControl kCross[] = {
    Frame(IDC_PREVIEW, 7, 7, 98, 116),
    Frame(IDC_THUMBNAIL, 115, 7, 130, 115),
    CheckBox("プレビュー", IDC_PREVIEW_CHECK, 7, 135, 46, 10),
    ProgressBar(IDC_PROGRESS, 55, 135, 49, 7, kBorder | kSmooth | kHidden),
    StaticText(kWarning, IDC_STATIC, 12, 162, 91, 68),
    StaticText("半径", IDC_STATIC, 113, 142, 22, 8),
    Trackbar(IDC_SLIDER1, 136, 142, 84, 14),
    ReadOut(IDC_VALUE1, 222, 142, 23, 14),
    StaticText("角度１", IDC_STATIC, 113, 162, 22, 8),
    Trackbar(IDC_SLIDER2, 136, 162, 84, 14),
    ReadOut(IDC_VALUE2, 222, 162, 23, 14),
    StaticText("角度２", IDC_STATIC, 113, 181, 22, 8),
    Trackbar(IDC_SLIDER3, 136, 181, 84, 14),
    ReadOut(IDC_VALUE3, 222, 181, 23, 14),
    StaticText("閾値", IDC_STATIC, 113, 200, 22, 8),
    Trackbar(IDC_SLIDER4, 136, 200, 84, 14),
    ReadOut(IDC_VALUE4, 222, 200, 23, 14),
    DefPushButton("OK", IDOK, 138, 233, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 195, 233, 50, 14),
};

// Snow keeps the same row spacing as cross, adds a third angle at 200 and moves the threshold down
// to 219, with the buttons at 249.
constexpr DialogControl kSnow[] = {
    Frame(IDC_PREVIEW, 7, 7, 99, 115),
    Frame(IDC_THUMBNAIL, 117, 7, 130, 115),
    CheckBox("プレビュー", IDC_PREVIEW_CHECK, 7, 129, 46, 10),
    ProgressBar(IDC_PROGRESS, 55, 129, 48, 7, kBorder | kSmooth | kHidden),
    StaticText(kWarning, IDC_STATIC, 12, 162, 91, 68),
    StaticText("半径", IDC_STATIC, 115, 142, 22, 8),
    Trackbar(IDC_SLIDER1, 138, 142, 84, 14),
    ReadOut(IDC_VALUE1, 224, 142, 23, 14),
    StaticText("角度１", IDC_STATIC, 115, 162, 22, 8),
    Trackbar(IDC_SLIDER2, 138, 162, 84, 14),
    ReadOut(IDC_VALUE2, 224, 162, 23, 14),
    StaticText("角度２", IDC_STATIC, 115, 181, 22, 8),
    Trackbar(IDC_SLIDER3, 138, 181, 84, 14),
    ReadOut(IDC_VALUE3, 224, 181, 23, 14),
    StaticText("角度３", IDC_STATIC, 115, 200, 22, 8),
    Trackbar(IDC_SLIDER4, 138, 200, 84, 14),
    ReadOut(IDC_VALUE4, 224, 200, 23, 14),
    StaticText("閾値", IDC_STATIC, 115, 219, 22, 8),
    Trackbar(IDC_SLIDER5, 138, 219, 84, 14),
    ReadOut(IDC_VALUE5, 224, 219, 23, 14),
    DefPushButton("OK", IDOK, 138, 249, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 196, 249, 50, 14),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_LINE_LIGHT, .caption = "ライン", .x = 0, .y = 0, .cx = 254, .cy = 244, .controls = kLine},
    {.id = IDD_CROSS_LIGHT, .caption = "クロス", .x = 0, .y = 0, .cx = 251, .cy = 254, .controls = kCross},
    {.id = IDD_SNOW, .caption = "スノー", .x = 0, .y = 0, .cx = 254, .cy = 270, .controls = kSnow},
    {.id = IDD_CLOUD, .caption = "クラウド", .x = 0, .y = 0, .cx = 263, .cy = 229, .controls = kCloud},
};
}  // namespace

// A view over the static table, valid for the whole run.
std::span<const DialogTemplate> LightDiffusionDialogTemplates() { return kTemplates; }
