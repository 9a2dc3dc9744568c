/*
 * Sets up the liquid dialog: two sliders bound to softness and gloss, a mode list drawn from the
 * liquid mode table, and a preview. The preview converts the live slider positions through the
 * current mode's row and runs that row's preview routine on packed buffers.
 */
#include "filters/liquid/liquiddlg.h"

#include "filters/liquid/liquidmodes.h"
#include "res/resource_liquid.h"

CLiquidDlg::CLiquidDlg(QWidget* parent) : CPreviewDlg(IDD_LIQUID, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &softness, .caption = IDC_SOFTNESS_LABEL,
                 .control = &slider1, .readOutControl = &value1Edit, .captionControl = &softnessLabel});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .result = &gloss, .caption = IDC_GLOSS_LABEL,
                 .control = &slider2, .readOutControl = &value2Edit, .captionControl = &glossLabel});
  DeclareModes(mode, liquid::FindLiquidMode);
}

CLiquidDlg::~CLiquidDlg() = default;

void CLiquidDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  const liquid::LiquidMode* row = liquid::FindLiquidMode(mode);
  // An unknown mode, or fewer than two positions, draws nothing.
  if (!row || positions.size() < 2) return;
  const liquid::LiquidArgs args = row->convert({positions[0], positions[1]});
  // The function pointer and args are copied into the lambda, so it keeps no reference to the row.
  const auto preview = row->preview;
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [=](const BYTE* in, BYTE* out, int w, int h) { preview(in, out, w, h, args); });
}
