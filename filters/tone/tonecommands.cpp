// The tone and colour commands of the colour menu and the fill of the edit
// menu: each runs its dialog (if any) and its image method through the
// filter-command template, with a progress range of twice the image's
// height (the method's rows, then the snapshot's).
#include <functional>

#include "app/doc.h"
#include "app/filtercommand.h"
#include "filters/tone/coloradjustdlg.h"
#include "filters/tone/histogramdlg.h"
#include "filters/tone/tonemodes.h"
#include "filters/tone/toneleveldlg.h"

namespace {
FilterStep ToneStep(const char* name) { return {name, HeightTimes(2)}; }

// A command of the one-slider dialog in the given mode, with the arguments
// its row converts the slider to.
void RunToneLevel(CLumivaneDoc& doc, int mode, const char* name,
                  const std::function<void(CPmImage&, const tone::ToneLevelArgs&)>& work) {
  CToneLevelDlg dialog;
  dialog.mode = mode;
  doc.RunDialogCommand(dialog, ToneStep(name),
                       [&] { work(*doc.image, tone::ConvertToneLevel(mode, dialog.position1)); });
}

// A command of the three-slider dialog in the given mode.
void RunColorAdjust(CLumivaneDoc& doc, int mode, const char* name,
                    const std::function<void(CPmImage&, const tone::ColorAdjustArgs&)>& work) {
  CColorAdjustDlg dialog;
  dialog.mode = mode;
  doc.RunDialogCommand(dialog, ToneStep(name), [&] {
    work(*doc.image, tone::ConvertColorAdjust(mode, {dialog.position1, dialog.position2, dialog.position3}));
  });
}

void ApplyLevels(CPmImage& image, const tone::LevelsArgs& a) {
  image.ApplyLevels(a.outLow, a.outHigh, a.inLow, a.inHigh, a.channel);
}
}  // namespace

void CLumivaneDoc::OnColorBrightness() {
  RunToneLevel(*this, tone::kBrightness, "明るさ",
               [](CPmImage& image, const tone::ToneLevelArgs& a) { image.ApplyBrightness(a.amount); });
}

void CLumivaneDoc::OnColorContrast() {
  RunToneLevel(*this, tone::kContrast, "コントラスト",
               [](CPmImage& image, const tone::ToneLevelArgs& a) { ApplyLevels(image, a.levels); });
}

void CLumivaneDoc::OnColorHueSaturation() {
  RunColorAdjust(*this, tone::kHueSaturation, "色相・彩度", [](CPmImage& image, const tone::ColorAdjustArgs& a) {
    image.ApplyHueSaturation(a.shifts[0], a.shifts[1], a.shifts[2]);
  });
}

void CLumivaneDoc::OnColorBalance() {
  RunColorAdjust(*this, tone::kColorBalance, "カラーバランス", [](CPmImage& image, const tone::ColorAdjustArgs& a) {
    image.ApplyColorBalance(a.shifts[0], a.shifts[1], a.shifts[2]);
  });
}

void CLumivaneDoc::OnColorHistogram() {
  CHistogramDlg dialog;
  RunDialogCommand(dialog, ToneStep("ヒストグラム補正"), [&] {
    ApplyLevels(*image, tone::HistogramLevels(dialog.minLevel, dialog.maxLevel, dialog.channel));
  });
}

void CLumivaneDoc::OnColorGamma() {
  RunColorAdjust(*this, tone::kGamma, "ガンマ補正", [](CPmImage& image, const tone::ColorAdjustArgs& a) {
    image.ApplyGamma(a.gamma[0], a.gamma[1], a.gamma[2]);
  });
}

void CLumivaneDoc::OnColorTwoTone() {
  RunToneLevel(*this, tone::kTwoLevels, "二階調",
               [](CPmImage& image, const tone::ToneLevelArgs& a) { image.ApplyTwoTone(a.level); });
}

void CLumivaneDoc::OnColorGrayscale() {
  RunNoDialogCommand(ToneStep("グレースケール"), [this] { image->ApplyGrayscale(); });
}

void CLumivaneDoc::OnColorPosterize() {
  RunToneLevel(*this, tone::kPosterize, "ポスタリゼーション",
               [](CPmImage& image, const tone::ToneLevelArgs& a) { image.ApplyPosterize(a.level); });
}

void CLumivaneDoc::OnColorInvert() {
  RunNoDialogCommand(ToneStep("反転"), [this] { image->ApplyInvert(); });
}

// The document's own fill dialog, kept after the command.
void CLumivaneDoc::OnEditFill() {
  RunDialogCommand(fillDlg, ToneStep("塗りつぶし"), [this] {
    const COLORREF color = fillDlg.fillColor;
    image->FillCurrent(GetRValue(color), GetGValue(color), GetBValue(color));
  });
}
