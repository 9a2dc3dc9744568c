// The fill dialog: a colour button and a swatch of the chosen colour. The
// document keeps one for its whole life, so the size it also exchanges
// (read by the new-picture command) persists between showings; the colour
// is the profile's at every showing. It has no preview: the scaffold only
// exchanges the two sizes it declares.
#pragma once

#include "app/previewdlg.h"

class CFillDlg : public CPreviewDlg {
 public:
  explicit CFillDlg(QWidget* parent = nullptr);
  ~CFillDlg() override;

  CEdit heightEdit;
  CEdit widthEdit;
  CStatic swatchStatic;
  int fillWidth = 100;
  int fillHeight = 100;
  COLORREF fillColor = RGB(255, 255, 255);

  // Asks for a colour; the one chosen is stored in the profile at once.
  void OnColorButton();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnPaint() override;

 private:
  void PaintSwatch();
};

// The colour the fill and the new picture start from: profile "color" /
// "NewSolid", white when absent.
COLORREF StoredFillColor();
