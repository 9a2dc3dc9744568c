// The roll dialog: the shade toward the cylinder's silhouette and the
// angle it is turned by, with the whole picture rolled as its thumbnail.
// One class for both rolls; the handler sets `mode`.
#pragma once

#include "app/previewdlg.h"

class CRollDlg : public CPreviewDlg {
 public:
  explicit CRollDlg(QWidget* parent = nullptr);
  ~CRollDlg() override;

  int mode = 1;  // 1 horizontal roll, 2 vertical roll (roll::FindRollMode)
  CStatic colorSwatch;
  CWnd colorGroup;
  CEdit value2Edit;
  CEdit value1Edit;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  CWnd* colorButton = nullptr;
  int shade = 0;  // slider 1: -100 to 100
  int angle = 0;  // slider 2: degrees, 0 to 360

  // The roll of the thumbnail's scaled picture (width x height pixels at
  // the top-left of source) drawn into destination from its top-left
  // corner; shadeFactor and offset as the handler computes them for the
  // full picture.
  void PreviewRollHorizontal(CDC* source, CDC* destination, float scale, int width, int height, double shadeFactor,
                             int offset);
  void PreviewRollVertical(CDC* source, CDC* destination, float scale, int width, int height, double shadeFactor,
                           int offset);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;

 private:
  void PreviewRoll(bool horizontal, CDC* source, CDC* destination, float scale, int width, int height,
                   double shadeFactor, int offset);
};
