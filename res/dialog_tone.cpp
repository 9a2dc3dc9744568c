// The dialogs of the tone and colour commands: colour adjustment (five
// modes), tone level (four modes), histogram correction and the fill.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_tone.h"

namespace {
using namespace dlg;

// Same flags as the ReadOut builder except kAlignRight, so the three value boxes of the colour
// adjustment dialog are read-only and reachable with Tab but not right-aligned.
constexpr unsigned kPlainReadOut = kBorder | kReadOnly | kTabStop;

// Each caption, slider and value box share one y (139, 160, 180), so each row lines up. A slider
// runs from 56 to 265 (56 + 209), and its value box starts six units later at 271. The reset
// button, from y 199 to 213, stays inside the group box, which ends at 221 (123 + 98). OK and
// Cancel, at y 228 to 242, fit the 249-unit client height given in kTemplates.
constexpr DialogControl kColorAdjust[] = {
    Frame(IDC_PREVIEW, 7, 7, 168, 107),
    Frame(IDC_THUMBNAIL, 181, 7, 127, 106),
    GroupBox("", IDC_STATIC, 7, 123, 301, 98),
    // The captions end a unit before their sliders (drawn reaching eight
    // units into them).
    StaticText("1234", IDC_ADJUST_LABEL1, 9, 139, 46, 8, kAlignCenter),
    Trackbar(IDC_SLIDER1, 56, 139, 209, 14),
    Edit(IDC_VALUE1, 271, 139, 21, 14, kPlainReadOut),
    StaticText("1234", IDC_ADJUST_LABEL2, 9, 160, 46, 8, kAlignCenter),
    Trackbar(IDC_SLIDER2, 56, 160, 209, 14),
    Edit(IDC_VALUE2, 271, 160, 21, 14, kPlainReadOut),
    StaticText("1234", IDC_ADJUST_LABEL3, 9, 180, 46, 8, kAlignCenter),
    Trackbar(IDC_SLIDER3, 56, 180, 209, 14),
    Edit(IDC_VALUE3, 271, 180, 21, 14, kPlainReadOut),
    PushButton("リセット", IDC_RESET, 222, 199, 50, 14),
    DefPushButton("OK", IDOK, 199, 228, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 258, 228, 50, 14),
};

// Only the swatch and the buttons show; the size edits still exchange their
// values, which the new-picture command reads.
constexpr DialogControl kFill[] = {
    Frame(IDC_FILL_SWATCH, 7, 7, 45, 50),
    DefPushButton("OK", IDOK, 64, 7, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 64, 24, 50, 14),
    PushButton("カラー設定", IDC_COLOR_BUTTON, 64, 43, 50, 14),
    StaticText("Width", IDC_STATIC, 7, 11, 17, 8, kHidden),
    Edit(IDC_VALUE1, 29, 7, 40, 14, kBorder | kAlignRight | kTabStop | kHidden),
    StaticText("pixels", IDC_STATIC, 73, 11, 18, 8, kHidden),
    StaticText("Length", IDC_STATIC, 7, 35, 20, 8, kHidden),
    Edit(IDC_VALUE2, 29, 31, 40, 14, kBorder | kAlignRight | kTabStop | kHidden),
    StaticText("pixels", IDC_STATIC, 73, 35, 18, 8, kHidden),
};

// The slider, label and read-out sit under the thumbnail, whose bottom is at 121. The read-out
// ends at 323 (301 + 22), leaving the same 7-unit margin as the preview on the left of the
// 330-wide client area. The label is created with no text.
constexpr DialogControl kToneLevel[] = {
    Frame(IDC_PREVIEW, 7, 7, 170, 153),
    Frame(IDC_THUMBNAIL, 187, 7, 136, 114),
    Trackbar(IDC_SLIDER1, 190, 126, 127, 14),
    StaticText("", IDC_LEVEL_LABEL, 186, 146, 101, 8),
    ReadOut(IDC_VALUE1, 301, 143, 22, 14),
    DefPushButton("OK", IDOK, 210, 165, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 273, 165, 50, 14),
};

// Only RGB carries kGroup, so the four radios form one group. The 最小値 label's kGroup ends that
// group; without it the group would run on through the later controls. The two tickless sliders
// frame the graph, which spans y 70 to 198: one sits at 56 to 68 and the other at 205 to 217.
constexpr DialogControl kHistogram[] = {
    GroupBox("", IDC_STATIC, 19, 3, 140, 29),
    RadioButton("RGB", IDC_RADIO1, 39, 15, 30, 10, kGroup | kTabStop),
    RadioButton("R", IDC_RADIO2, 69, 15, 21, 10),
    RadioButton("G", IDC_RADIO3, 94, 15, 21, 10),
    RadioButton("B", IDC_RADIO4, 119, 15, 21, 10),
    StaticText("最小値", IDC_LABEL2, 13, 42, 22, 8, kGroup),
    ReadOut(IDC_VALUE1, 36, 38, 23, 14),
    Trackbar(IDC_SLIDER1, 8, 56, 160, 12, kNoTicks | kTabStop),
    Frame(IDC_HISTOGRAM_GRAPH, 8, 70, 158, 128),
    Trackbar(IDC_SLIDER2, 8, 205, 160, 12, kNoTicks | kTabStop),
    StaticText("最大値", IDC_LABEL1, 117, 222, 22, 8),
    ReadOut(IDC_VALUE2, 142, 220, 23, 14),
    Frame(IDC_THUMBNAIL, 175, 7, 150, 106),
    Frame(IDC_PREVIEW, 175, 116, 150, 106),
    DefPushButton("OK", IDOK, 216, 235, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 274, 235, 50, 14),
};

// FindDialogTemplate returns the first entry whose id matches. It scans the families in list order
// and these entries in array order, so an id repeated anywhere shadows its later copies. The Fill
// width of 121 leaves 7 units right of its buttons (64 + 50 = 114).
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_FILL, .caption = "塗りつぶし", .x = 0, .y = 0, .cx = 121, .cy = 64, .controls = kFill},
    {.id = IDD_COLOR_ADJUST, .caption = "ﾀﾞｲｱﾛｸﾞ", .x = 0, .y = 0, .cx = 315, .cy = 249, .controls = kColorAdjust},
    {.id = IDD_HISTOGRAM, .caption = "ヒストグラム補正", .x = 0, .y = 0, .cx = 331, .cy = 256, .controls = kHistogram},
    {.id = IDD_TONE_LEVEL, .caption = "W", .x = 0, .y = 0, .cx = 330, .cy = 186, .controls = kToneLevel},
};
}  // namespace

// The span views a static array, so the template and control addresses that FindDialogTemplate
// hands out stay valid for the whole run. Its name follows the pattern the DIALOGS macro of
// res/dialogs.cpp expands, so a DIALOGS(Tone) line reaches it.
std::span<const DialogTemplate> ToneDialogTemplates() { return kTemplates; }
