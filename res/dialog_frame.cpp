// The application's own windows: the About box and the two dialog bars of
// the main window (the bottom bar and the history bar).
#include "platform/core/wintypes.h"
#include "res/dialogs.h"

namespace {
using namespace dlg;

constexpr DialogControl kAboutBox[] = {
    StaticText("", IDC_APP_ICON, 86, 25, 21, 20),
    // Wide enough for the whole line in the dialog font (92 units clip its
    // last digit).
    StaticText("Pictomorphix Version 1.9.0.0", IDC_STATIC, 55, 61, 100, 8),
    StaticText("Pictomorphix 開発チーム", IDC_STATIC, 38, 80, 127, 8, kAlignCenter),
    DefPushButton("OK", IDOK, 70, 100, 50, 14, kGroup | kTabStop),
};

// The size text spans the area of the other two: the bar shows either the
// image size or the running command's name with its progress.
constexpr DialogControl kStatusBar[] = {
    StaticText("", IDC_STATUS_TEXT, 158, 2, 326, 8),
    ProgressBar(IDC_PROGRESS, 6, 0, 146, 12, kBorder | kSmooth | kHidden),
    StaticText("", IDC_SIZE_TEXT, 9, 1, 457, 8),
};

constexpr DialogControl kHistoryBar[] = {
    ListBox(IDC_HISTORY_LIST, 7, 7, 84, 215, kBorder | kVScroll | kNotify | kSort | kTabStop),
};

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_ABOUTBOX, .caption = "ﾊﾞｰｼﾞｮﾝ情報", .x = 0, .y = 0, .cx = 199, .cy = 140, .controls = kAboutBox},
    {.id = IDD_STATUS_BAR, .caption = "", .x = 0, .y = 0, .cx = 485, .cy = 12, .controls = kStatusBar,
     .style = dlgstyle::kChild},
    {.id = IDD_HISTORY_BAR, .caption = "", .x = 0, .y = 0, .cx = 98, .cy = 284, .controls = kHistoryBar,
     .style = dlgstyle::kChild},
};
}  // namespace

std::span<const DialogTemplate> FrameDialogTemplates() { return kTemplates; }
