/*
 * The blinds dialog declares the width slider and two shade sliders, each with a caption. The mode
 * table decides which controls show and what the captions say. The preview converts the live
 * slider positions through the mode's convert and runs the mode's preview routine on the output
 * buffer.
 */
#include "filters/blinds/blindsdlg.h"

#include "filters/blinds/blindsmodes.h"
#include "res/resource_blinds.h"

CBlindsDlg::CBlindsDlg(QWidget* parent) : CPreviewDlg(IDD_BLINDS, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{10, 150, 30},
                 .result = &bandWidth, .caption = IDC_LABEL2, .control = &slider1, .readOutControl = &value1Edit,
                 .captionControl = &label2});
  // Shades are in tenths, so -255..255 becomes -25.5..25.5 after BlindsArgsOf.
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .range = SliderRange{-255, 255, 30},
                 .result = &shade1, .caption = IDC_LABEL1, .control = &slider2, .readOutControl = &value2Edit,
                 .captionControl = &label1});
  DeclareSlider({.slider = IDC_SLIDER3, .readOut = IDC_VALUE3, .range = SliderRange{-255, 255, 30},
                 .result = &shade2, .caption = IDC_LABEL3, .control = &slider3, .readOutControl = &value3Edit,
                 .captionControl = &label3});
  DeclareModes(mode, blinds::FindBlindsMode);
}

CBlindsDlg::~CBlindsDlg() = default;

void CBlindsDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  const blinds::BlindsMode* row = blinds::FindBlindsMode(mode);
  // An unknown mode gives no preview.
  if (!row) return;
  const blinds::BlindsArgs args = row->convert({positions[0], positions[1], positions[2]});
  // The input buffer is unused; the mode's preview routine works on out alone.
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [row, &args](const BYTE*, BYTE* out, int w, int h) { row->preview(out, w, h, args); });
}
