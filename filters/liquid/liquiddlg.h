// The liquid dialog of molten metal (modes 0 grey, 1 colour) and
// illustration (mode 2): slider 1 the softness or the effect, slider 2 the
// gloss; the handler writes `mode` before the modal run and reads softness
// and gloss after OK. The mode's row (filters/liquid/liquidmodes.h) gives
// the title, ranges, captions, read-outs and the preview.
#pragma once

#include "app/previewdlg.h"

class CLiquidDlg : public CPreviewDlg {
 public:
  explicit CLiquidDlg(QWidget* parent = nullptr);
  ~CLiquidDlg() override;

  int mode = 0;
  CStatic glossLabel;
  CStatic softnessLabel;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  CEdit value2Edit;
  CEdit value1Edit;
  int softness = 0;
  int gloss = 0;

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
