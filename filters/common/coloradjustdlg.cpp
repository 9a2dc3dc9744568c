/*
 * Sets up the colour-adjustment dialog: three slider, read-out and caption triples, the mode
 * lookup and the reset button. The preview scaffold's three positions become a call to
 * tone::PreviewColorAdjust on the preview buffer. In the average-colour mode, the whole image's
 * channel means are computed first and captured into the buffer callback.
 */
#include "filters/common/coloradjustdlg.h"

#include "filters/common/tonemodes.h"
#include "filters/common/tonepreview.h"
#include "res/resource_tone.h"

CColorAdjustDlg::CColorAdjustDlg(QWidget* parent) : CPreviewDlg(IDD_COLOR_ADJUST, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &position1, .caption = IDC_ADJUST_LABEL1,
                 .control = &slider1, .readOutControl = &value1Edit, .captionControl = &label1Static});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .result = &position2, .caption = IDC_ADJUST_LABEL2,
                 .control = &slider2, .readOutControl = &value2Edit, .captionControl = &label2Static});
  DeclareSlider({.slider = IDC_SLIDER3, .readOut = IDC_VALUE3, .result = &position3, .caption = IDC_ADJUST_LABEL3,
                 .control = &slider3, .readOutControl = &value3Edit, .captionControl = &label3Static});
  DeclareModes(mode, tone::FindColorAdjustMode);
  MapNotify(BN_CLICKED, IDC_RESET, &CColorAdjustDlg::OnReset);
}

CColorAdjustDlg::~CColorAdjustDlg() = default;

void CColorAdjustDlg::OnReset() {
  ResetModeSliders();
  // Requesting the repaint after the reset makes the preview run with the restored positions.
  RequestRepaint();
}

void CColorAdjustDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                 int height) {
  // The three positions go to p1, p2 and p3 in order.
  PreviewColorAdjust(memDC, previewDC, positions[0], positions[1], positions[2], width, height);
}

void CColorAdjustDlg::PreviewColorAdjust(CDC* memDC, CDC* previewDC, int p1, int p2, int p3, int width, int height) {
  // The average colour moves the whole image's means, which the region
  // alone cannot give.
  std::array<std::int64_t, 3> means{};
  const CPmImage* image = GetPreviewImage();
  // means stays all zero in every other mode, and in this mode when there is no preview image.
  if (mode == tone::kAverageColor && image) means = tone::ColorAverageMeans(*image);
  // mode is copied into m so the callback captures its value now rather than reading the member
  // through this later.
  const int m = mode;
  // The callback ignores its input buffer and passes only out on.
  RunPreviewBuffers(memDC, previewDC, width, height, [=](const BYTE*, BYTE* out, int w, int h) {
    tone::PreviewColorAdjust(out, w, h, m, p1, p2, p3, means);
  });
}
