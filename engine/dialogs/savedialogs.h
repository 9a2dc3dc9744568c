// The option dialogs that saving as JPEG, PNG or TIFF shows, and their
// installation as the engine's save-option prompts.
#pragma once

#include "platform/ui/dialog.h"

// JPEG: quality on a slider (0 to 100, 75 at open) with its read-out, and
// progressive encoding.
class CJpegSaveDlg : public CDialog {
  Q_OBJECT
 public:
  explicit CJpegSaveDlg(QWidget* parent = nullptr);

  CSliderCtrl qualitySlider;
  CEdit qualityEdit;
  int quality = 0;            // the slider's position after OK
  BOOL progressive = FALSE;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSliderCustomDraw();
};

// PNG: interlaced or not.
class CPngSaveDlg : public CDialog {
  Q_OBJECT
 public:
  explicit CPngSaveDlg(QWidget* parent = nullptr);

  BOOL interlace = FALSE;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

// TIFF: uncompressed (radio 0) or PackBits (radio 1). Neither radio is
// checked at open; OK with neither chosen is accepted and leaves compression
// at -1, which the save operation writes uncompressed.
class CTiffSaveDlg : public CDialog {
  Q_OBJECT
 public:
  explicit CTiffSaveDlg(QWidget* parent = nullptr);

  int compression = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

// Makes the three dialogs the prompts that CPmImage::SaveFile and
// SaveMaskFile run (platform/core/uihooks.h).
void InstallSaveOptionDialogs();
