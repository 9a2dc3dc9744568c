/*
 * Runs the motion-blur dialog, whose six direction radios fill direction. Its preview copies the
 * drawn region into a zeroed buffer the size of the preview control, blurs it with the chosen
 * direction's kernel and paints the result back pixel by pixel.
 */
#include "filters/blur/motionblurdlg.h"

#include "filters/common/maskedkernels.h"
#include "res/resource_noise.h"

namespace {
constexpr int kDirectionRadios[] = {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3, IDC_RADIO4, IDC_RADIO5, IDC_RADIO6};
}  // namespace

CMotionBlurDlg::CMotionBlurDlg(QWidget* parent) : CPreviewDlg(IDD_MOTION_BLUR, parent, PreviewVariant::kClickToPlace) {
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO6, .result = &direction});
}

CMotionBlurDlg::~CMotionBlurDlg() = default;

// The radios' ids are not consecutive: the first is checked by itself.
BOOL CMotionBlurDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  CheckDlgButton(IDC_RADIO1, BST_CHECKED);
  return TRUE;
}

// Over the whole preview control: what lies beyond the region reads black,
// and the five-pixel frame stays white.
void CMotionBlurDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>&, int width, int height) {
  int checked = -1;
  for (int i = 0; i < 6 && checked < 0; ++i)
    if (IsDlgButtonChecked(kDirectionRadios[i]) == BST_CHECKED) checked = i;
  // With no direction checked, nothing is drawn.
  if (checked < 0) return;
  CRect control;
  previewStatic.GetWindowRect(&control);
  const int w = control.Width(), h = control.Height();
  if (w <= 0 || h <= 0) return;
  // The buffer is zero-filled at three bytes per pixel, and only the overlap with the region is
  // filled below. For example, a 200 x 150 control over a 120 x 100 region copies columns 0..119
  // of rows 0..99.
  std::vector<BYTE> in(std::size_t(w) * h * 3, 0), out(in.size());
  for (int y = 0; y < std::min(h, height); ++y)
    for (int x = 0; x < std::min(w, width); ++x) {
      const COLORREF c = memDC->GetPixel(x, y);
      BYTE* p = &in[(std::size_t(y) * w + x) * 3];
      // The bytes are stored as blue, green, red, and RGB(q[2], q[1], q[0]) below turns them back.
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  // The bar only jumps from 0 to h around the single blur call.
  progressCtrl.SetRange(0, h);
  progressCtrl.SetPos(0);
  PreviewMotionBlur(in.data(), out.data(), w, h, MotionBlurKernel(checked));
  progressCtrl.SetPos(h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const BYTE* q = &out[(std::size_t(y) * w + x) * 3];
      previewDC->SetPixelV(x, y, RGB(q[2], q[1], q[0]));
    }
}
