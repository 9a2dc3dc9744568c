// The twill dialog of the two weaves: radius, light, shade and twelve
// relief patterns; `mode` 0 the vertical-horizontal weave, 1 the diagonal.
#pragma once

#include <array>

#include "filters/mosaic/slidercolumndlg.h"

class CTwillDlg : public CSliderColumnDlg {
 public:
  explicit CTwillDlg(QWidget* parent = nullptr);
  ~CTwillDlg() override;

  int mode = 0;
  std::array<CEdit, 3> readOuts;
  std::array<CSliderCtrl, 3> sliders;
  int radius = 0;
  int light = 0;
  int shade = 0;
  int twillType = -1;  // index of the pattern table

  void PreviewTwill(CDC* memDC, CDC* previewDC, int radius, double light, double shade, int width, int height);

 protected:
  BOOL OnInitDialog() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;

 private:
  // The pattern index of the first checked radio in the preview's order; -1 none.
  int CheckedPattern() const;
};
