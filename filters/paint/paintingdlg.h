// The painting dialog (radius and rank) and the washi dialog (radius,
// roughness and a hidden rank), each with the preview of the dragged
// region.
//
// The rank slider's range follows the radius: 0 .. n - 1 for the window's
// n = (2r + 1)^2 values, at the median n / 2, whenever the radius changes
// (by mouse or keyboard) and whenever the mouse releases the radius slider.
// A rank left over from a larger window would otherwise pick past the
// window's values; in the washi dialog, where the user cannot see the
// rank, it would no longer be the median.
#pragma once

#include "app/previewdlg.h"

class CRankWindowDlg : public CPreviewDlg {
 public:
  CSliderCtrl slider2;  // rank, "明るさ"
  CSliderCtrl slider1;  // radius, "半径"
  CEdit value2Edit;
  CEdit value1Edit;
  int radius = 0;  // slider 1's position after OK
  int rank = 0;    // slider 2's

 protected:
  CRankWindowDlg(int templateId, QWidget* parent);
  BOOL OnInitDialog() override;
  // Declares radius and rank (in that order among the positions).
  void DeclareRadiusAndRank();

 private:
  // The rank slider's range and median for the radius slider's position.
  void FollowRadius();
};

class CPaintingDlg : public CRankWindowDlg {
 public:
  explicit CPaintingDlg(QWidget* parent = nullptr);
  ~CPaintingDlg() override;

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};

class CWashiDlg : public CRankWindowDlg {
 public:
  // The roughness slider's range comes from the picture's size.
  CWashiDlg(int imageWidth, int imageHeight, QWidget* parent = nullptr);
  ~CWashiDlg() override;

  CSliderCtrl slider3;  // roughness, "粗さ"
  CEdit value3Edit;
  int roughness = 0;  // slider 3's position after OK

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
