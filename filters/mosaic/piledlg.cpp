/*
 * Builds the pile dialog's three sliders and its two gloss buttons, and lets the pile mode table
 * set its look through DeclareModes. The preview reads the gloss button as it stands and runs the
 * mode's pass on the preview buffers through PreviewPileMode.
 */
#include "filters/mosaic/piledlg.h"

#include "filters/mosaic/pilemodes.h"
#include "res/resource_mosaic.h"

CPileDlg::CPileDlg(QWidget* parent) : CPreviewDlg(IDD_PILE, parent) {
  constexpr int kCaptions[] = {IDC_LABEL2, IDC_LABEL1, IDC_LABEL3};
  constexpr int kReadOuts[] = {IDC_VALUE1, IDC_VALUE2, IDC_VALUE3};
  int* const results[] = {&position1, &position2, &position3};
  // Slider i is control IDC_SLIDER1 + i, so the slider IDs must stay consecutive. Slider 1 takes
  // caption IDC_LABEL2 and slider 2 takes IDC_LABEL1.
  for (std::size_t i = 0; i < 3; ++i)
    DeclareSlider({.slider = IDC_SLIDER1 + int(i), .readOut = kReadOuts[i], .result = results[i],
                   .caption = kCaptions[i], .control = &sliders[i], .readOutControl = &readOuts[i],
                   .captionControl = &labels[i]});
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO2, .result = &glossIndex, .start = IDC_RADIO1});
  DeclareModes(mode, mosaic::FindPileMode);
}

CPileDlg::~CPileDlg() = default;

void CPileDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& p, int width, int height) {
  // A checked button 1 gives 0 (gloss on) and anything else gives 1, the split glossIndex uses.
  const int gloss = IsDlgButtonChecked(IDC_RADIO1) == BST_CHECKED ? 0 : 1;
  const int m = mode;
  RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    mosaic::PreviewPileMode(in, out, w, h, m, {p[0], p[1], p[2]}, gloss);
  });
}
