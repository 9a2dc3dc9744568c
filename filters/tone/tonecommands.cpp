// The tone and colour commands of the colour menu and the fill of the edit
// menu: each runs its dialog (if any) and its image method through the
// filter-command template, with a progress range of twice the image's
// height (the method's rows, then the snapshot's).
#include <functional>

#include "app/doc.h"
#include "app/filtercommand.h"
#include "filters/tone/coloradjustdlg.h"
#include "filters/tone/histogramdlg.h"
#include "filters/tone/toneleveldlg.h"

namespace {
FilterStep ToneStep(const char* name) { return {name, HeightTimes(2)}; }

// A command of the one-slider dialog in the given mode.
void RunToneLevel(CLumivaneDoc& doc, int mode, const char* name, const std::function<void(CPmImage&, int)>& work) {
  CToneLevelDlg dialog;
  dialog.mode = mode;
  doc.RunDialogCommand(dialog, ToneStep(name), [&] { work(*doc.image, dialog.position1); });
}

// A command of the three-slider dialog in the given mode.
void RunColorAdjust(CLumivaneDoc& doc, int mode, const char* name,
                    const std::function<void(CPmImage&, int, int, int)>& work) {
  CColorAdjustDlg dialog;
  dialog.mode = mode;
  doc.RunDialogCommand(dialog, ToneStep(name),
                       [&] { work(*doc.image, dialog.position1, dialog.position2, dialog.position3); });
}
}  // namespace

void CLumivaneDoc::OnColorBrightness() {
  RunToneLevel(*this, 2, "明るさ", [](CPmImage& image, int v) { image.ApplyBrightness(short(v)); });
}

void CLumivaneDoc::OnColorContrast() {
  RunToneLevel(*this, 1, "コントラスト", [](CPmImage& image, int position) {
    const float v = float(position);
    image.ApplyLevels(0, 255, v, 255 - v, 0);
  });
}

void CLumivaneDoc::OnColorHueSaturation() {
  RunColorAdjust(*this, 3, "色相・彩度", [](CPmImage& image, int p1, int p2, int p3) {
    image.ApplyHueSaturation(short(p1), short(p2), short(p3));
  });
}

void CLumivaneDoc::OnColorBalance() {
  RunColorAdjust(*this, 1, "カラーバランス", [](CPmImage& image, int p1, int p2, int p3) {
    image.ApplyColorBalance(short(p1), short(p2), short(p3));
  });
}

void CLumivaneDoc::OnColorHistogram() {
  CHistogramDlg dialog;
  RunDialogCommand(dialog, ToneStep("ヒストグラム補正"), [&] {
    image->ApplyLevels(0, 255, float(dialog.minLevel), float(dialog.maxLevel), dialog.channel);
  });
}

// Tenths of the sliders: the start position 10 is a gamma of 1.0.
void CLumivaneDoc::OnColorGamma() {
  RunColorAdjust(*this, 5, "ガンマ補正", [](CPmImage& image, int p1, int p2, int p3) {
    image.ApplyGamma(p1 * 0.1, p2 * 0.1, p3 * 0.1);
  });
}

void CLumivaneDoc::OnColorTwoTone() {
  RunToneLevel(*this, 4, "二階調", [](CPmImage& image, int level) { image.ApplyTwoTone(level); });
}

void CLumivaneDoc::OnColorGrayscale() {
  RunNoDialogCommand(ToneStep("グレースケール"), [this] { image->ApplyGrayscale(); });
}

void CLumivaneDoc::OnColorPosterize() {
  RunToneLevel(*this, 3, "ポスタリゼーション", [](CPmImage& image, int levels) { image.ApplyPosterize(levels); });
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
