// The shake dialog: the horizontal and vertical shift, no preview. The
// ranges follow the image: -(width / 2) .. width / 2 starting at
// width / 10, and the same with the height.
#pragma once

#include "app/previewdlg.h"

class CShakeDlg : public CPreviewDlg {
 public:
  CShakeDlg(int imageWidth, int imageHeight, QWidget* parent = nullptr);
  ~CShakeDlg() override;

  CEdit value2Edit;
  CEdit value1Edit;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  int shiftX = 0;
  int shiftY = 0;
};
