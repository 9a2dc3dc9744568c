#include "filters/tone/singlehuedlg.h"

#include "filters/tone/tonepreview.h"
#include "res/resource_colorfilter.h"

CSingleHueDlg::CSingleHueDlg(QWidget* parent) : CPreviewDlg(IDD_SINGLE_HUE, parent, PreviewVariant::kThumbnailOnly) {
  DeclareSlider(IDC_SLIDER1, IDC_VALUE1);
}

CSingleHueDlg::~CSingleHueDlg() = default;

void CSingleHueDlg::DoDataExchange(CDataExchange* pDX) {
  CPreviewDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SLIDER1, slider1);
  DDX_Control(pDX, IDC_VALUE1, value1Edit);
  DDX_Slider(pDX, IDC_SLIDER1, hue);
}

BOOL CSingleHueDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  slider1.SetRange(-180, 180);
  slider1.SetPos(0);
  FitThumbnailToImage(30, 30);
  return TRUE;
}

void CSingleHueDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  PreviewSingleHue(memDC, previewDC, width, height, positions[0]);
}

void CSingleHueDlg::PreviewSingleHue(CDC* memDC, CDC* thumbnailDC, int width, int height, int hue) {
  RunPreviewBuffers(memDC, thumbnailDC, width, height,
                    [hue](const BYTE*, BYTE* out, int w, int h) { tone::PreviewSingleHue(out, w, h, hue); });
}
