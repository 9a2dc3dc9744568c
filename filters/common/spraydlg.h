// The spray dialog: one dialog of 29 modes for the sprays, glass sprays,
// lines, oil paint, sand art, pearl, random strips, the full-area noises,
// haze, dull, edges and glow. The handler writes `mode` before the modal
// run and reads position1, position2 and drawColor after OK; the mode's
// row of the table in filters/common/spraymodes.h gives the title, the
// sliders, the colour group and its profile key, and the preview routine
// that a family registered for the mode (none: the raw region shows).
#pragma once

#include <functional>

#include "app/previewdlg.h"
#include "filters/common/spraymodes.h"

class CSprayDlg : public CPreviewDlg {
 public:
  explicit CSprayDlg(QWidget* parent = nullptr);
  ~CSprayDlg() override;

  COLORREF drawColor = 0xFFFFFF;  // modes 19, 20, 21
  int mode = 0;
  CButton colorGroup;
  CStatic swatchStatic;
  CStatic label1;
  CStatic label2;
  CSliderCtrl slider2;
  CEdit valueEdit2;
  CSliderCtrl slider1;
  CEdit valueEdit1;
  int position1 = 0;
  int position2 = 0;

  // The values the handler passes on.
  spray::SprayArgs Args() const { return {position1, position2, drawColor}; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPaint() override;
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
  void OnColorButton();

 private:
  void PaintSwatch();
};

class CFamilyCommands;
struct FilterStep;

// A command of the spray dialog: the dialog in `mode`, then the template
// with the mode's title as status and history text, `progress` as the
// range (2 x height unless given) and the work with the values after OK.
void RunSprayCommand(CFamilyCommands& family, int mode, const std::function<void(const spray::SprayArgs&)>& work);
void RunSprayCommand(CFamilyCommands& family, int mode, const FilterStep& step,
                     const std::function<void(const spray::SprayArgs&)>& work);
