// The pattern dialog of the seven pattern commands: its mode (set by the
// handler) picks the row of the mode table (filters/mosaic/patternmodes.h).
// Releasing the spacing slider limits the radius to 0.92 x the spacing; the
// background colour lives in the profile.
#pragma once

#include "app/previewdlg.h"

class CPatternDlg : public CPreviewDlg {
 public:
  explicit CPatternDlg(QWidget* parent = nullptr);
  ~CPatternDlg() override;

  BYTE backgroundRed = 255;
  BYTE backgroundGreen = 255;
  BYTE backgroundBlue = 255;
  int mode = 0;  // 0 .. 6, set by the handler
  CSliderCtrl slider5;
  CEdit value5Edit;
  CEdit value4Edit;
  CEdit value3Edit;
  CEdit value2Edit;
  CEdit value1Edit;
  CStatic swatchStatic;
  CSliderCtrl slider4;
  CSliderCtrl slider3;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  int sliderPos[5] = {0, 0, 0, 0, 0};  // the positions after OK
  COLORREF backgroundColor = 0;

  // Asks for the background colour; the one chosen is stored in the profile.
  void OnColorButton();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPaint() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;

 private:
  void OnSpacingReleased();
  void SetBackground(COLORREF color);
  void PaintSwatch();
};

// The background colour of the patterns: profile "color" / "CircleNew",
// black when absent.
COLORREF StoredPatternBackground();
