// The metal dialog: one gloss slider (positions 10..70, read out as 0..60)
// and the preview; `mode` 0 colour, 1 grey, written by the handler.
#pragma once

#include "app/previewdlg.h"

class CMetalDlg : public CPreviewDlg {
 public:
  explicit CMetalDlg(QWidget* parent = nullptr);
  ~CMetalDlg() override;

  int mode = 0;
  CSliderCtrl slider1;
  CEdit value1Edit;
  int gloss = 0;

  // The amount the methods take: 80 minus the gloss position.
  static int Amount(int gloss) { return 80 - gloss; }

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
