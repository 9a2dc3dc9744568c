// The dialogs of the blur family on the preview scaffold.
//
// CBlurDlg: one slider, four modes (1 blur, 2 sharpen, 3 strong blur, 4
// gaussian blur); the handler sets `mode` before showing it and reads
// `position1` (the level, or sigma) after OK. The rows of blurmodes.h give
// what differs between the modes.
#pragma once

#include "app/previewdlg.h"
#include "filters/blur/blurpreview.h"

// The dialog's own progress bar as the preview routines see it. The
// templates create it hidden; the routines set and step it all the same.
class CPreviewProgressBar : public blur::IPreviewProgress {
 public:
  explicit CPreviewProgressBar(CProgressCtrl& bar) : bar_(bar) {}
  void SetRange(int lower, int upper) override { bar_.SetRange(lower, upper); }
  void SetPos(int pos) override { bar_.SetPos(pos); }
  void OffsetPos(int by) override { bar_.OffsetPos(by); }

 private:
  CProgressCtrl& bar_;
};

class CBlurDlg : public CPreviewDlg {
 public:
  explicit CBlurDlg(QWidget* parent = nullptr);
  ~CBlurDlg() override;

  CEdit value1Edit;
  CSliderCtrl slider1;
  int position1 = 0;
  int mode = 0;

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};

// CUnsharpMaskDlg: two sliders, modes 4 (unsharp mask: radius level and
// amount in tenths) and 5 (flow: direction and strength); the handler reads
// `position1` and `position2` after OK. The amount is the position of the
// amount slider wherever the mouse or the keyboard left it, and the
// preview reads it when it paints.
class CUnsharpMaskDlg : public CPreviewDlg {
 public:
  explicit CUnsharpMaskDlg(QWidget* parent = nullptr);
  ~CUnsharpMaskDlg() override;

  CStatic label1Static;  // slider 2's caption
  CStatic label2Static;  // slider 1's caption
  CEdit value1Edit;
  CEdit value2Edit;
  CSliderCtrl slider1;
  CSliderCtrl slider2;
  int position1 = 0;
  int position2 = 0;
  int mode = 0;

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};

// CCustomFilterDlg: 121 weights laid out as the pixels around the target
// on the screen and a divisor; the preview convolves the region with the
// texts as they stand while "プレビュー" is checked, and OK refuses a
// divisor outside 1..3200 or a weight outside -255..255 with the focus on
// the field that failed.
class CCustomFilterDlg : public CPreviewDlg {
 public:
  explicit CCustomFilterDlg(QWidget* parent = nullptr);
  ~CCustomFilterDlg() override;

  CEdit divisorEdit;
  int divisor = 1;
  int weights[121] = {};

  void OnResetWeights();

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
