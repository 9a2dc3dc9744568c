/*
 * Sets up the tiling dialog: one slider writes divisor through tiling's read-out, and it runs from
 * kMinDivisor to the caller-set maxDivisor, starting at kStartDivisor.
 */
#include "filters/tone/reducedimagedlg.h"

#include "filters/tone/tiling.h"
#include "res/resource_print.h"

CReducedImageDlg::CReducedImageDlg(QWidget* parent) : CPreviewDlg(IDD_REDUCED_IMAGE, parent, PreviewVariant::kNone) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &divisor, .format = tiling::DivisorReadOut,
                 .control = &slider1, .readOutControl = &value1Edit});
}

BOOL CReducedImageDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  // maxDivisor is read here, so the handler must set it before the dialog opens.
  slider1.SetRange(tiling::kMinDivisor, maxDivisor, FALSE);
  slider1.SetPos(tiling::kStartDivisor);
  if (const char* title = tiling::ReducedImageTitle(mode)) SetWindowText(title);
  return TRUE;
}
