// The colour filters: the single hue with its dialog, and the five pattern
// filters that lay a colour from the colour dialog over stripes or a
// density pattern, each remembering its last colour in the profile.
#include "app/doc.h"
#include "app/filtercommand.h"
#include "filters/tone/singlehuedlg.h"

namespace {
using PatternMethod = void (CPmImage::*)(COLORREF);

void RunPattern(CLumivaneDoc& doc, const char* colorEntry, const char* name, PatternMethod method) {
  doc.RunColorPromptCommand(colorEntry, {name, HeightTimes(2)},
                            [&doc, method](COLORREF color) { (doc.image->*method)(color); });
}
}  // namespace

void CLumivaneDoc::OnFilterColorSingleHue() {
  if (!image) return;
  CSingleHueDlg dialog;
  RunDialogCommand(dialog, {"カラーフィルタ（単一色相）", HeightTimes(2)}, [&] { image->ApplySingleHue(dialog.hue); });
}

void CLumivaneDoc::OnFilterColorStripeHorizontal() {
  RunPattern(*this, "stripe1", "ストライプ（水平）", &CPmImage::ApplyStripesHorizontal);
}

void CLumivaneDoc::OnFilterColorStripeVertical() {
  RunPattern(*this, "stripe2", "ストライプ（垂直）", &CPmImage::ApplyStripesVertical);
}

void CLumivaneDoc::OnFilterColorHighDensity() {
  RunPattern(*this, "stripe3", "カラーフィルタ（高濃度）", &CPmImage::ApplyDensityHigh);
}

void CLumivaneDoc::OnFilterColorMediumDensity() {
  RunPattern(*this, "stripe5", "カラーフィルタ（中濃度）", &CPmImage::ApplyDensityMedium);
}

void CLumivaneDoc::OnFilterColorLowDensity() {
  RunPattern(*this, "stripe4", "カラーフィルタ（低濃度）", &CPmImage::ApplyDensityLow);
}
