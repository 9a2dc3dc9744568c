// The sketch dialog of the ten ink and sketch commands: the direction
// radios in a 3 x 3 grid, sensitivity and strength of the edge kernel and
// up to three values of the mode. The handler writes `mode` before the
// modal run and reads the results after OK; the mode's row of the table in
// filters/sketch/sketchmodes.h gives the title, ranges, starts, captions
// and the sliders hidden. Releasing slider 1 limits slider 2 to 1..L.
#pragma once

#include "filters/sketch/directiondlg.h"
#include "filters/sketch/sketchlooks.h"

class CSketchDlg : public CDirectionDlg {
 public:
  explicit CSketchDlg(QWidget* parent = nullptr);
  ~CSketchDlg() override;

  int mode = 0;
  CStatic clarityLabel;
  CStatic brightnessLabel;
  CStatic vaguenessLabel;
  CStatic strengthLabel;
  CStatic sensitivityLabel;
  CEdit value5Edit;
  CSliderCtrl slider5;
  CSliderCtrl slider4;
  CSliderCtrl slider3;
  CEdit value4Edit;
  CEdit value3Edit;
  CEdit value2Edit;
  CEdit value1Edit;
  int sensitivity = 0;
  int strength = 0;
  int vagueness = 0;
  int brightness = 0;
  int clarity = 0;

  // The results as the pipelines take them.
  SketchSettings Settings() const { return {direction, sensitivity, strength, vagueness, brightness, clarity}; }

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
