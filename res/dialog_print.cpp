// The dialogs of the print looks and the size commands: the two-colour
// dialog (23 modes), resize, fine shrink and the reduced-image tilings.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_print.h"

namespace {
using namespace dlg;

// Two colour groups stand side by side, each a swatch above a setting button. The second swatch is
// created with id IDC_PREVIEW, and the two buttons are IDC_TWO_COLOR_BUTTON1 and
// IDC_COLOR_BUTTON2. The white and black base buttons form one group. cx 339 = 332 + 7 and cy 243
// = 222 + 14 + 7.
constexpr DialogControl kTwoColor[] = {
    Frame(IDC_THUMBNAIL, 7, 7, 142, 173),
    GroupBox("", IDC_COLOR_GROUP, 178, 7, 73, 120),
    Frame(IDC_COLOR_SWATCH, 197, 31, 38, 39),
    PushButton("カラー設定", IDC_TWO_COLOR_BUTTON1, 190, 92, 50, 14),
    GroupBox("", IDC_STATIC, 259, 7, 73, 120),
    Frame(IDC_PREVIEW, 277, 31, 38, 39),
    PushButton("カラー設定", IDC_COLOR_BUTTON2, 270, 92, 50, 14),
    GroupBox("ベース設定", IDC_BASE_GROUP, 179, 137, 153, 40),
    RadioButton("白ベース", IDC_RADIO1, 205, 156, 42, 10, kGroup | kTabStop),
    RadioButton("黒ベース", IDC_RADIO2, 266, 156, 42, 10),
    StaticText("色の片寄り", IDC_BIAS_LABEL, 178, 195, 34, 8, kGroup),
    Trackbar(IDC_SLIDER1, 217, 195, 84, 14),
    ReadOut(IDC_VALUE1, 303, 195, 23, 14),
    DefPushButton("OK", IDOK, 221, 222, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 282, 222, 50, 14),
};

// The items of the resize dialog's interpolation combo.
constexpr const char* kInterpolations[] = {"ニアレストネイバー法", "バイリニア法"};
// Shared by the width and height edits of both the resize and the fine-shrink dialogs.
constexpr unsigned kSizeEdit = kBorder | kTabStop;

// The combo's height of 45 covers its drop-down list, so it may reach past the dialog's bottom;
// the dialog's cy 117 = 96 + 14 + 7 comes from the advice button's row.
constexpr DialogControl kResize[] = {
    DefPushButton("OK", IDOK, 194, 7, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 194, 29, 50, 14),
    StaticText("幅（ピクセル数）", IDC_STATIC, 39, 18, 46, 8),
    Edit(IDC_WIDTH, 91, 17, 40, 14, kSizeEdit),
    // Five units wider to the left than drawn for the original font: the
    // substitute Gothic needs them to show the text on one line.
    StaticText("高さ（ピクセル数）", IDC_STATIC, 29, 41, 56, 8),
    Edit(IDC_HEIGHT, 91, 41, 40, 14, kSizeEdit),
    CheckBox("アスペクト比を保つ", IDC_KEEP_ASPECT, 91, 67, 71, 10),
    ComboBox(IDC_COMBO, 90, 96, 86, 45, kSort | kVScroll | kTabStop, kInterpolations),
    StaticText("補間アルゴリズム", IDC_INTERPOLATION_LABEL, 32, 97, 53, 8),
    PushButton("アドバイス", IDC_ADVICE, 194, 96, 50, 14),
};

// The size group on the left holds the width and height edits and the aspect check box. The
// ignore-colour group on the right holds the swatch, its check box and the advice button. cy 243 =
// 222 + 14 + 7.
constexpr DialogControl kFineShrink[] = {
    DefPushButton("OK", IDOK, 167, 222, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 225, 222, 50, 14),
    StaticText("幅（ピクセル数）", IDC_STATIC, 18, 161, 46, 8),
    Edit(IDC_WIDTH, 70, 160, 40, 14, kSizeEdit),
    // Widened as in kResize, and three units right of where it was drawn,
    // clear of the group box's frame line.
    StaticText("高さ（ピクセル数）", IDC_STATIC, 11, 184, 56, 8),
    Edit(IDC_HEIGHT, 70, 184, 40, 14, kSizeEdit),
    CheckBox("アスペクト比を保つ", IDC_KEEP_ASPECT, 70, 210, 66, 10),
    Frame(IDC_PREVIEW, 7, 7, 135, 129),
    Frame(IDC_THUMBNAIL, 154, 7, 130, 129),
    Frame(IDC_IGNORE_SWATCH, 172, 161, 20, 20),
    CheckBox("指定色を無視する", IDC_IGNORE_COLOR, 203, 167, 69, 10),
    GroupBox("無視する色", IDC_STATIC, 155, 145, 124, 67),
    GroupBox("サイズ設定", IDC_STATIC, 7, 145, 134, 84),
    PushButton("アドバイス", IDC_ADVICE, 203, 189, 50, 14),
};

// The read-out is 39 units wide, wider than the 23 or 24 units used elsewhere.
constexpr DialogControl kReducedImage[] = {
    DefPushButton("OK", IDOK, 193, 7, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 193, 24, 50, 14),
    StaticText("何分の一に縮小しますか", IDC_STATIC, 7, 18, 74, 8),
    Trackbar(IDC_SLIDER1, 19, 42, 107, 14),
    ReadOut(IDC_VALUE1, 144, 41, 39, 14),
};

// The two-colour and fine-shrink dialogs share the height 243.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_TWO_COLOR, .caption = "カラーフィルタ（２色指定）", .x = 0, .y = 0, .cx = 339, .cy = 243,
     .controls = kTwoColor},
    {.id = IDD_RESIZE, .caption = "拡大・縮小", .x = 0, .y = 0, .cx = 251, .cy = 117, .controls = kResize},
    {.id = IDD_FINE_SHRINK, .caption = "綺麗に縮小", .x = 0, .y = 0, .cx = 291, .cy = 243, .controls = kFineShrink},
    {.id = IDD_REDUCED_IMAGE, .caption = "縮小画像", .x = 0, .y = 0, .cx = 250, .cy = 94, .controls = kReducedImage},
};
}  // namespace

// Returns a span over the four print and size templates.
std::span<const DialogTemplate> PrintDialogTemplates() { return kTemplates; }
