// The reduced-image dialog of the three tilings: one slider for the
// divisor, with its read-out "N分の１"; no preview.
#pragma once

#include "app/previewdlg.h"

class CReducedImageDlg : public CPreviewDlg {
 public:
  explicit CReducedImageDlg(QWidget* parent = nullptr);

  int mode = 0;  // 1 woven, 2 translucent, 3 kaleidoscope
  CEdit value1Edit;
  CSliderCtrl slider1;
  int divisor = 0;  // the slider's position after OK
  // The slider's maximum, min(30, W, H): a divisor never leaves the
  // thumbnail empty. The handler sets it from the image.
  int maxDivisor = 30;

 protected:
  BOOL OnInitDialog() override;
};
