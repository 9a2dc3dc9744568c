// The button dialog: the band width ("ボタンの高さ") and the offsets of the
// side and of the top and bottom bands, with the whole picture as its
// thumbnail, filtered.
#pragma once

#include "app/previewdlg.h"

class CButtonEffectDlg : public CPreviewDlg {
 public:
  explicit CButtonEffectDlg(QWidget* parent = nullptr);
  ~CButtonEffectDlg() override;

  CSliderCtrl slider3;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  CEdit value3Edit;
  CEdit value2Edit;
  CEdit value1Edit;
  int imageWidth = 0;  // the picture's size, set by the handler: slider 1's
  int imageHeight = 0; // range and start follow it
  int buttonHeight = 0;         // slider 1: the band width, 0 to min(W, H) / 2
  int leftRightBrightness = 0;  // slider 2: -255 to 255
  int topBottomBrightness = 0;  // slider 3: -255 to 255

  // The button of bandWidth on the whole width x height area of source,
  // written to destination at the same places.
  void PreviewButton(CDC* source, CDC* destination, int width, int height, int bandWidth, int sideOffset,
                     int verticalOffset);

 protected:
  BOOL OnInitDialog() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
