// The four light-diffusion dialogs: cloud (radius, threshold), line (one
// angle), cross (two) and snow (three). Their previews take long at large
// radii, so each computes only while its Preview check box is checked,
// stepping a progress bar per row with the controls disabled.
#pragma once

#include "app/previewdlg.h"
#include "filters/diffusion/lightspread.h"

// What the four share: the check-box form of the scaffold and the spread
// over the preview region.
class CLightDiffusionDlg : public CPreviewDlg {
 public:
  CLightDiffusionDlg(int templateId, QWidget* parent);

  CWnd* previewCheck = nullptr;  // the Preview check box, once initialised

 protected:
  BOOL OnInitDialog() override;
  // The sliders the four share: the radius (slider 1), an angle in degrees
  // with its read-out in degrees, the threshold.
  void DeclareRadius(int& result, CSliderCtrl& slider, CEdit& readOut);
  void DeclareAngle(int sliderId, int readOutId, int start, int& result, CSliderCtrl& slider, CEdit& readOut);
  void DeclareThreshold(int sliderId, int readOutId, int& result, CSliderCtrl& slider, CEdit& readOut);
  // The preview routine of every light dialog: the region spread over shape.
  void RunSpreadPreview(CDC* memDC, CDC* previewDC, int width, int height, int threshold,
                        const diffusion::SpreadShape& shape);
  // The radians of an angle slider's position for the preview, whose rows
  // run downward: negated, so that the line leans as in the image.
  static double PreviewAngle(int position);
};

class CCloudDlg : public CLightDiffusionDlg {
 public:
  explicit CCloudDlg(QWidget* parent = nullptr);
  ~CCloudDlg() override;

  CSliderCtrl slider2;
  CSliderCtrl slider1;
  CEdit value2Edit;
  CEdit value1Edit;
  int radius = 0;     // slider 1's position after OK
  int threshold = 0;  // slider 2's

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};

class CLineLightDlg : public CLightDiffusionDlg {
 public:
  explicit CLineLightDlg(QWidget* parent = nullptr);
  ~CLineLightDlg() override;

  CEdit value3Edit;
  CEdit value2Edit;
  CEdit value1Edit;
  CSliderCtrl slider3;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  int radius = 0;  // sliders 1 to 3 after OK; the angle in degrees
  int angle = 0;
  int threshold = 0;

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};

class CCrossLightDlg : public CLightDiffusionDlg {
 public:
  explicit CCrossLightDlg(QWidget* parent = nullptr);
  ~CCrossLightDlg() override;

  CEdit value3Edit;
  CSliderCtrl slider4;
  CSliderCtrl slider3;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  CEdit value4Edit;
  CEdit value2Edit;
  CEdit value1Edit;
  int radius = 0;  // sliders 1 to 4 after OK; the angles in degrees
  int angle1 = 0;
  int angle2 = 0;
  int threshold = 0;

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};

class CSnowDlg : public CLightDiffusionDlg {
 public:
  explicit CSnowDlg(QWidget* parent = nullptr);
  ~CSnowDlg() override;

  CSliderCtrl slider5;
  CSliderCtrl slider4;
  CSliderCtrl slider3;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  CEdit value5Edit;
  CEdit value4Edit;
  CEdit value3Edit;
  CEdit value2Edit;
  CEdit value1Edit;
  int radius = 0;  // sliders 1 to 5 after OK; the angles in degrees
  int angle1 = 0;
  int angle2 = 0;
  int angle3 = 0;
  int threshold = 0;

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
