/*
 * Sets up the circle mosaic dialog's radius and squareness sliders and runs the circle mosaic over
 * the preview buffers. RunPreview takes positions[0] as the radius and positions[1] as the
 * squareness, matching the order the sliders are declared. It hands them through
 * PreviewCircleMosaic to CircleMosaicPreview, which RunPreviewBuffers calls with the input and
 * output buffers and their size.
 */
#include "filters/mosaic/circlemosaicdlg.h"

#include "filters/mosaic/circlemosaic.h"
#include "res/resource_mosaic.h"

CCircleMosaicDlg::CCircleMosaicDlg(QWidget* parent) : CPreviewDlg(IDD_CIRCLE_MOSAIC, parent) {
  // The position written to radius here is what the command later passes to ApplyCircleMosaic.
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{3, 100, 10}, .result = &radius,
                 .control = &slider1, .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .range = SliderRange{0, 50, 0}, .result = &squareness,
                 .control = &slider2, .readOutControl = &value2Edit});
}

CCircleMosaicDlg::~CCircleMosaicDlg() = default;

void CCircleMosaicDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                  int height) {
  PreviewCircleMosaic(memDC, previewDC, positions[0], positions[1], width, height);
}

void CCircleMosaicDlg::PreviewCircleMosaic(CDC* memDC, CDC* previewDC, int radius, int squareness, int width,
                                           int height) {
  // The lambda captures the two values by copy.
  RunPreviewBuffers(memDC, previewDC, width, height, [radius, squareness](const BYTE* in, BYTE* out, int w, int h) {
    CircleMosaicPreview(in, out, w, h, radius, squareness);
  });
}
