/*
 * Builds the one-slider dialog. The constructor declares the slider, read-out and caption, and
 * passes mode with tone::FindToneLevelMode to DeclareModes. Each preview hands mode and the first
 * slider position to tone::PreviewToneLevel, over a buffer from RunPreviewBuffers.
 */
#include "filters/tone/toneleveldlg.h"

#include "filters/common/tonemodes.h"
#include "res/resource_tone.h"

CToneLevelDlg::CToneLevelDlg(QWidget* parent) : CPreviewDlg(IDD_TONE_LEVEL, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &position1, .caption = IDC_LEVEL_LABEL,
                 .control = &slider1, .readOutControl = &value1Edit, .captionControl = &levelLabel});
  DeclareModes(mode, tone::FindToneLevelMode);
}

CToneLevelDlg::~CToneLevelDlg() = default;

void CToneLevelDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                               int height) {
  PreviewToneLevel(memDC, previewDC, positions[0], width, height);
}

void CToneLevelDlg::PreviewToneLevel(CDC* memDC, CDC* previewDC, int position, int width, int height) {
  // Copied so that the lambda holds the mode by value.
  const int m = mode;
  RunPreviewBuffers(memDC, previewDC, width, height, [=](const BYTE*, BYTE* out, int w, int h) {
    tone::PreviewToneLevel(out, w, h, m, position);
  });
}
