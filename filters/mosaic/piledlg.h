// The pile dialog of the twelve pile, random-tile and brightness-pile
// commands: `mode` (0 to 11) picks the row of the pile mode table, which
// gives the title, the sliders and the passes.
#pragma once

#include <array>

#include "app/previewdlg.h"

class CPileDlg : public CPreviewDlg {
 public:
  explicit CPileDlg(QWidget* parent = nullptr);
  ~CPileDlg() override;

  int mode = 0;
  std::array<CStatic, 3> labels;  // beside sliders 1, 2, 3
  std::array<CEdit, 3> readOuts;
  std::array<CSliderCtrl, 3> sliders;
  int position1 = 0;
  int position2 = 0;
  int position3 = 0;
  int glossIndex = -1;  // 0 "光沢あり", 1 "光沢なし"

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override;
};
