// The single-hue filter's dialog: one slider for the hue angle, and the
// whole image, filtered, as its thumbnail.
#pragma once

#include "app/previewdlg.h"

class CSingleHueDlg : public CPreviewDlg {
 public:
  explicit CSingleHueDlg(QWidget* parent = nullptr);
  ~CSingleHueDlg() override;

  CSliderCtrl slider1;
  CEdit value1Edit;
  int hue = 0;  // the slider's position after OK, in degrees

  // Gives the whole width x height copy in memDC the hue and writes it
  // into the thumbnail.
  void PreviewSingleHue(CDC* memDC, CDC* thumbnailDC, int width, int height, int hue);

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
