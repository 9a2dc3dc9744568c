// What the sketch and outline dialogs share: the direction radios in a
// 3 x 3 grid (reading order, the centre hidden; the first checked at
// start), and slider 1 (the sensitivity L) limiting slider 2 (the
// strength) to 1..L whenever the mouse releases it.
#pragma once

#include "app/previewdlg.h"

class CDirectionDlg : public CPreviewDlg {
 public:
  CDirectionDlg(int templateId, QWidget* parent);

  int direction = -1;
  CSliderCtrl slider2;
  CSliderCtrl slider1;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSlider1ReleasedCapture();
  // The first checked direction radio in direction order; -1 when none is.
  int CheckedDirection() const;
};
