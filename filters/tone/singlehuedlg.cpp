/*
 * Sets up the single-hue dialog: one slider writes hue, from −180 to 180 starting at 0, and a
 * thumbnail sits at (30, 30). Each preview pass applies the slider's value to the whole image
 * copy.
 */
#include "filters/tone/singlehuedlg.h"

#include "filters/common/tonepreview.h"
#include "res/resource_colorfilter.h"

CSingleHueDlg::CSingleHueDlg(QWidget* parent) : CPreviewDlg(IDD_SINGLE_HUE, parent, PreviewVariant::kThumbnailOnly) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{-180, 180, 0}, .result = &hue,
                 .control = &slider1, .readOutControl = &value1Edit});
  DeclareThumbnailAt(CPoint(30, 30));
}

CSingleHueDlg::~CSingleHueDlg() = default;

void CSingleHueDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  // positions[0] is the only slider declared.
  PreviewSingleHue(memDC, previewDC, width, height, positions[0]);
}

void CSingleHueDlg::PreviewSingleHue(CDC* memDC, CDC* thumbnailDC, int width, int height, int hue) {
  // The lambda ignores the source buffer and hands only the output buffer to
  // tone::PreviewSingleHue.
  RunPreviewBuffers(memDC, thumbnailDC, width, height,
                    [hue](const BYTE*, BYTE* out, int w, int h) { tone::PreviewSingleHue(out, w, h, hue); });
}
