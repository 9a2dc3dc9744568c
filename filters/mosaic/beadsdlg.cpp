/*
 * Sets up the beads dialog's four-slider column and its overlap radio pair. It draws the preview
 * by turning the live positions into beads arguments and laying beads on the packed preview
 * buffers, with one layer or two chosen by the radio.
 */
#include "filters/mosaic/beadsdlg.h"

#include "filters/mosaic/mosaicargs.h"
#include "res/resource_mosaic.h"

CBeadsDlg::CBeadsDlg(QWidget* parent) : CSliderColumnDlg(IDD_BEADS, parent) {
  // The ranges are radius 3..100, light 0..255, shade 0..255 and squareness 0..50, in the order of
  // sliderPos.
  DeclareSliderColumn({{3, 100, 10}, {0, 255, 100}, {0, 255, 100}, {0, 50, 0}},
                      {&sliderPos[0], &sliderPos[1], &sliderPos[2], &sliderPos[3]}, sliders, readOuts);
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO2, .result = &overlapIndex, .start = IDC_RADIO1});
}

CBeadsDlg::~CBeadsDlg() = default;

void CBeadsDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& p, int width, int height) {
  // BeadsArgsOf maps the four positions onto radius, light, shade step and squareness.
  const mosaic::BeadsArgs a = mosaic::BeadsArgsOf({p[0], p[1], p[2], p[3]});
  PreviewBeads(memDC, previewDC, a.radius, a.light, a.shadeStep, a.squareness, width, height);
}

void CBeadsDlg::PreviewBeads(CDC* memDC, CDC* previewDC, int radius, double light, double shadeStep, int squareness,
                             int width, int height) {
  // The overlap is asked of the radio itself, not of overlapIndex.
  const bool doubleLayer = IsDlgButtonChecked(IDC_RADIO2) == BST_CHECKED;
  RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    // The checked radio is read once, before the buffers run, so the whole preview uses one layer
    // count.
    mosaic::PreviewBeads(in, out, w, h, {radius, light, shadeStep, squareness}, doubleLayer);
  });
}
