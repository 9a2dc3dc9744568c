// The hue gradients' dialog, one for the seven commands: the base hue, the
// interval (or the hue's turns in the rotations) and, for the hexagons,
// their side, with the preview of the dragged region.
#pragma once

#include "app/previewdlg.h"

class CHueGradientDlg : public CPreviewDlg {
 public:
  explicit CHueGradientDlg(QWidget* parent = nullptr);
  ~CHueGradientDlg() override;

  int mode = 0;  // 0 to 6, set by the handler (filters/huegradient/huegradientmodes.h)
  CEdit value3Edit;
  CSliderCtrl slider3;
  CSliderCtrl slider2;
  CSliderCtrl slider1;
  CEdit value2Edit;
  CEdit value1Edit;
  int baseHue = 0;     // slider 1's position after OK: the hue in degrees at p = 0
  int interval = 0;    // slider 2's position after OK
  int sideLength = 0;  // slider 3's position after OK (mode 6)

  // The preview routines on the region in memDC, written into previewDC:
  // modes 0 to 5 in the image's own coordinates, mode 6 with the hexagons
  // anchored at the region's bottom-left pixel.
  void PreviewHueGradient(CDC* memDC, CDC* previewDC, int interval, int baseHue, int width, int height);
  void PreviewHueHexagon(CDC* memDC, CDC* previewDC, int interval, int baseHue, int width, int height,
                         int sideLength);

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
