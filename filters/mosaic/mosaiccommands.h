// The mosaic family's commands.
#pragma once

#include "app/familycommands.h"

class CMosaicCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterMosaicCircle();
  void OnFilterMosaicBeads();
  void OnFilterMosaicChocolate();
  void OnFilterMosaicCrystal();
  void OnFilterMosaicTwillCross();
  void OnFilterMosaicTwillDiagonal();
  void OnFilterMosaicCylinder();
  void OnFilterPileLeftToRight();
  void OnFilterPileRightToLeft();
  void OnFilterPileTopToBottom();
  void OnFilterPileBottomToTop();
  void OnFilterRandomTileLeftToRight();
  void OnFilterRandomTileRightToLeft();
  void OnFilterRandomTileTopToBottom();
  void OnFilterRandomTileBottomToTop();
  void OnFilterBrightnessPileLeftToRight();
  void OnFilterBrightnessPileRightToLeft();
  void OnFilterBrightnessPileTopToBottom();
  void OnFilterBrightnessPileBottomToTop();

 protected:
  DECLARE_COMMAND_MAP()

 private:
  // The pile dialog in one of its twelve modes and the method its row pairs
  // with the gloss.
  void RunPile(int mode);
  // A weave of the twill dialog: mode 0 the vertical-horizontal, 1 the diagonal.
  void RunTwill(int mode);
};
