// The brightness maximum / minimum dialog: radius 1..20 and nine shapes,
// with the preview; `mode` 0 maximum, 1 minimum, written by the handler.
#pragma once

#include "app/previewdlg.h"

class CMaxMinBrightnessDlg : public CPreviewDlg {
 public:
  explicit CMaxMinBrightnessDlg(QWidget* parent = nullptr);
  ~CMaxMinBrightnessDlg() override;

  CSliderCtrl slider1;
  CEdit value1Edit;
  int radius = 0;
  int shape = -1;
  int mode = 0;

 protected:
  BOOL OnInitDialog() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
