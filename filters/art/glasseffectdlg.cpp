/*
 * Builds the glass effect's and the square pyramid's dialogs. Each constructor declares sliders
 * (and, for the glass, a radio group), and each RunPreview reads the slider positions by index.
 * RunPreview then passes RunPreviewBuffers a lambda holding copies of those values, and that
 * lambda runs the glass or pyramid preview routine on the region's buffers. The pyramid dialog
 * also ties the two apex sliders' ranges to the block sliders, both at start-up and whenever a
 * block slider is released.
 */
#include "filters/art/glasseffectdlg.h"

#include "filters/art/glasseffect.h"
#include "res/resource_glasseffect.h"

CGlassDlg::CGlassDlg(QWidget* parent) : CPreviewDlg(IDD_GLASS, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{3, 30, 10}, .result = &cellWidth,
                 .control = &slider1, .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .range = SliderRange{3, 30, 10},
                 .result = &cellLength, .control = &slider2, .readOutControl = &value2Edit});
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO3, .result = &shape, .start = IDC_RADIO1});
}

CGlassDlg::~CGlassDlg() = default;

void CGlassDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  // The checked radio, tested in the order triangle, rhombus, hexagon.
  int checked = -1;
  // The loop stops at the first checked button. With RADIO2 checked, checked becomes 1.
  for (int k = 0; k < 3 && checked < 0; ++k)
    if (IsDlgButtonChecked(IDC_RADIO1 + k) == BST_CHECKED) checked = k;
  // With no radio checked, nothing is drawn.
  if (checked < 0) return;
  // The index is cast straight to GlassShape, so the enum's order must match the radios' order:
  // triangle, rhombus, hexagon.
  const GlassShape kind = GlassShape(checked);
  const int w = positions[0], l = positions[1];
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [=](const BYTE* in, BYTE* out, int bw, int bh) { GlassPreview(in, out, bw, bh, kind, w, l); });
}

// The pyramid's block sliders run from 1 to 50. The apex sliders declare no range here; LimitApex
// sets one instead.
CPyramidDlg::CPyramidDlg(QWidget* parent) : CPreviewDlg(IDD_PYRAMID, parent) {
  // Mapped before the sliders' declarations so that they win over the
  // plain release: the apex ranges follow, then the preview repaints.
  for (const int id : {IDC_SLIDER1, IDC_SLIDER2})
    MapNotify(NM_RELEASEDCAPTURE, id, [this] {
      // Re-ranges sliders 3 and 4 from the released block sliders' positions before the preview
      // redraws with them.
      LimitApex();
      RequestRepaint();
    });
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{1, 50, 10}, .result = &blockWidth,
                 .control = &slider1, .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .range = SliderRange{1, 50, 10},
                 .result = &blockLength, .control = &slider2, .readOutControl = &value2Edit});
  DeclareSlider({.slider = IDC_SLIDER3, .readOut = IDC_VALUE3, .result = &centerX, .control = &slider3,
                 .readOutControl = &value3Edit});
  DeclareSlider({.slider = IDC_SLIDER4, .readOut = IDC_PYRAMID_VALUE4, .result = &centerY, .control = &slider4,
                 .readOutControl = &value4Edit});
}

CPyramidDlg::~CPyramidDlg() = default;

BOOL CPyramidDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  LimitApex();
  // Both apex sliders are placed after LimitApex has set their ranges. With block sliders at 10,
  // the ranges are 10..30 and 20 lies inside them.
  slider3.SetPos(20);
  slider4.SetPos(20);
  return TRUE;
}

void CPyramidDlg::LimitApex() {
  // Example: with slider 1 at 7, slider 3 runs from 7 to 21. TRUE redraws the control.
  slider3.SetRange(slider1.GetPos(), 3 * slider1.GetPos(), TRUE);
  slider4.SetRange(slider2.GetPos(), 3 * slider2.GetPos(), TRUE);
}

void CPyramidDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  // The block sizes are four times the slider positions, so position 10 gives 40; the apex
  // positions pass through unscaled.
  const int a = 4 * positions[0], b = 4 * positions[1], c = positions[2], d = positions[3];
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [=](const BYTE* in, BYTE* out, int bw, int bh) { PyramidPreview(in, out, bw, bh, a, b, c, d); });
}
