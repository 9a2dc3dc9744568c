// The tone-level dialog: one slider with its read-out and caption, and the
// preview of the dragged region. One dialog for four commands; the handler
// sets `mode` before showing it, and the mode's row of the table in
// tonemodes.h gives everything that differs:
//   1 contrast, 2 brightness, 3 posterization, 4 two levels.
#pragma once

#include "app/previewdlg.h"

class CToneLevelDlg : public CPreviewDlg {
 public:
  explicit CToneLevelDlg(QWidget* parent = nullptr);
  ~CToneLevelDlg() override;

  CStatic levelLabel;
  CEdit value1Edit;
  CSliderCtrl slider1;
  int position1 = 0;  // the slider's position after OK
  int mode = 0;

  void PreviewToneLevel(CDC* memDC, CDC* previewDC, int position, int width, int height);

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
