// The option dialogs of the save operations: JPEG, PNG and TIFF.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"

namespace {
using namespace dlg;

// The high-quality label is right-aligned and ends at 150, where the slider ends (14 + 136), so
// the two labels mark the slider's ends.
constexpr DialogControl kJpegSave[] = {
    GroupBox("圧縮率の設定", IDC_STATIC, 7, 7, 186, 48),
    StaticText("高圧縮", IDC_STATIC, 14, 18, 30, 8),
    StaticText("高画質", IDC_STATIC, 120, 18, 30, 8, kAlignRight),
    Trackbar(IDC_SLIDER1, 14, 28, 136, 20),
    ReadOut(IDC_VALUE1, 156, 32, 28, 12),
    CheckBox("プログレッシブ", IDC_PROGRESSIVE, 14, 62, 80, 10),
    DefPushButton("OK", IDOK, 200, 7, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 200, 25, 50, 14),
};

// The PNG dialog holds only the interlace check box and the two buttons.
constexpr DialogControl kPngSave[] = {
    CheckBox("インタレース", IDC_INTERLACE, 14, 16, 70, 10),
    DefPushButton("OK", IDOK, 100, 7, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 100, 25, 50, 14),
};

// kGroup on the OK button ends the group the two compression buttons form, so arrow keys move only
// between those two.
constexpr DialogControl kTiffSave[] = {
    GroupBox("圧縮", IDC_STATIC, 7, 7, 88, 44),
    RadioButton("非圧縮", IDC_RADIO1, 16, 20, 70, 10, kGroup | kTabStop),
    RadioButton("PACKBITS圧縮", IDC_RADIO2, 16, 34, 70, 10),
    DefPushButton("OK", IDOK, 104, 7, 50, 14, kGroup | kTabStop),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 104, 25, 50, 14),
};

// The templates are listed JPEG, TIFF, PNG, not in the order of the control arrays above.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_JPEG_SAVE, .caption = "Jpeg形式で保存", .x = 0, .y = 0, .cx = 257, .cy = 80, .controls = kJpegSave},
    {.id = IDD_TIFF_SAVE, .caption = "TIFF形式で保存", .x = 0, .y = 0, .cx = 161, .cy = 58, .controls = kTiffSave},
    {.id = IDD_PNG_SAVE, .caption = "PNG形式で保存", .x = 0, .y = 0, .cx = 157, .cy = 46, .controls = kPngSave},
};
}  // namespace

// Returns a span over the three save-option templates.
std::span<const DialogTemplate> SaveOptionDialogTemplates() { return kTemplates; }
