// The two-colour dialog: two colours, each with a swatch and a colour
// button remembered in the profile, a base (white or black), a bias
// slider, and the whole image as a thumbnail with the mode's effect on it.
// One dialog for 23 commands; the handler sets `mode` before showing it and
// the mode's row (filters/common/twocolormodes.h) gives everything that
// differs. After OK the handler reads the colours, the base and the bias.
#pragma once

#include <memory>

#include "app/previewdlg.h"
#include "filters/common/twocolormodes.h"

class QLabel;

class CTwoColorDlg : public CPreviewDlg {
 public:
  explicit CTwoColorDlg(QWidget* parent = nullptr);
  ~CTwoColorDlg() override;

  // Defined from construction on; the slider's position x 0.01 from the
  // dialog's opening.
  double biasFactor = 0;
  int mode = 0;
  // White until the dialog reads the mode's colours from the profile.
  COLORREF color1 = 0xFFFFFF;
  COLORREF color2 = 0xFFFFFF;
  BYTE red1 = 255, green1 = 255, blue1 = 255;
  BYTE red2 = 255, green2 = 255, blue2 = 255;
  CButton colorGroup;
  CStatic biasLabel;
  CEdit biasReadOut;
  CSliderCtrl biasSlider;
  CButton baseGroup;
  CStatic color2Swatch;
  CStatic color1Swatch;
  int baseIndex = -1;
  int bias = 0;

  // What the handler reads after OK, converted by the mode's row.
  twocolor::TwoColorArgs Args() const;

  void OnColorButton1();
  void OnColorButton2();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPaint() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;

 private:
  const twocolor::TwoColorMode* Row() const { return twocolor::FindTwoColorMode(mode); }
  void SetColor(int which, COLORREF color);
  // Asks for colour 1 or 2 starting from its profile entry; a chosen colour
  // is stored in the entry at once.
  void ChooseColor(int which);
  QLabel* note_ = nullptr;
};
