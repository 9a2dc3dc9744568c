// The tone and colour commands of the colour menu and the fill of the edit
// menu: each runs its dialog (if any) and its image method through the
// filter-command template, with a progress range of twice the image's
// height (the method's rows, then the snapshot's).
#include <functional>

#include "filters/tone/tonecommands.h"

#include "app/doc.h"
#include "filters/tone/coloradjustdlg.h"
#include "filters/tone/filldlg.h"
#include "filters/tone/histogramdlg.h"
#include "filters/tone/toneleveldlg.h"
#include "res/commands.h"

namespace {
FilterStep ToneStep(const char* name) { return {name, HeightTimes(2)}; }

// A command of the one-slider dialog in the given mode.
void RunToneLevel(CFamilyCommands& doc, int mode, const char* name, const std::function<void(CPmImage&, int)>& work) {
  CToneLevelDlg dialog;
  dialog.mode = mode;
  doc.RunDialogCommand(dialog, ToneStep(name), [&] { work(*doc.image, dialog.position1); });
}

// A command of the three-slider dialog in the given mode.
void RunColorAdjust(CFamilyCommands& doc, int mode, const char* name,
                    const std::function<void(CPmImage&, int, int, int)>& work) {
  CColorAdjustDlg dialog;
  dialog.mode = mode;
  doc.RunDialogCommand(dialog, ToneStep(name),
                       [&] { work(*doc.image, dialog.position1, dialog.position2, dialog.position3); });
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
  RunToneLevel(*this, 2, "明るさ", [](CPmImage& image, int v) { image.ApplyBrightness(short(v)); });
}

void CToneCommands::OnColorContrast() {
  RunToneLevel(*this, 1, "コントラスト", [](CPmImage& image, int position) {
    const float v = float(position);
    image.ApplyLevels(0, 255, v, 255 - v, 0);
  });
}

void CToneCommands::OnColorHueSaturation() {
  RunColorAdjust(*this, 3, "色相・彩度", [](CPmImage& image, int p1, int p2, int p3) {
    image.ApplyHueSaturation(short(p1), short(p2), short(p3));
  });
}

void CToneCommands::OnColorBalance() {
  RunColorAdjust(*this, 1, "カラーバランス", [](CPmImage& image, int p1, int p2, int p3) {
    image.ApplyColorBalance(short(p1), short(p2), short(p3));
  });
}

void CToneCommands::OnColorHistogram() {
  CHistogramDlg dialog;
  RunDialogCommand(dialog, ToneStep("ヒストグラム補正"), [&] {
    image->ApplyLevels(0, 255, float(dialog.minLevel), float(dialog.maxLevel), dialog.channel);
  });
}

// Tenths of the sliders: the start position 10 is a gamma of 1.0.
void CToneCommands::OnColorGamma() {
  RunColorAdjust(*this, 5, "ガンマ補正", [](CPmImage& image, int p1, int p2, int p3) {
    image.ApplyGamma(p1 * 0.1, p2 * 0.1, p3 * 0.1);
  });
}

void CToneCommands::OnColorTwoTone() {
  RunToneLevel(*this, 4, "二階調", [](CPmImage& image, int level) { image.ApplyTwoTone(level); });
}

void CToneCommands::OnColorGrayscale() {
  RunNoDialogCommand(ToneStep("グレースケール"), [this] { image->ApplyGrayscale(); });
}

void CToneCommands::OnColorPosterize() {
  RunToneLevel(*this, 3, "ポスタリゼーション", [](CPmImage& image, int levels) { image.ApplyPosterize(levels); });
}

void CToneCommands::OnColorInvert() {
  RunNoDialogCommand(ToneStep("反転"), [this] { image->ApplyInvert(); });
}

// The document's own fill dialog, kept after the command.
void CToneCommands::OnEditFill() {
  CFillDlg& fillDlg = *doc.fillDlg;
  RunDialogCommand(fillDlg, ToneStep("塗りつぶし"), [this, &fillDlg] {
    const COLORREF color = fillDlg.fillColor;
    image->FillCurrent(GetRValue(color), GetGValue(color), GetBValue(color));
  });
}
