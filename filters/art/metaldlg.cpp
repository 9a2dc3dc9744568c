/*
 * The metal dialog uses one slider whose read-out shows the position minus 10, a title chosen by
 * mode, and a preview that runs PreviewMetal with the amount derived from the live slider
 * position.
 */
#include "filters/art/metaldlg.h"

#include <string>

#include "filters/art/metal.h"
#include "res/resource_art.h"

CMetalDlg::CMetalDlg(QWidget* parent) : CPreviewDlg(IDD_METAL, parent) {
  // Read-out example: position 10 shows "0" and 70 shows "60".
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{10, 70, 10}, .result = &gloss,
                 .format = [](int position) { return std::to_string(position - 10); }, .control = &slider1,
                 .readOutControl = &value1Edit});
  DeclareModes([this]() -> std::optional<ModeView> {
    if (mode == 0) return TitleOnly("金属（カラー）");
    if (mode == 1) return TitleOnly("金属（グレー）");
    // Modes other than 0 and 1 get no view.
    return std::nullopt;
  });
}

CMetalDlg::~CMetalDlg() = default;

void CMetalDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  // Example: slider position 30 gives amount 50.
  const int amount = Amount(positions[0]);
  const bool grey = mode == 1;
  RunPreviewBuffers(memDC, previewDC, width, height, [amount, grey](const BYTE* in, BYTE* out, int w, int h) {
    PreviewMetal(in, out, w, h, amount, grey);
  });
}
