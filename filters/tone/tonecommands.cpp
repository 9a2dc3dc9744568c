// The tone and colour commands of the colour menu and the fill of the edit
// menu: each runs its dialog (if any) and its image method through the
// filter-command template, with a progress range of twice the image's
// height (the method's rows, then the snapshot's).
#include <functional>

#include "filters/tone/tonecommands.h"

#include "app/doc.h"
#include "filters/common/coloradjustdlg.h"
#include "filters/common/filldlg.h"
#include "filters/common/tonemodes.h"
#include "filters/tone/histogramdlg.h"
#include "filters/tone/toneleveldlg.h"
#include "res/commands.h"

namespace {
// Every command in this file uses this step, so they all report progress against the same range
// for a given height.
FilterStep ToneStep(const char* name) { return {name, HeightTimes(2)}; }

// A command of the one-slider dialog in the given mode, with the arguments
// its row converts the slider to.
void RunToneLevel(CFamilyCommands& doc, int mode, const char* name,
                  const std::function<void(CPmImage&, const tone::ToneLevelArgs&)>& work) {
  CToneLevelDlg dialog;
  // mode must be set before the dialog runs, because the preview reads it to choose the mode's
  // arithmetic.
  dialog.mode = mode;
  // The lambda captures the dialog by reference and reads position1 only when it runs, so it
  // converts the value the dialog left after OK.
  doc.RunDialogCommand(dialog, ToneStep(name),
                       [&] { work(*doc.image, tone::ConvertToneLevel(mode, dialog.position1)); });
}

// A command of the three-slider dialog in the given mode.
void RunColorAdjust(CFamilyCommands& doc, int mode, const char* name,
                    const std::function<void(CPmImage&, const tone::ColorAdjustArgs&)>& work) {
  CColorAdjustDlg dialog;
  dialog.mode = mode;
  // The three slider positions are passed first to third, and the mode decides what each of them
  // becomes.
  doc.RunDialogCommand(dialog, ToneStep(name), [&] {
    work(*doc.image, tone::ConvertColorAdjust(mode, {dialog.position1, dialog.position2, dialog.position3}));
  });
}

// Unpacks the arguments into the order the image method takes: output bounds, then input bounds,
// then the channel code.
void ApplyLevels(CPmImage& image, const tone::LevelsArgs& a) {
  image.ApplyLevels(a.outLow, a.outHigh, a.inLow, a.inHigh, a.channel);
}
}  // namespace

DEFINE_FAMILY_COMMANDS(Tone, CToneCommands)

BEGIN_COMMAND_MAP(CToneCommands, CFamilyCommands)
  ON_COMMAND(ID_COLOR_BRIGHTNESS, &CToneCommands::OnColorBrightness)
  ON_COMMAND(ID_COLOR_CONTRAST, &CToneCommands::OnColorContrast)
  ON_COMMAND(ID_COLOR_HUE_SATURATION, &CToneCommands::OnColorHueSaturation)
  ON_COMMAND(ID_COLOR_BALANCE, &CToneCommands::OnColorBalance)
  ON_COMMAND(ID_COLOR_HISTOGRAM, &CToneCommands::OnColorHistogram)
  ON_COMMAND(ID_COLOR_GAMMA, &CToneCommands::OnColorGamma)
  ON_COMMAND(ID_COLOR_TWO_TONE, &CToneCommands::OnColorTwoTone)
  ON_COMMAND(ID_COLOR_GRAYSCALE, &CToneCommands::OnColorGrayscale)
  ON_COMMAND(ID_COLOR_POSTERIZE, &CToneCommands::OnColorPosterize)
  ON_COMMAND(ID_COLOR_INVERT, &CToneCommands::OnColorInvert)
  ON_COMMAND(ID_EDIT_FILL, &CToneCommands::OnEditFill)
END_COMMAND_MAP()

void CToneCommands::OnColorBrightness() {
  // ApplyBrightness adds the one amount to all three channels through the colour-balance path.
  RunToneLevel(*this, tone::kBrightness, "明るさ",
               [](CPmImage& image, const tone::ToneLevelArgs& a) { image.ApplyBrightness(a.amount); });
}

void CToneCommands::OnColorContrast() {
  // Contrast becomes a levels mapping and takes the same image path as the histogram command.
  RunToneLevel(*this, tone::kContrast, "コントラスト",
               [](CPmImage& image, const tone::ToneLevelArgs& a) { ApplyLevels(image, a.levels); });
}

void CToneCommands::OnColorHueSaturation() {
  RunColorAdjust(*this, tone::kHueSaturation, "色相・彩度", [](CPmImage& image, const tone::ColorAdjustArgs& a) {
    image.ApplyHueSaturation(a.shifts[0], a.shifts[1], a.shifts[2]);
  });
}

void CToneCommands::OnColorBalance() {
  // shifts[0] to shifts[2] reach ApplyColorBalance as red, green and blue, which it then passes on
  // in blue, green, red order.
  RunColorAdjust(*this, tone::kColorBalance, "カラーバランス", [](CPmImage& image, const tone::ColorAdjustArgs& a) {
    image.ApplyColorBalance(a.shifts[0], a.shifts[1], a.shifts[2]);
  });
}

void CToneCommands::OnColorHistogram() {
  CHistogramDlg dialog;
  // The dialog's minimum, maximum and channel become a levels mapping, run through the same
  // adapter as contrast.
  RunDialogCommand(dialog, ToneStep("ヒストグラム補正"), [&] {
    ApplyLevels(*image, tone::HistogramLevels(dialog.minLevel, dialog.maxLevel, dialog.channel));
  });
}

void CToneCommands::OnColorGamma() {
  RunColorAdjust(*this, tone::kGamma, "ガンマ補正", [](CPmImage& image, const tone::ColorAdjustArgs& a) {
    image.ApplyGamma(a.gamma[0], a.gamma[1], a.gamma[2]);
  });
}

void CToneCommands::OnColorTwoTone() {
  // Pixels whose luminance is above a.level turn white and the rest turn black.
  RunToneLevel(*this, tone::kTwoLevels, "二階調",
               [](CPmImage& image, const tone::ToneLevelArgs& a) { image.ApplyTwoTone(a.level); });
}

void CToneCommands::OnColorGrayscale() {
  // There is no dialog: the lambda captures this and reaches the image through it when the command
  // runs.
  RunNoDialogCommand(ToneStep("グレースケール"), [this] { image->ApplyGrayscale(); });
}

void CToneCommands::OnColorPosterize() {
  RunToneLevel(*this, tone::kPosterize, "ポスタリゼーション",
               [](CPmImage& image, const tone::ToneLevelArgs& a) { image.ApplyPosterize(a.level); });
}

void CToneCommands::OnColorInvert() {
  RunNoDialogCommand(ToneStep("反転"), [this] { image->ApplyInvert(); });
}

// The document's own fill dialog, kept after the command.
void CToneCommands::OnEditFill() {
  // Taken by reference, so the lambda reads fillColor from the same object the dialog was run on.
  CFillDlg& fillDlg = *doc.fillDlg;
  RunDialogCommand(fillDlg, ToneStep("塗りつぶし"), [this, &fillDlg] {
    const COLORREF color = fillDlg.fillColor;
    // The COLORREF is split into red, green and blue, and FillCurrent writes them in the stored
    // blue, green, red order.
    image->FillCurrent(GetRValue(color), GetGValue(color), GetBValue(color));
  });
}
