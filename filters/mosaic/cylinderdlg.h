// The cylinder dialog: bar width and length, light, shade, the feed radios
// with the feed divisor and the roundness radios, with the preview of the
// dragged region.
#pragma once

#include <array>

#include "filters/mosaic/slidercolumndlg.h"

class CCylinderDlg : public CSliderColumnDlg {
 public:
  explicit CCylinderDlg(QWidget* parent = nullptr);
  ~CCylinderDlg() override;

  std::array<CEdit, 5> readOuts;
  std::array<CSliderCtrl, 5> sliders;  // 幅, 長さ, 光源, 陰影, divisor
  int feed = -1;       // 0 "横送り", 1 "縦送り"
  int roundness = -1;  // 0 "縦", 1 "横"
  std::array<int, 5> sliderPos{};

  void PreviewCylinder(CDC* memDC, CDC* previewDC, int barWidth, int barLength, double light, double shade, int width,
                       int height, BOOL horizontalRoundness, int negatedDivisor);

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
