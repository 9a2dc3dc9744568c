// The base of the bead, bar, facet and weave dialogs: the preview scaffold
// with a column of sliders 1..N, each with its range, its read-out
// (IDC_VALUE1..5) and the member its position goes to.
#pragma once

#include <array>
#include <cstddef>

#include "app/previewdlg.h"
#include "res/resource_mosaic.h"

class CSliderColumnDlg : public CPreviewDlg {
 public:
  using CPreviewDlg::CPreviewDlg;

 protected:
  // The read-out of the last slider shows its position followed by "分の１"
  // when fraction is set (the feed divisors).
  template <std::size_t N>
  void DeclareSliderColumn(const SliderRange (&ranges)[N], const std::array<int*, N>& results,
                           std::array<CSliderCtrl, N>& sliders, std::array<CEdit, N>& readOuts,
                           bool fraction = false) {
    constexpr int kReadOuts[] = {IDC_VALUE1, IDC_VALUE2, IDC_VALUE3, IDC_VALUE4, IDC_VALUE5};
    static_assert(N <= 5);
    for (std::size_t i = 0; i < N; ++i)
      DeclareSlider({.slider = IDC_SLIDER1 + int(i), .readOut = kReadOuts[i], .range = ranges[i],
                     .result = results[i],
                     .format = fraction && i + 1 == N ? ReadOutFormat(Fraction) : nullptr,
                     .control = &sliders[i], .readOutControl = &readOuts[i]});
  }

  static std::string Fraction(int position) { return std::to_string(position) + "分の１"; }
};
