// The add-noise, shake, brightness-extreme and motion-blur dialogs.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_noise.h"

namespace {
using namespace dlg;

// The bordered, tab-stop style shared by add-noise's two value edits.
constexpr unsigned kEditStyle = kBorder | kTabStop;

// Each value edit has an up-down control beside it, and its label states the range in its text (1
// to 10, 10 to 10000). The colour group holds the swatch and its button, and the detail group
// holds both edits and the refresh button. cx 271 = 264 + 7 and cy 268 = 247 + 14 + 7.
constexpr DialogControl kAddNoise[] = {
    DefPushButton("OK", IDOK, 160, 247, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 214, 247, 50, 14),
    PushButton("カラー設定", IDC_COLOR_BUTTON, 34, 80, 50, 14),
    Frame(IDC_COLOR_SWATCH, 40, 26, 38, 39),
    RadioButton("均等", IDC_RADIO1, 17, 126, 30, 10, kGroup | kTabStop),
    RadioButton("ランダム", IDC_RADIO2, 56, 126, 41, 10),
    GroupBox("ノイズタイプ", IDC_STATIC, 7, 114, 113, 31),
    StaticText("大きさ(1～10)", IDC_STATIC, 17, 170, 50, 8),  // wider than 40: the whole text in the dialog font
    StaticText("粗さ(10～10000)", IDC_STATIC, 10, 192, 57, 8),  // wider than 48, from 10 not 18: the whole text
    Edit(IDC_VALUE1, 68, 166, 30, 14, kEditStyle),
    UpDown(IDC_SPIN1, 103, 168, 10, 14),
    Edit(IDC_VALUE2, 68, 188, 30, 14, kEditStyle),
    UpDown(IDC_SPIN2, 104, 194, 10, 14),
    Frame(IDC_PREVIEW, 128, 117, 136, 121),
    Frame(IDC_THUMBNAIL, 129, 7, 135, 101),
    GroupBox("ノイズの色", IDC_STATIC, 7, 7, 112, 97),
    PushButton("表示の更新", IDC_REFRESH_PREVIEW, 34, 215, 50, 14),
    GroupBox("詳細", IDC_STATIC, 7, 154, 113, 86),
};

// Sliders 6 and 8 are created hidden at y 7, on the group box's top edge. The visible offset
// sliders 1 and 2 lie between the left/right and up/down labels, with their read-outs after them.
// cx 247 = 240 + 7 and cy 98 = 77 + 14 + 7.
constexpr DialogControl kShake[] = {
    DefPushButton("OK", IDOK, 123, 77, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 181, 77, 50, 14),
    Trackbar(IDC_SLIDER6, 66, 7, 149, 15, kTabStop | kHidden),
    Trackbar(IDC_SLIDER8, 59, 7, 149, 15, kTabStop | kHidden),
    ReadOut(IDC_VALUE1, 204, 23, 23, 14),
    ReadOut(IDC_VALUE2, 204, 47, 23, 14),
    StaticText("左", IDC_STATIC, 21, 23, 8, 8),
    StaticText("上", IDC_STATIC, 21, 47, 8, 8),
    GroupBox("ずらし量", IDC_STATIC, 7, 7, 233, 64),
    StaticText("右", IDC_STATIC, 184, 23, 8, 8),
    StaticText("下", IDC_STATIC, 184, 47, 8, 8),
    Trackbar(IDC_SLIDER1, 34, 23, 143, 14),
    Trackbar(IDC_SLIDER2, 34, 47, 143, 14),
};

// The nine shape buttons form a 3-by-3 grid at x 19, 57 and 95 and y 152, 172 and 192. kGroup on
// RADIO1 makes all nine one choice. Slider 6 is created hidden. cy 226 = 205 + 14 + 7.
constexpr DialogControl kMaxMin[] = {
    Trackbar(IDC_SLIDER1, 171, 163, 107, 14),
    DefPushButton("OK", IDOK, 194, 205, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 254, 205, 50, 14),
    ReadOut(IDC_VALUE1, 284, 163, 23, 14),
    Trackbar(IDC_SLIDER6, 165, 59, 117, 15, kTabStop | kHidden),
    StaticText("半径", IDC_STATIC, 150, 163, 15, 8),
    Frame(IDC_PREVIEW, 7, 7, 158, 115),
    Frame(IDC_THUMBNAIL, 177, 7, 130, 115),
    RadioButton("円形", IDC_RADIO1, 19, 152, 30, 10, kGroup | kTabStop),
    RadioButton("矩形", IDC_RADIO2, 57, 152, 30, 10),
    GroupBox("形状", IDC_STATIC, 7, 137, 136, 82),
    RadioButton("ひし形", IDC_RADIO3, 95, 152, 35, 10),
    RadioButton("水平", IDC_RADIO4, 19, 172, 30, 10),
    RadioButton("垂直", IDC_RADIO5, 57, 172, 30, 10),
    RadioButton("右斜め", IDC_RADIO6, 95, 172, 37, 10),
    RadioButton("左斜め", IDC_RADIO7, 19, 192, 37, 10),
    RadioButton("十字", IDC_RADIO8, 57, 192, 30, 10),
    RadioButton("斜め十時", IDC_RADIO9, 95, 192, 43, 10),
};

// The radio ids do not follow grid order: the top row is RADIO1, RADIO4 and RADIO5, and the bottom
// row is RADIO2, RADIO3 and RADIO6. The hidden smooth progress bar lies over the bottom of the
// direction group. cy 185 = 164 + 14 + 7.
constexpr DialogControl kMotionBlur[] = {
    DefPushButton("OK", IDOK, 179, 164, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 235, 164, 50, 14),
    Frame(IDC_PREVIEW, 7, 7, 124, 115),
    Frame(IDC_THUMBNAIL, 147, 7, 138, 134),
    ProgressBar(IDC_PROGRESS, 7, 170, 150, 8, kSmooth | kHidden),
    RadioButton("水平", IDC_RADIO1, 13, 142, 30, 10, kGroup | kTabStop),
    RadioButton("垂直", IDC_RADIO2, 12, 161, 30, 10),
    RadioButton("右斜め", IDC_RADIO3, 48, 161, 37, 10),
    RadioButton("左斜め", IDC_RADIO4, 48, 141, 37, 10),
    RadioButton("縦横四方", IDC_RADIO5, 88, 141, 43, 10),
    GroupBox("方向", IDC_STATIC, 7, 125, 125, 53),
    RadioButton("斜め四方", IDC_RADIO6, 87, 161, 38, 10),
};

// The shake and motion-blur dialogs share the caption "ぶれ"; only their ids tell them apart.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_ADD_NOISE, .caption = "ノイズを加える", .x = 0, .y = 0, .cx = 271, .cy = 268, .controls = kAddNoise},
    {.id = IDD_SHAKE, .caption = "ぶれ", .x = 0, .y = 0, .cx = 247, .cy = 98, .controls = kShake},
    {.id = IDD_MAX_MIN_BRIGHTNESS, .caption = "ﾀﾞｲｱﾛｸﾞ", .x = 0, .y = 0, .cx = 314, .cy = 226, .controls = kMaxMin},
    {.id = IDD_MOTION_BLUR, .caption = "ぶれ", .x = 0, .y = 0, .cx = 294, .cy = 185, .controls = kMotionBlur},
};
}  // namespace

// Returns a span over the four noise templates.
std::span<const DialogTemplate> NoiseDialogTemplates() { return kTemplates; }
