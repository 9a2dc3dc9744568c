// The blinds dialog: the band width and the shade of one band set, or of
// two (vertical and horizontal, both diagonals), with the preview of the
// dragged region. One class for the six commands; the handler sets `mode`.
#pragma once

#include "app/previewdlg.h"

class CBlindsDlg : public CPreviewDlg {
 public:
  explicit CBlindsDlg(QWidget* parent = nullptr);
  ~CBlindsDlg() override;

  CStatic label3;  // "明暗", or "明暗２" with two band sets
  CStatic label1;  // "明暗", or "明暗１"
  CStatic label2;  // "幅"
  CEdit value3Edit;
  CSliderCtrl slider3;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  CEdit value2Edit;
  CEdit value1Edit;
  int bandWidth = 0;  // slider 1: pixels, 10 to 150
  int shade1 = 0;     // slider 2: tenths, -255 to 255
  int shade2 = 0;     // slider 3: tenths, the second band set's
  int mode = 0;       // 0 to 5 (blinds::FindBlindsMode); set by the handler

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
