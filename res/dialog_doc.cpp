// The document's dialogs: the image chooser and the window of compose mode,
// the panel below the mask-open file dialog, and the mask merge choice.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"

namespace {
using namespace dlg;

constexpr DialogControl kComposeImage[] = {
    Frame(IDC_THUMBNAIL, 7, 7, 195, 179),
    // The styles of the main window's history list: entries are only ever
    // inserted at an index, so the sort style orders nothing.
    ListBox(IDC_HISTORY_LIST, 212, 7, 104, 152, kBorder | kVScroll | kNotify | kSort | kTabStop),
    StaticText("現在編集中の画像に合成する\n画像を選んでください。", IDC_STATIC, 217, 165, 92, 19),
    DefPushButton("OK", IDOK, 210, 192, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 266, 192, 50, 14),
};

constexpr DialogControl kComposeMode[] = {
    StaticText("合成メニューから合成ツールを選択し、画像上をドラッグした後、確定ボタンをクリックしてください。",
               IDC_STATIC, 7, 7, 163, 23),
    DefPushButton("確定", IDOK, 26, 36, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 82, 36, 50, 14),
};

constexpr unsigned kInfoField = kBorder | kReadOnly | kTabStop;

constexpr DialogControl kCustomFile[] = {
    Edit(IDC_VALUE3, 7, 7, 94, 14, kInfoField),
    Edit(IDC_VALUE1, 7, 27, 257, 14, kInfoField),
    Edit(IDC_VALUE2, 7, 47, 257, 14, kInfoField),
};

constexpr DialogControl kMaskOpen[] = {
    DefPushButton("OK", IDOK, 122, 7, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 122, 24, 50, 14),
    GroupBox("現在のマスクとの合成方法", IDC_STATIC, 7, 7, 99, 75),
    RadioButton("新規に開く", IDC_RADIO1, 24, 24, 47, 10, kGroup | kTabStop),
    RadioButton("明るい方を採用", IDC_RADIO2, 24, 44, 61, 10),
    RadioButton("暗い方を採用", IDC_RADIO3, 24, 63, 55, 10),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_COMPOSE_IMAGE, .caption = "合成画像の設定", .x = 0, .y = 0, .cx = 323, .cy = 213,
     .controls = kComposeImage},
    {.id = IDD_COMPOSE_MODE, .caption = "合成モード", .x = 0, .y = 0, .cx = 177, .cy = 57,
     .controls = kComposeMode, .style = dlgstyle::kCaption | dlgstyle::kSysMenu},
    {.id = IDD_CUSTOM_FILE, .caption = "", .x = 0, .y = 0, .cx = 271, .cy = 68, .controls = kCustomFile,
     .style = dlgstyle::kChild},
    {.id = IDD_MASK_OPEN, .caption = "マスクを開く", .x = 0, .y = 0, .cx = 179, .cy = 94, .controls = kMaskOpen},
};
}  // namespace

std::span<const DialogTemplate> DocumentDialogTemplates() { return kTemplates; }
