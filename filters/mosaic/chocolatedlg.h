// The chocolate-bar dialog: bar width and length, bevel depth, relief, the
// feed radios and the feed divisor, with the preview of the dragged region.
// Releasing the width or length thumb limits the depth to half the smaller.
#pragma once

#include <array>

#include "filters/mosaic/slidercolumndlg.h"

class CChocolateDlg : public CSliderColumnDlg {
 public:
  explicit CChocolateDlg(QWidget* parent = nullptr);
  ~CChocolateDlg() override;

  std::array<CEdit, 5> readOuts;
  std::array<CSliderCtrl, 5> sliders;  // 幅, 長さ, 深さ, 陰陽, divisor
  std::array<int, 5> sliderPos{};
  int feed = -1;  // 0 "横送り", 1 "縦送り"

  void PreviewChocolate(CDC* memDC, CDC* previewDC, int barWidth, int barLength, int depth, short light, short dark,
                        int negatedDivisor, int width, int height);

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;

 private:
  void LimitDepth();
};
