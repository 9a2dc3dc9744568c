// Spray move's dialog: stretched over nearly the whole screen, it shows the
// whole picture scaled to fit (never enlarged) with the chosen direction's
// spray on it. A list picks the direction, the slider the radius; for the
// direction "指定ポイントから周辺へ" a click on the picture sets the centre.
#pragma once

#include <vector>

#include "app/previewdlg.h"

class CSprayMoveDlg : public CPreviewDlg {
 public:
  explicit CSprayMoveDlg(QWidget* parent = nullptr);
  ~CSprayMoveDlg() override;

  // The centre set by a click: a column and a stored row of the image, not
  // limited to the picture. (0, 0), the bottom-left corner, until a click.
  int pointX = 0;
  int pointY = 0;
  int direction = 0;  // the list's selected item (SprayMoveDirection)
  CStatic directionLabel;
  CComboBox directionCombo;
  CSliderCtrl slider1;
  CButton okButton;
  CButton cancelButton;
  CStatic radiusLabel;
  CEdit valueEdit1;
  int radius = 0;  // the slider's position after OK
  // The preview's size: the picture scaled to fit, never enlarged.
  int previewWidth = 0;
  int previewHeight = 0;
  // The unfiltered preview, rows bottom-up; read from the first preview
  // on, since the scaled picture does not change while the dialog lives.
  std::vector<BYTE> sourceCache;

  // The hint written over the preview while the direction asks for a click.
  static constexpr const char* kClickHint = "画像をクリックして中心を指定してください。";

  // Shows in target the picture of source (w x h) with the direction's
  // spray of the given radius about (px, py), both already scaled to the
  // preview; a radius below 1 shows the picture unfiltered.
  void PreviewSprayMove(int px, int py, CDC* source, CDC* target, int w, int h, int radius);

  void OnDirectionChange();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;

 private:
  bool AsksForPoint() const;
  void LayOut();
  int cacheWidth_ = 0;
  int cacheHeight_ = 0;
};
