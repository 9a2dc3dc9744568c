// The circular mosaic's dialog: radius and squareness, with the preview of
// the dragged region.
#pragma once

#include "app/previewdlg.h"

class CCircleMosaicDlg : public CPreviewDlg {
 public:
  explicit CCircleMosaicDlg(QWidget* parent = nullptr);
  ~CCircleMosaicDlg() override;

  CEdit value2Edit;
  CEdit value1Edit;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  int radius = 0;      // slider 1's position after OK
  int squareness = 0;  // slider 2's position after OK

  void PreviewCircleMosaic(CDC* memDC, CDC* previewDC, int radius, int squareness, int width, int height);

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
