// The histogram-correction dialog: the image's histogram as a graph, the
// channel (all, red, green or blue), a minimum mapped to 0 and a maximum
// mapped to 255, and the preview of the dragged region.
#pragma once

#include <vector>

#include "app/previewdlg.h"

class CHistogramDlg : public CPreviewDlg {
 public:
  explicit CHistogramDlg(QWidget* parent = nullptr);
  ~CHistogramDlg() override;

  CEdit value2Edit;
  CEdit value1Edit;
  CSliderCtrl maxSlider;
  CSliderCtrl minSlider;
  CStatic graphStatic;
  // After OK: the two sliders' positions and the radio index (0 all, 1 red,
  // 2 green, 3 blue).
  int minLevel = 0;
  int maxLevel = 0;
  int channel = -1;
  // The image's counts per value, taken once as the dialog opens.
  std::vector<int> redCounts;
  std::vector<int> greenCounts;
  std::vector<int> blueCounts;

  // The radio checked now; -1 when none is.
  int SelectedChannel() const;
  void DrawGraph();
  void PreviewHistogram(CDC* memDC, CDC* previewDC, int minimum, int maximum, int channelIndex, int width,
                        int height);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnPaint() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
