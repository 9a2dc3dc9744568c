#include "filters/mosaic/circlemosaicdlg.h"

#include "filters/mosaic/circlemosaic.h"
#include "res/resource_mosaic.h"

CCircleMosaicDlg::CCircleMosaicDlg(QWidget* parent) : CPreviewDlg(IDD_CIRCLE_MOSAIC, parent) {
  DeclareSlider(IDC_SLIDER1, IDC_VALUE1);
  DeclareSlider(IDC_SLIDER2, IDC_VALUE2);
}

CCircleMosaicDlg::~CCircleMosaicDlg() = default;

void CCircleMosaicDlg::DoDataExchange(CDataExchange* pDX) {
  CPreviewDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_VALUE2, value2Edit);
  DDX_Control(pDX, IDC_VALUE1, value1Edit);
  DDX_Control(pDX, IDC_SLIDER2, slider2);
  DDX_Control(pDX, IDC_SLIDER1, slider1);
  DDX_Slider(pDX, IDC_SLIDER1, radius);
  DDX_Slider(pDX, IDC_SLIDER2, squareness);
}

BOOL CCircleMosaicDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  slider1.SetRange(3, 100, FALSE);
  slider2.SetRange(0, 50, FALSE);
  slider1.SetPos(10);
  slider2.SetPos(0);
  return TRUE;
}

void CCircleMosaicDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                  int height) {
  PreviewCircleMosaic(memDC, previewDC, positions[0], positions[1], width, height);
}

void CCircleMosaicDlg::PreviewCircleMosaic(CDC* memDC, CDC* previewDC, int radius, int squareness, int width,
                                           int height) {
  RunPreviewBuffers(memDC, previewDC, width, height, [radius, squareness](const BYTE* in, BYTE* out, int w, int h) {
    CircleMosaicPreview(in, out, w, h, radius, squareness);
  });
}
