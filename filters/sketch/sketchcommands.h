// The sketch family's commands: the ink and sketch looks of the sketch
// dialog, the edge filters and the soft glow.
#pragma once

#include "app/familycommands.h"

class CSketchCommands : public CFamilyCommands {
 public:
  explicit CSketchCommands(CLumivaneDoc& doc);

  void OnFilterEdgeBlackBase();
  void OnFilterEdgeWhiteBase();
  void OnFilterEdgeShaded();
  void OnFilterEdgeGivenColor();
  void OnFilterEdgeInColor();
  void OnFilterOutlineSoftGlow();
  void OnFilterOutline();
  void OnFilterOutlineColorInk();
  void OnFilterOutlineInkWash();
  void OnFilterOutlineBlackInk();
  void OnFilterSketchTrace();
  void OnFilterSketchColorPencil();
  void OnFilterSketchPencil();
  void OnFilterSketchPen();
  void OnFilterSketchPastel();
  void OnFilterSketchCharcoal();
  void OnFilterSketchConte();
  // The pastel's second id, sent by nothing in the menus: served like a
  // filter item (greyed, and refused when sent, without an image or in
  // compose mode).
  void OnUpdateFilterPastel(CCmdUI* ui);

 protected:
  DECLARE_COMMAND_MAP()

 private:
  // The shared frame of the ten: the sketch dialog in the mode, then the
  // template without its Backup (each pipeline backs up and frees itself).
  void RunSketchCommand(int mode);
};
