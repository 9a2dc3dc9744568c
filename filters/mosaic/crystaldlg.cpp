/*
 * Sets up the crystal dialog's radius, light and shade sliders and its facing radios, and previews
 * the crystal mosaic with whichever facing is checked. RunPreview converts the three positions
 * with CrystalArgsOf, so shade arrives in tenths. The two preview methods differ only in the up
 * flag they pass to mosaic::PreviewCrystal.
 */
#include "filters/mosaic/crystaldlg.h"

#include "filters/mosaic/mosaicargs.h"
#include "res/resource_mosaic.h"

CCrystalDlg::CCrystalDlg(QWidget* parent) : CSliderColumnDlg(IDD_CRYSTAL, parent) {
  DeclareSliderColumn({{3, 100, 10}, {0, 255, 100}, {0, 255, 100}}, {&radius, &light, &shade}, sliders, readOuts);
  // The group starts at "上向き"; "タイプ１" and "タイプ４" stay hidden and unchecked.
  DeclareRadioGroup({.first = IDC_RADIO2, .last = IDC_RADIO3, .result = &crystalType, .start = IDC_RADIO2});
  // IDC_RADIO1 and IDC_RADIO4 are declared apart from the radio group above.
  DeclareOptions(IDC_RADIO1, IDC_RADIO4);
}

CCrystalDlg::~CCrystalDlg() = default;

void CCrystalDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& p, int width, int height) {
  // Example: positions 10, 100, 100 give radius 10, light 100.0 and shade 10.0.
  const mosaic::CrystalArgs a = mosaic::CrystalArgsOf({p[0], p[1], p[2]});
  // The radios are read directly, not through crystalType; with neither checked, nothing is drawn.
  if (IsDlgButtonChecked(IDC_RADIO2) == BST_CHECKED)
    PreviewCrystalUp(memDC, previewDC, a.radius, a.light, a.shade, width, height);
  else if (IsDlgButtonChecked(IDC_RADIO3) == BST_CHECKED)
    PreviewCrystalDown(memDC, previewDC, a.radius, a.light, a.shade, width, height);
}

void CCrystalDlg::PreviewCrystalUp(CDC* memDC, CDC* previewDC, int radius, double light, double shade, int width,
                                   int height) {
  RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    mosaic::PreviewCrystal(in, out, w, h, {radius, light, shade}, true);
  });
}

void CCrystalDlg::PreviewCrystalDown(CDC* memDC, CDC* previewDC, int radius, double light, double shade, int width,
                                     int height) {
  RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    mosaic::PreviewCrystal(in, out, w, h, {radius, light, shade}, false);
  });
}
