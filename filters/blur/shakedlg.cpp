/*
 * Builds the shake dialog's two shift sliders from the image size.
 */
#include "filters/blur/shakedlg.h"

#include "res/resource_noise.h"

CShakeDlg::CShakeDlg(int imageWidth, int imageHeight, QWidget* parent)
    : CPreviewDlg(IDD_SHAKE, parent, PreviewVariant::kNone) {
  // The bounds use integer halves and tenths. Width 640 gives -320..320 starting at 64; width 5
  // gives -2..2 starting at 0.
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1,
                 .range = SliderRange{-(imageWidth / 2), imageWidth / 2, imageWidth / 10}, .result = &shiftX,
                 .control = &slider1, .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2,
                 .range = SliderRange{-(imageHeight / 2), imageHeight / 2, imageHeight / 10}, .result = &shiftY,
                 .control = &slider2, .readOutControl = &value2Edit});
}

CShakeDlg::~CShakeDlg() = default;
