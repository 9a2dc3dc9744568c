#include "filters/blur/blurdlg.h"

#include <string>

#include "filters/blur/blurkernels.h"
#include "filters/blur/blurmodes.h"
#include "res/resource_blur.h"

namespace {

// Runs a mode row's preview on the region with the dialog's progress bar.
template <class Row, class Args>
void RunRowPreview(const Row& row, const Args& args, CProgressCtrl& progress, CDC* memDC, CDC* previewDC,
                   int width, int height) {
  CPreviewProgressBar bar(progress);
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [&](const BYTE* in, BYTE* out, int w, int h) { row.preview(in, out, w, h, args, &bar); });
}

}  // namespace

// ---- blur, sharpen, strong blur, gaussian blur ---------------------------------------

CBlurDlg::CBlurDlg(QWidget* parent) : CPreviewDlg(IDD_BLUR, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &position1, .control = &slider1,
                 .readOutControl = &value1Edit});
  DeclareModes(mode, blur::FindBlurMode);
}

CBlurDlg::~CBlurDlg() = default;

void CBlurDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  if (const blur::BlurMode* row = blur::FindBlurMode(mode))
    RunRowPreview(*row, row->convert({positions[0]}), progressCtrl, memDC, previewDC, width, height);
}

// ---- unsharp mask and flow ------------------------------------------------------------

CUnsharpMaskDlg::CUnsharpMaskDlg(QWidget* parent) : CPreviewDlg(IDD_UNSHARP_MASK, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &position1, .caption = IDC_LABEL2,
                 .control = &slider1, .readOutControl = &value1Edit, .captionControl = &label2Static});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .result = &position2, .caption = IDC_LABEL1,
                 .control = &slider2, .readOutControl = &value2Edit, .captionControl = &label1Static});
  DeclareModes(mode, blur::FindUnsharpMode);
}

CUnsharpMaskDlg::~CUnsharpMaskDlg() = default;

void CUnsharpMaskDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                 int height) {
  if (const blur::UnsharpMode* row = blur::FindUnsharpMode(mode))
    RunRowPreview(*row, row->convert({positions[0], positions[1]}), progressCtrl, memDC, previewDC, width, height);
}

// ---- custom filter ----------------------------------------------------------------------

CCustomFilterDlg::CCustomFilterDlg(QWidget* parent)
    : CPreviewDlg(IDD_CUSTOM_FILTER, parent, PreviewVariant::kCheckBox) {
  weights[blur::kCustomCells / 2] = 1;
  SetPreviewControls(IDC_CUSTOM_THUMBNAIL, IDC_CUSTOM_PREVIEW);
  // The divisor first, then each weight in grid order, each checked right
  // after its own exchange: a refusal leaves the focus on its field.
  DeclareIntEdit({.id = IDC_DIVISOR, .result = &divisor, .minimum = 1, .maximum = 3200, .control = &divisorEdit});
  for (int k = 0; k < blur::kCustomCells; ++k)
    DeclareIntEdit({.id = kCustomWeightIds[k], .result = &weights[k], .minimum = -255, .maximum = 255});
  // Every edit of the grid and the divisor asks for a new preview.
  MapNotifyRange(EN_CHANGE, kCustomWeightIds[0], IDC_DIVISOR, [this](int) { RequestRepaint(); });
  MapNotify(BN_CLICKED, IDC_RESET_WEIGHTS, [this] { OnResetWeights(); });
}

CCustomFilterDlg::~CCustomFilterDlg() = default;

void CCustomFilterDlg::OnResetWeights() {
  for (int id : kCustomWeightIds) SetDlgItemText(id, "0");
  SetDlgItemText(kCustomWeightIds[blur::kCustomCells / 2], "1");
  SetDlgItemText(IDC_DIVISOR, "1");
}

// The texts as they stand, before any check: a weight keeps its low 16
// bits, and a divisor of 0 (empty, not a number, or "0") shows the region
// as it is.
void CCustomFilterDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>&, int width, int height) {
  const int typedDivisor = blur::DecimalValue(GetDlgItemText(IDC_DIVISOR));
  int typed[blur::kCustomCells];
  for (int k = 0; k < blur::kCustomCells; ++k) typed[k] = blur::DecimalValue(GetDlgItemText(kCustomWeightIds[k]));
  const blur::CustomKernel kernel = blur::CustomPreviewKernel(typed);
  CPreviewProgressBar bar(progressCtrl);
  RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    blur::PreviewConvolve(in, out, w, h, kernel.data(), blur::kCustomSide, typedDivisor, &bar);
  });
}
