#include "filters/sketch/sketchdlg.h"

#include "filters/sketch/sketchmodes.h"
#include "res/resource_sketch.h"

// Declares five sliders whose results land in the int members, then passes the mode table lookup
// to DeclareModes together with `mode`. RunPreview gathers the live direction and the five slider
// positions into SketchControls and runs the mode row's own preview function on the region buffer.
CSketchDlg::CSketchDlg(QWidget* parent) : CDirectionDlg(IDD_SKETCH, parent) {
  // No range is given here, unlike in the outline dialog; the mode's row supplies ranges and
  // starts.
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &sensitivity,
                 .caption = IDC_SENSITIVITY_LABEL, .control = &slider1, .readOutControl = &value1Edit,
                 .captionControl = &sensitivityLabel});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .result = &strength, .caption = IDC_STRENGTH_LABEL,
                 .control = &slider2, .readOutControl = &value2Edit, .captionControl = &strengthLabel});
  DeclareSlider({.slider = IDC_SLIDER3, .readOut = IDC_VALUE3, .result = &vagueness, .caption = IDC_VAGUENESS_LABEL,
                 .control = &slider3, .readOutControl = &value3Edit, .captionControl = &vaguenessLabel});
  DeclareSlider({.slider = IDC_SLIDER4, .readOut = IDC_SKETCH_VALUE4, .result = &brightness,
                 .caption = IDC_BRIGHTNESS_LABEL, .control = &slider4, .readOutControl = &value4Edit,
                 .captionControl = &brightnessLabel});
  DeclareSlider({.slider = IDC_SLIDER5, .readOut = IDC_SKETCH_VALUE5, .result = &clarity,
                 .caption = IDC_CLARITY_LABEL, .control = &slider5, .readOutControl = &value5Edit,
                 .captionControl = &clarityLabel});
  DeclareModes(mode, sketch::FindSketchMode);
}

CSketchDlg::~CSketchDlg() = default;

void CSketchDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  const sketch::SketchModeRow* row = sketch::FindSketchMode(mode);
  // Needs all five positions in declaration order: sensitivity, strength, vagueness, brightness,
  // clarity.
  if (!row || positions.size() < 5) return;
  SketchControls controls{CheckedDirection(), {}};
  for (std::size_t k = 0; k < 5; ++k) controls.positions[k] = positions[k];
  // Mode and preview function are copied into locals, so the by-value lambda captures no pointer
  // to the dialog.
  const int m = mode;
  const auto preview = row->preview;
  RunPreviewBuffers(memDC, previewDC, width, height, [=](const BYTE* in, BYTE* out, int w, int h) {
    preview(in, out, w, h, m, controls);
  });
}
