// The outline dialog: the direction radios, the sensitivity and the
// strength of the directional kernel, and a preview of the plain
// convolution (light outlines on black inside a white frame L wide).
#pragma once

#include "filters/sketch/directiondlg.h"

class COutlineDlg : public CDirectionDlg {
 public:
  explicit COutlineDlg(QWidget* parent = nullptr);
  ~COutlineDlg() override;

  CEdit value3Edit;
  CEdit value1Edit;
  int sensitivity = 0;
  int strength = 0;

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
