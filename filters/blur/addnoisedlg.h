// The add-noise dialog: the noise colour (kept in the profile), the grid or
// random type, the dot size 1..10 and the roughness 10..10000 as edits with
// up-down arrows. The preview draws the dots over the region; typing only
// takes effect with "表示の更新" or another repaint.
#pragma once

#include "app/previewdlg.h"

class CAddNoiseDlg : public CPreviewDlg {
 public:
  explicit CAddNoiseDlg(QWidget* parent = nullptr);
  ~CAddNoiseDlg() override;

  BYTE red = 255, green = 255, blue = 255;
  CStatic swatchStatic;
  CSpinButtonCtrl roughnessSpin;
  CSpinButtonCtrl sizeSpin;
  int dotSize = 1;
  int roughness = 10;
  int noiseType = -1;  // 0 grid, 1 random
  COLORREF noiseColor = 0xFFFFFF;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPaint() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
  void OnColorButton();

 private:
  void SetColor(COLORREF color);
};
