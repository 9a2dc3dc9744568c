/*
 * Sets up the cylinder dialog's five sliders, its feed radios and its roundness radios, and
 * previews the cylinder mosaic. RunPreview reads the roundness from the radios rather than the
 * roundness field and converts the five positions with CylinderArgsOf. It passes the divisor
 * negated, and PreviewCylinder negates it back. PreviewCylinder reads the feed radio itself to
 * choose the direction.
 */
#include "filters/mosaic/cylinderdlg.h"

#include "filters/mosaic/mosaicargs.h"
#include "res/resource_mosaic.h"


CCylinderDlg::CCylinderDlg(QWidget* parent) : CSliderColumnDlg(IDD_CYLINDER, parent) {
  DeclareSliderColumn({{1, 300, 100}, {1, 300, 50}, {0, 255, 100}, {0, 255, 50}, {1, 10, 1}},
                      {&sliderPos[0], &sliderPos[1], &sliderPos[2], &sliderPos[3], &sliderPos[4]}, sliders, readOuts,
                      true);
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO2, .result = &feed, .start = IDC_RADIO1});
  DeclareRadioGroup({.first = IDC_RADIO10, .last = IDC_RADIO11, .result = &roundness, .start = IDC_RADIO10});
}

CCylinderDlg::~CCylinderDlg() = default;

void CCylinderDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& p, int width, int height) {
  int roundnessFlag = -1;
  if (IsDlgButtonChecked(IDC_RADIO10) == BST_CHECKED) roundnessFlag = 0;
  else if (IsDlgButtonChecked(IDC_RADIO11) == BST_CHECKED) roundnessFlag = 1;
  // Neither roundness radio checked leaves the flag at -1, and the preview draws nothing.
  if (roundnessFlag < 0) return;
  // Example: positions 100, 50, 100, 50, 1 with roundness 1 give light 100.0, shade 5.0,
  // horizontal roundness and divisor 1.
  const mosaic::CylinderArgs a = mosaic::CylinderArgsOf({p[0], p[1], p[2], p[3], p[4]}, roundnessFlag);
  PreviewCylinder(memDC, previewDC, a.barWidth, a.barLength, a.light, a.shade, width, height, roundnessFlag,
                  -a.divisor);
}

void CCylinderDlg::PreviewCylinder(CDC* memDC, CDC* previewDC, int barWidth, int barLength, double light, double shade,
                                   int width, int height, BOOL horizontalRoundness, int negatedDivisor) {
  // Vertical whenever the first feed radio is not checked, including when neither radio is.
  const bool vertical = IsDlgButtonChecked(IDC_RADIO1) != BST_CHECKED;
  const mosaic::CylinderArgs args{barWidth, barLength, light, shade, horizontalRoundness != 0, -negatedDivisor};
  RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    mosaic::PreviewCylinder(in, out, w, h, args, vertical);
  });
}
