// The beads dialog: radius, light, shade, squareness and the overlap
// ("シングル", "ダブル"), with the preview of the dragged region.
#pragma once

#include <array>

#include "filters/mosaic/slidercolumndlg.h"

class CBeadsDlg : public CSliderColumnDlg {
 public:
  explicit CBeadsDlg(QWidget* parent = nullptr);
  ~CBeadsDlg() override;

  std::array<CEdit, 4> readOuts;
  std::array<CSliderCtrl, 4> sliders;
  std::array<int, 4> sliderPos{};  // radius, light, shade (tenths), squareness after OK
  int overlapIndex = -1;           // 0 "シングル", 1 "ダブル"

  void PreviewBeads(CDC* memDC, CDC* previewDC, int radius, double light, double shadeStep, int squareness,
                    int width, int height);

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
