#include "filters/sketch/outlinedlg.h"

#include "filters/sketch/sketchpreview.h"
#include "res/resource_sketch.h"

// Declares the outline's two sliders on top of the shared direction grid and previews the plain
// convolution on the region buffer. Sensitivity starts at 3 within 1..5 and strength at 2 within
// 1..3, until slider 1's release rewrites slider 2's range.
COutlineDlg::COutlineDlg(QWidget* parent) : CDirectionDlg(IDD_OUTLINE, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{1, 5, 3}, .result = &sensitivity,
                 .control = &slider1, .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE3, .range = SliderRange{1, 3, 2}, .result = &strength,
                 .control = &slider2, .readOutControl = &value3Edit});
}

COutlineDlg::~COutlineDlg() = default;

void COutlineDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  // Positions follow declaration order, sensitivity then strength; with fewer than two there is
  // nothing to draw.
  if (positions.size() < 2) return;
  // The direction is read from the radios now, because the `direction` member is filled only by
  // data exchange.
  const int direction = CheckedDirection(), L = positions[0], s = positions[1];
  RunPreviewBuffers(memDC, previewDC, width, height, [=](const BYTE* in, BYTE* out, int w, int h) {
    PreviewOutline(in, out, w, h, direction, L, s);
  });
}
