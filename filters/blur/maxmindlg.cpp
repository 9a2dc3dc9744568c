/*
 * Sets up the brightness maximum and minimum dialog, with a radius slider, nine shape radios and a
 * title that depends on the mode. It draws its preview by passing the slider position, the checked
 * radio's index and the mode to PreviewMaxMin over the preview buffers.
 */
#include "filters/blur/maxmindlg.h"

#include "filters/blur/maxmin.h"
#include "res/resource_noise.h"

namespace {
// The shape radios in index order.
constexpr int kShapeRadios[] = {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3, IDC_RADIO4, IDC_RADIO5,
                                IDC_RADIO6, IDC_RADIO7, IDC_RADIO8, IDC_RADIO9};
}  // namespace

CMaxMinBrightnessDlg::CMaxMinBrightnessDlg(QWidget* parent) : CPreviewDlg(IDD_MAX_MIN_BRIGHTNESS, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{1, 20, 10}, .result = &radius,
                 .control = &slider1, .readOutControl = &value1Edit});
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO9, .result = &shape});
  // Only modes 0 and 1 have a title; any other mode yields none.
  DeclareModes([this]() -> std::optional<ModeView> {
    if (mode == 0) return TitleOnly("明るさの最大値");
    if (mode == 1) return TitleOnly("明るさの最小値");
    return std::nullopt;
  });
}

CMaxMinBrightnessDlg::~CMaxMinBrightnessDlg() = default;

// The radios' ids are not consecutive: the first is checked by itself.
BOOL CMaxMinBrightnessDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  CheckDlgButton(IDC_RADIO1, BST_CHECKED);
  return TRUE;
}

void CMaxMinBrightnessDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                      int height) {
  // The first checked radio decides.
  int checked = -1;
  // Index order decides ties. With no radio checked, checked stays -1, and that value is what
  // PreviewMaxMin receives.
  for (int i = 0; i < 9 && checked < 0; ++i)
    if (IsDlgButtonChecked(kShapeRadios[i]) == BST_CHECKED) checked = i;
  const bool maximum = mode == 0;
  const int r = positions[0];
  // The values are captured by copy, so the callback uses the state read here.
  RunPreviewBuffers(memDC, previewDC, width, height, [=](const BYTE* in, BYTE* out, int w, int h) {
    PreviewMaxMin(in, out, w, h, maximum, r, checked);
  });
}
