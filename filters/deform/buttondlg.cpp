/*
 * Runs the button dialog, where three sliders give the band width and the two offsets, and the
 * preview applies the button in place on the thumbnail. Slider 1 gets no range in the constructor;
 * OnInitDialog sets it from the picture's size, so the handler must fill imageWidth and
 * imageHeight before the dialog opens.
 */
#include "filters/deform/buttondlg.h"

#include <algorithm>

#include "engine/truncate.h"
#include "filters/deform/button.h"
#include "res/resource_deform.h"

CButtonEffectDlg::CButtonEffectDlg(QWidget* parent)
    : CPreviewDlg(IDD_BUTTON_EFFECT, parent, PreviewVariant::kThumbnailOnly) {
  // Slider 1's range follows the picture's size (OnInitDialog).
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &buttonHeight, .control = &slider1,
                 .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .range = SliderRange{-255, 255, 128},
                 .result = &leftRightBrightness, .control = &slider2, .readOutControl = &value2Edit});
  DeclareSlider({.slider = IDC_SLIDER3, .readOut = IDC_VALUE3, .range = SliderRange{-255, 255, 128},
                 .result = &topBottomBrightness, .control = &slider3, .readOutControl = &value3Edit});
  DeclareThumbnailAt(CPoint(15, 15));
}

CButtonEffectDlg::~CButtonEffectDlg() = default;

BOOL CButtonEffectDlg::OnInitDialog() {
  const BOOL result = CPreviewDlg::OnInitDialog();
  const int shorter = std::min(imageWidth, imageHeight);
  // For a 640 x 480 picture the range is 0 to 240 and the start is 24. Both use integer halves and
  // twentieths, so a picture 1 pixel on its shorter side gives 0 to 0.
  slider1.SetRange(0, shorter / 2, FALSE);
  slider1.SetPos(shorter / 20);
  return result;
}

void CButtonEffectDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                  int height) {
  // The band is taken to the thumbnail's scale, the offsets are not.
  const int band = TruncToInt(positions[0] * double(LastThumbnailScale()));
  // With slider 1 at 40 and a thumbnail scale of 0.25, the band passed is trunc(10.0) = 10 pixels.
  PreviewButton(memDC, previewDC, width, height, band, positions[1], positions[2]);
}

void CButtonEffectDlg::PreviewButton(CDC* source, CDC* destination, int width, int height, int bandWidth,
                                     int sideOffset, int verticalOffset) {
  // out already holds the picture, so the input pointer is ignored and the button is applied in
  // place.
  RunPreviewBuffers(source, destination, width, height, [&](const BYTE*, BYTE* out, int w, int h) {
    button::PreviewButton(out, w, h, bandWidth, sideOffset, verticalOffset);
  });
}
