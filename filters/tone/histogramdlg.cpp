#include "filters/tone/histogramdlg.h"

#include <algorithm>
#include <iterator>

#include "filters/common/tonemodes.h"
#include "filters/tone/histogramgraph.h"
#include "res/resource_tone.h"

namespace {
constexpr int kRadios[] = {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3, IDC_RADIO4};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMarkerGrey = RGB(128, 128, 128);

// A dotted line from (x, yFrom) up to (x, yTo), that end not drawn: three
// pixels of the colour, then three of the context's background (white, as
// a dotted pen fills its gaps by default).
void DottedVerticalLine(CDC& dc, int x, int yFrom, int yTo) {
  for (int y = yFrom, i = 0; y > yTo; --y, ++i) dc.SetPixelV(x, y, (i / 3) % 2 == 0 ? kMarkerGrey : kWhite);
}

// The counts of the current plane, or of the composition the current plane
// would be made from; nothing counted when neither exists.
void CountImage(CPmImage* image, std::vector<int>& red, std::vector<int>& green, std::vector<int>& blue) {
  if (!image) return;
  const bool composable = !image->IsBaseEmpty() && !image->IsOverEmpty() && !image->IsMaskEmpty();
  if (image->pixels || composable) image->GetHistogram(red.data(), green.data(), blue.data());
}
}  // namespace

CHistogramDlg::CHistogramDlg(QWidget* parent) : CPreviewDlg(IDD_HISTOGRAM, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{0, 255, 0}, .result = &minLevel,
                 .control = &minSlider, .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .range = SliderRange{0, 255, 255}, .result = &maxLevel,
                 .control = &maxSlider, .readOutControl = &value2Edit});
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO4, .result = &channel, .start = IDC_RADIO1});
}

CHistogramDlg::~CHistogramDlg() = default;

void CHistogramDlg::DoDataExchange(CDataExchange* pDX) {
  CPreviewDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_HISTOGRAM_GRAPH, graphStatic);
}

// The counts are taken once, as the dialog opens; the read-outs show the
// start at once.
BOOL CHistogramDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  redCounts.assign(256, 0);
  greenCounts.assign(256, 0);
  blueCounts.assign(256, 0);
  CountImage(GetPreviewImage(), redCounts, greenCounts, blueCounts);
  SetDlgItemText(IDC_VALUE1, "0");
  SetDlgItemText(IDC_VALUE2, "255");
  return TRUE;
}

int CHistogramDlg::SelectedChannel() const {
  for (int i = 0; i < int(std::size(kRadios)); ++i)
    if (IsDlgButtonChecked(kRadios[i]) == BST_CHECKED) return i;
  return -1;
}

// The graph is left alone while the region is dragged.
void CHistogramDlg::OnPaint() {
  if (!HasCapture()) DrawGraph();
  CPreviewDlg::OnPaint();
}

void CHistogramDlg::DrawGraph() {
  if (redCounts.size() != 256) return;
  std::unique_ptr<CDC> dc = graphStatic.GetDC();
  CRect client;
  graphStatic.GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  const tone::HistogramGraph graph = tone::LayoutHistogramGraph(redCounts.data(), greenCounts.data(),
                                                                blueCounts.data(), SelectedChannel(), w, h);
  dc->FillSolidRect(CRect(1, 1, w - 1, h - 1), kWhite);
  const CPen oldPen = dc->SelectPen(CPen(PS_SOLID, RGB(0, 0, 0)));
  for (int k = 0; k < 256; ++k) {
    dc->MoveTo(graph.x0 + k, graph.bottom);
    dc->LineTo(graph.x0 + k, graph.top[std::size_t(k)]);
  }
  dc->SelectPen(oldPen);
  DottedVerticalLine(*dc, graph.x0 + minSlider.GetPos(), graph.bottom, 0);
  DottedVerticalLine(*dc, graph.x0 + maxSlider.GetPos(), graph.bottom, 0);
}

void CHistogramDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                               int height) {
  PreviewHistogram(memDC, previewDC, positions[0], positions[1], SelectedChannel(), width, height);
}

void CHistogramDlg::PreviewHistogram(CDC* memDC, CDC* previewDC, int minimum, int maximum, int channelIndex,
                                     int width, int height) {
  RunPreviewBuffers(memDC, previewDC, width, height, [=](const BYTE*, BYTE* out, int w, int h) {
    tone::PreviewHistogram(out, w, h, minimum, maximum, channelIndex);
  });
}
