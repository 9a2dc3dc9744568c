/*
 * Sets up the chocolate bar dialog: five sliders, the feed radio pair, and a depth limit that
 * follows the bar size. Releasing the width or length thumb re-limits the depth slider first and
 * then repaints. The preview turns the live positions into chocolate arguments, picks the feed
 * from the radio and lays bars on the packed preview buffers.
 */
#include "filters/mosaic/chocolatedlg.h"

#include <algorithm>

#include "filters/mosaic/mosaicargs.h"
#include "res/resource_mosaic.h"


CChocolateDlg::CChocolateDlg(QWidget* parent) : CSliderColumnDlg(IDD_CHOCOLATE, parent) {
  // Only a released thumb re-limits the depth; keyboard moves leave the
  // limit stale. Bound before the sliders, whose own release binding (the
  // repaint alone) would otherwise answer first.
  for (int id : {IDC_SLIDER1, IDC_SLIDER2})
    MapNotify(NM_RELEASEDCAPTURE, id, [this] {
      LimitDepth();
      OnSliderReleasedCapture();
    });
  // The ranges are width and length 3..300, depth 0..20, then -255..255 and a divisor of 1..10.
  // LimitDepth later narrows the depth range.
  DeclareSliderColumn({{3, 300, 50}, {3, 300, 40}, {0, 20, 10}, {-255, 255, 50}, {1, 10, 1}},
                      {&sliderPos[0], &sliderPos[1], &sliderPos[2], &sliderPos[3], &sliderPos[4]}, sliders, readOuts,
                      true);
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO2, .result = &feed, .start = IDC_RADIO1});
}

CChocolateDlg::~CChocolateDlg() = default;

void CChocolateDlg::LimitDepth() {
  const int smaller = std::min(sliders[0].GetPos(), sliders[1].GetPos());
  // Depth may reach half the smaller bar side, truncated: width 50 and length 40 give 0..20, and a
  // side of 3 gives 0..1.
  sliders[2].SetRange(0, smaller / 2, TRUE);
}

void CChocolateDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& p, int width, int height) {
  const mosaic::ChocolateArgs a = mosaic::ChocolateArgsOf({p[0], p[1], p[2], p[3], p[4]});
  // The divisor goes in negated and PreviewChocolate negates it back, so the bars get the positive
  // N.
  PreviewChocolate(memDC, previewDC, a.barWidth, a.barLength, a.depth, a.light, a.dark, -a.divisor, width, height);
}

void CChocolateDlg::PreviewChocolate(CDC* memDC, CDC* previewDC, int barWidth, int barLength, int depth, short light,
                                     short dark, int negatedDivisor, int width, int height) {
  // Any state but the first radio checked means vertical feed.
  const bool vertical = IsDlgButtonChecked(IDC_RADIO1) != BST_CHECKED;
  const mosaic::ChocolateArgs args{barWidth, barLength, depth, light, dark, -negatedDivisor};
  RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    mosaic::PreviewChocolate(in, out, w, h, args, vertical);
  });
}
