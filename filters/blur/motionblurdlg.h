// The motion-blur dialog of the hidden masked command: six directions and
// a preview whose region is placed by a click on the thumbnail.
#pragma once

#include "app/previewdlg.h"

class CMotionBlurDlg : public CPreviewDlg {
 public:
  explicit CMotionBlurDlg(QWidget* parent = nullptr);
  ~CMotionBlurDlg() override;

  int direction = -1;  // the radio's index after OK

 protected:
  BOOL OnInitDialog() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
