// The crystal dialog: radius, light, shade and the facing ("上向き",
// "下向き"), with the preview of the dragged region.
#pragma once

#include <array>

#include "filters/mosaic/slidercolumndlg.h"

class CCrystalDlg : public CSliderColumnDlg {
 public:
  explicit CCrystalDlg(QWidget* parent = nullptr);
  ~CCrystalDlg() override;

  std::array<CEdit, 3> readOuts;
  std::array<CSliderCtrl, 3> sliders;
  int radius = 0;
  int light = 0;
  int shade = 0;
  int crystalType = -1;  // 0 "上向き", 1 "下向き"

  void PreviewCrystalUp(CDC* memDC, CDC* previewDC, int radius, double light, double shade, int width, int height);
  void PreviewCrystalDown(CDC* memDC, CDC* previewDC, int radius, double light, double shade, int width, int height);

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
