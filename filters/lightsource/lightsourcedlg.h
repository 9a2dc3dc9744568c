// The dialog of the two light sources and the picture frame (`mode` 0
// sphere, 1 cross laser, 2 frame): the whole picture as a thumbnail fitted
// to its aspect, the effect run on the whole thumbnail with the distances
// scaled to it, a click on the thumbnail to place the light, and the
// colour remembered per mode.
#pragma once

#include "app/previewdlg.h"

class CLightSourceDlg : public CPreviewDlg {
 public:
  explicit CLightSourceDlg(QWidget* parent = nullptr);
  ~CLightSourceDlg() override;

  int mode = 0;
  // The light: a column and a stored row of the image (from the bottom),
  // not limited to the picture. The picture's centre at the start.
  int lightX = 0;
  int lightY = 0;
  BYTE red = 255, green = 255, blue = 255;  // the bytes of lightColor
  CButton colorGroup;
  CStatic sizeLabel;
  CStatic spreadLabel;
  CEdit value1Edit;
  CEdit value2Edit;
  CStatic swatchStatic;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  int lightSize = 0;    // slider 1 after OK: the light's size or the frame's width
  int spreadRange = 0;  // slider 2 after OK
  COLORREF lightColor = 0xFFFFFF;

  // The preview routines: the mode's rule from source into destination,
  // over width x height pixels, with distances already scaled.
  void PreviewSphereLight(CDC* source, CDC* destination, int width, int height, int x, int y, int spread, int size,
                          BYTE red, BYTE green, BYTE blue);
  void PreviewCrossLaser(CDC* source, CDC* destination, int width, int height, int x, int y, int spread, int size,
                         BYTE red, BYTE green, BYTE blue);
  void PreviewFrame(CDC* source, CDC* destination, int width, int height, int frameWidth, BYTE red, BYTE green,
                    BYTE blue);

  // Asks for the mode's colour, starting from its profile entry; a chosen
  // colour is stored in the entry at once.
  void OnColorButton();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;

 private:
  void SetColor(COLORREF color);
};
