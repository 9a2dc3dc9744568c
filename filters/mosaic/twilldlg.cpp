/*
 * Twill dialog for the two weaves: three sliders, pattern radios and a title set by mode; the
 * preview maps the checked radio to a table pattern and runs the weave on the preview buffers,
 * diagonal when mode is 1.
 */
#include "filters/mosaic/twilldlg.h"

#include "filters/mosaic/mosaicargs.h"
#include "res/resource_mosaic.h"

CTwillDlg::CTwillDlg(QWidget* parent) : CSliderColumnDlg(IDD_TWILL, parent) {
  // Ranges run as minimum, maximum, start: radius 3..100 from 10, and light and shade 0..255 from
  // 100.
  DeclareSliderColumn({{3, 100, 10}, {0, 255, 100}, {0, 255, 100}}, {&radius, &light, &shade}, sliders, readOuts);
  // The group runs in template order from "右から"; its ids are not contiguous.
  DeclareRadioGroup({.first = IDC_RADIO5, .last = IDC_RADIO5, .result = &twillType});
  DeclareOptions(IDC_RADIO1, IDC_RADIO4);
  DeclareOptions(IDC_RADIO10, IDC_RADIO12);
  DeclareOptions(IDC_RADIO5, IDC_RADIO9);
}

CTwillDlg::~CTwillDlg() = default;

BOOL CTwillDlg::OnInitDialog() {
  CSliderColumnDlg::OnInitDialog();
  if (mode == 0) SetWindowText("縦横組織");
  if (mode == 1) SetWindowText("斜め組織");
  // The dialog opens with IDC_RADIO5 checked, so the preview finds a pattern.
  CheckDlgButton(IDC_RADIO5, BST_CHECKED);
  return TRUE;
}

int CTwillDlg::CheckedPattern() const {
  for (int id : mosaic::kTwillAskOrder)
    if (IsDlgButtonChecked(id) == BST_CHECKED)
      for (std::size_t k = 0; k < mosaic::kTwillPatterns.size(); ++k)
        if (mosaic::kTwillPatterns[k].radioId == id) return int(k);
  return -1;
}

void CTwillDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& p, int width, int height) {
  mosaic::TwillArgs a;
  // When the arguments cannot be derived, positions {10, 100, 100} give radius 10, light 100.0 and
  // shade 10.0.
  if (!mosaic::TwillArgsOf({p[0], p[1], p[2]}, CheckedPattern(), a)) a = {p[0], double(p[1]), p[2] * 0.1, 0};
  PreviewTwill(memDC, previewDC, a.radius, a.light, a.shade, width, height);
}

void CTwillDlg::PreviewTwill(CDC* memDC, CDC* previewDC, int radius, double light, double shade, int width,
                             int height) {
  const int index = CheckedPattern();
  // With no radio checked (-1), pattern 0 is used.
  const int pattern = index < 0 ? 0 : mosaic::kTwillPatterns[std::size_t(index)].pattern;
  const bool diagonal = mode == 1;
  RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    if (mode == 0 || mode == 1) mosaic::PreviewTwill(in, out, w, h, {radius, light, shade, pattern}, diagonal);
  });
}
