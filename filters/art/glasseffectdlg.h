// The glass effect's dialog (cell width, length and shape) and the square
// pyramid's (block size and apex), each with the preview of the dragged
// region.
#pragma once

#include "app/previewdlg.h"

class CGlassDlg : public CPreviewDlg {
 public:
  explicit CGlassDlg(QWidget* parent = nullptr);
  ~CGlassDlg() override;

  CEdit value1Edit;
  CEdit value2Edit;
  CSliderCtrl slider1;
  CSliderCtrl slider2;
  int cellLength = 0;  // slider 2's position after OK
  int cellWidth = 0;   // slider 1's
  int shape = -1;      // 0 triangles, 1 rhombi, 2 hexagons

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};

class CPyramidDlg : public CPreviewDlg {
 public:
  explicit CPyramidDlg(QWidget* parent = nullptr);
  ~CPyramidDlg() override;

  CSliderCtrl slider4;
  CSliderCtrl slider3;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  CEdit value4Edit;
  CEdit value3Edit;
  CEdit value2Edit;
  CEdit value1Edit;
  int blockWidth = 0;  // sliders 1 to 4 after OK; the blocks are 4 times the sizes
  int blockLength = 0;
  int centerX = 0;
  int centerY = 0;

 protected:
  BOOL OnInitDialog() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;

 private:
  // The apex sliders run from the block slider's position to three times it.
  void LimitApex();
};
