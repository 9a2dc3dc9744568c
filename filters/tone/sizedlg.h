// The two dialogs that ask for a new size: resize (any size, nearest or
// bilinear) and fine shrink (smaller only, with a colour to leave out of
// the averages, picked on a 1:1 preview). Both keep the aspect ratio on
// request: typing one side writes the other.
#pragma once

#include <optional>

#include "app/previewdlg.h"

class CSizeDlg : public CPreviewDlg {
 public:
  ~CSizeDlg() override;

  CEdit heightEdit;
  CEdit widthEdit;
  // The handler sets both to the image's size before the dialog opens;
  // after OK they hold the new size.
  int newHeight = 0;
  int newWidth = 0;
  CWnd* keepAspectCheck = nullptr;
  BOOL updating = FALSE;
  int typedWidth = 0;
  int typedHeight = 0;

  void OnChangeWidth();
  void OnChangeHeight();
  void OnAdvice();

 protected:
  CSizeDlg(int templateId, QWidget* parent, PreviewVariant variant, const char* advice);
  BOOL OnInitDialog() override;
  // Whether OK may be pressed for the typed values.
  virtual bool OkAllowed() const = 0;

  // The image's size as the dialog opened.
  int imageWidth = 0;
  int imageHeight = 0;

 private:
  void OnChange(int typedId, int& typed, int otherId, int from, int to);
  const char* advice_;
};

class CResizeDlg : public CSizeDlg {
 public:
  explicit CResizeDlg(QWidget* parent = nullptr);

  CComboBox interpolationCombo;
  int interpolation = -1;  // 0 nearest neighbour, 1 bilinear

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool OkAllowed() const override { return true; }
};

class CFineShrinkDlg : public CSizeDlg {
 public:
  explicit CFineShrinkDlg(QWidget* parent = nullptr);

  COLORREF ignoreColor = 0xFFFFFF;
  CStatic swatchStatic;
  BOOL dragging = FALSE;
  BOOL pressedInPreview = FALSE;
  CWnd* ignoreCheck = nullptr;

  // The colour FineShrink leaves out: the picked one (white unless picked)
  // while "指定色を無視する" is checked, none when it is not.
  std::optional<COLORREF> IgnoredColor() const;
  // IgnoredColor() as OK closed the dialog.
  std::optional<COLORREF> ignored;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Refuses a size that is not smaller than the image's on both sides.
  void OnOK() override;
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  bool OkAllowed() const override { return typedWidth < imageWidth && typedHeight < imageHeight; }

 private:
  // The part of the preview that shows image pixels, in client coordinates.
  CRect ImagePart() const;
  CRect ClientRectOf(const CWnd& control) const;
};

// The message of a fine shrink to a size that is not smaller.
inline constexpr const char* kShrinkOnlyMessage = "幅と高さは元の画像より小さい値を入力してください。";
