/*
 * Dialogs whose rank slider follows the radius slider: the base declares both sliders and resets
 * the rank's range and median after each radius change or mouse release, while the painting and
 * washi dialogs run their previews on the preview buffers with the positions in declaration order.
 */
#include "filters/paint/paintingdlg.h"

#include <QSlider>

#include "filters/paint/painting.h"
#include "res/resource_paint.h"

namespace {
constexpr int kRadiusMin = 1, kRadiusMax = 7, kRadiusStart = 3;
// Radius 3 gives n = 49 values, so the rank runs 0..48 and starts at the median 49 / 2 = 24, as
// FollowRadius would set.
constexpr int kRankMax = 48, kRankStart = 24;  // the 7 x 7 window of the start radius
}  // namespace

CRankWindowDlg::CRankWindowDlg(int templateId, QWidget* parent) : CPreviewDlg(templateId, parent) {
  // Mapped before the sliders' declarations so that it wins over their
  // plain release: the preview repaints, then the rank follows the radius.
  MapNotify(NM_RELEASEDCAPTURE, IDC_SLIDER1, [this] {
    RequestRepaint();
    FollowRadius();
  });
}

void CRankWindowDlg::DeclareRadiusAndRank() {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1,
                 .range = SliderRange{kRadiusMin, kRadiusMax, kRadiusStart}, .result = &radius, .control = &slider1,
                 .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .range = SliderRange{0, kRankMax, kRankStart},
                 .result = &rank, .control = &slider2, .readOutControl = &value2Edit});
}

BOOL CRankWindowDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  // Every later change of the radius, keys and page clicks included.
  if (auto* radiusSlider = qobject_cast<QSlider*>(slider1.GetWidget()))
    QObject::connect(radiusSlider, &QSlider::valueChanged, this, [this] { FollowRadius(); });
  return TRUE;
}

void CRankWindowDlg::FollowRadius() {
  // Radius 1 gives n = 9, so the rank runs 0..8 and sits at 4; radius 7 gives n = 225, so it runs
  // 0..224 and sits at 112.
  const int side = 2 * slider1.GetPos() + 1;
  const int n = side * side;
  slider2.SetRange(0, n - 1, TRUE);
  // Any rank chosen before is replaced by the median.
  slider2.SetPos(n / 2);
}

CPaintingDlg::CPaintingDlg(QWidget* parent) : CRankWindowDlg(IDD_PAINTING, parent) { DeclareRadiusAndRank(); }

CPaintingDlg::~CPaintingDlg() = default;

void CPaintingDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  const int r = positions[0], k = positions[1];
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [=](const BYTE* in, BYTE* out, int bw, int bh) { PreviewPainting(in, out, bw, bh, r, k); });
}

CWashiDlg::CWashiDlg(int imageWidth, int imageHeight, QWidget* parent) : CRankWindowDlg(IDD_WASHI, parent) {
  DeclareRadiusAndRank();
  // A 640 x 480 picture gives M = 64, so the roughness runs 2..64 and starts at 6.
  const RoughnessRange range = WashiRoughness(imageWidth, imageHeight);
  DeclareSlider({.slider = IDC_SLIDER3, .readOut = IDC_VALUE3,
                 .range = SliderRange{range.minimum, range.maximum, range.start}, .result = &roughness,
                 .control = &slider3, .readOutControl = &value3Edit});
}

CWashiDlg::~CWashiDlg() = default;

void CWashiDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  // Roughness is the third position because it is declared after radius and rank.
  const int r = positions[0], k = positions[1], s = positions[2];
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [=](const BYTE* in, BYTE* out, int bw, int bh) { PreviewWashi(in, out, bw, bh, r, k, s); });
}
