// The polygon mosaics' dialogs: the regular mosaics' side length and the
// random mosaics' fineness, each with the preview of the dragged region.
#pragma once

#include <array>

#include "app/previewdlg.h"

class CPolygonMosaicDlg : public CPreviewDlg {
 public:
  explicit CPolygonMosaicDlg(QWidget* parent = nullptr);
  ~CPolygonMosaicDlg() override;

  int mode = 0;  // 0 triangles, 1 rhombi, 2 hexagons; set by the handler
  CSliderCtrl slider1;
  CEdit value1Edit;
  int sideLength = 0;  // slider 1's position after OK

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};

class CRandomPolygonDlg : public CPreviewDlg {
 public:
  explicit CRandomPolygonDlg(QWidget* parent = nullptr);
  ~CRandomPolygonDlg() override;

  int mode = 0;  // 0 random triangles, 1 random quadrilaterals; set by the handler
  int imageWidth = 0;
  int imageHeight = 0;
  int rangeMin = 0;  // the slider's range, set by the handler
  int rangeMax = 0;
  CEdit value1Edit;
  CSliderCtrl slider1;
  int fineness = 0;  // slider 1's position after OK

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;

 private:
  std::array<SliderMode, 1> range_{};
};
