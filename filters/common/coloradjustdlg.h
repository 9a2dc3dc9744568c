// The colour-adjustment dialog: three sliders with read-outs, a reset
// button and the preview of the dragged region. One dialog for five
// commands; the handler sets `mode` before showing it, and the mode's row
// of the table in tonemodes.h gives everything that differs:
//   1 colour balance, 2 CMY balance, 3 hue, saturation and luminance,
//   4 average colour, 5 gamma (the positions are tenths).
#pragma once

#include "app/previewdlg.h"

class CColorAdjustDlg : public CPreviewDlg {
 public:
  explicit CColorAdjustDlg(QWidget* parent = nullptr);
  ~CColorAdjustDlg() override;

  CSliderCtrl slider1;
  CSliderCtrl slider2;
  CSliderCtrl slider3;
  CEdit value1Edit;
  CEdit value2Edit;
  CEdit value3Edit;
  CStatic label1Static;
  CStatic label2Static;
  CStatic label3Static;
  int position1 = 0;  // the sliders' positions after OK
  int position2 = 0;
  int position3 = 0;
  int mode = 0;

  // Puts the three sliders back to the mode's start and recomputes the
  // preview.
  void OnReset();
  void PreviewColorAdjust(CDC* memDC, CDC* previewDC, int p1, int p2, int p3, int width, int height);

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
