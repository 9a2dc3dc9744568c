// The dialogs of the blur and sharpen filters (four modes), the unsharp
// mask and flow (two modes) and the custom filter.
#include <array>

#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_blur.h"

namespace {
using namespace dlg;

// The progress bar the previews set and step; never shown.
constexpr unsigned kHiddenBar = kBorder | kHidden;

constexpr DialogControl kBlur[] = {
    Frame(IDC_PREVIEW, 7, 7, 176, 187),
    Frame(IDC_THUMBNAIL, 191, 7, 111, 106),
    StaticText("強度", IDC_STATIC, 7, 220, 15, 8),
    Trackbar(IDC_SLIDER1, 26, 214, 130, 14),
    ReadOut(IDC_VALUE1, 160, 214, 22, 14),
    DefPushButton("OK", IDOK, 194, 214, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 252, 214, 50, 14),
    ProgressBar(IDC_PROGRESS, 84, 27, 150, 8, kHiddenBar),
};

constexpr DialogControl kUnsharpMask[] = {
    Frame(IDC_PREVIEW, 7, 7, 140, 114),
    Frame(IDC_THUMBNAIL, 163, 7, 147, 141),
    StaticText("半径", IDC_LABEL2, 7, 136, 15, 8),
    Trackbar(IDC_SLIDER1, 30, 136, 90, 14),
    ReadOut(IDC_VALUE1, 123, 136, 23, 14),
    StaticText("明るさ", IDC_LABEL1, 7, 161, 19, 8),
    Trackbar(IDC_SLIDER2, 30, 161, 90, 14),
    ReadOut(IDC_VALUE2, 123, 161, 23, 14),
    DefPushButton("OK", IDOK, 188, 179, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 246, 179, 50, 14),
    ProgressBar(IDC_PROGRESS, 152, 14, 150, 8, kHiddenBar),
};

// The buttons and statics, the 121 weight edits laid out as the grid
// (cell (r, c) at 20 + 25c, 22 + 20r), then the divisor and the rest.
constexpr std::size_t kCustomControls = 4 + 121 + 6;
constexpr std::array<DialogControl, kCustomControls> CustomFilterControls() {
  std::array<DialogControl, kCustomControls> controls{};
  std::size_t n = 0;
  controls[n++] = DefPushButton("OK", IDOK, 326, 264, 50, 14);
  controls[n++] = PushButton("ｷｬﾝｾﾙ", IDCANCEL, 390, 264, 50, 14);
  controls[n++] = Frame(IDC_CUSTOM_THUMBNAIL, 322, 7, 118, 116);
  controls[n++] = Frame(IDC_CUSTOM_PREVIEW, 323, 132, 117, 95);
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 11; ++c)
      controls[n++] = Edit(kCustomWeightIds[r * 11 + c], 20 + 25 * c, 22 + 20 * r, 21, 14,
                           kBorder | kTabStop | kAlignRight);
  controls[n++] = Edit(IDC_DIVISOR, 55, 248, 40, 14, kBorder | kTabStop | kAlignRight);
  controls[n++] = StaticText("重み係数", IDC_STATIC, 24, 250, 28, 8);
  controls[n++] = PushButton("リセット", IDC_RESET_WEIGHTS, 133, 248, 50, 14);
  controls[n++] = ProgressBar(IDC_PROGRESS, 165, 179, 140, 8, kHiddenBar | kSmooth);
  controls[n++] = CheckBox("プレビュー", IDC_PREVIEW_CHECK, 193, 251, 46, 10);
  controls[n++] = GroupBox("", IDC_STATIC, 7, 7, 299, 269);
  // A count that does not match the list leaves the build, not a control without text.
  if (n != controls.size()) throw "the custom filter's control count";
  return controls;
}
constexpr std::array<DialogControl, kCustomControls> kCustomFilter = CustomFilterControls();

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_BLUR, .caption = "ぼかし", .x = 0, .y = 0, .cx = 309, .cy = 235, .controls = kBlur},
    {.id = IDD_UNSHARP_MASK, .caption = "アンシャープマスク", .x = 0, .y = 0, .cx = 319, .cy = 200,
     .controls = kUnsharpMask},
    {.id = IDD_CUSTOM_FILTER, .caption = "カスタムフィルタ", .x = 0, .y = 0, .cx = 447, .cy = 293,
     .controls = kCustomFilter},
};
}  // namespace

std::span<const DialogTemplate> BlurDialogTemplates() { return kTemplates; }
