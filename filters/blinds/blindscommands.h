// The blinds family's commands: six directions of blinds on one dialog.
#pragma once

#include "app/familycommands.h"

class CBlindsCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterBlindsHorizontal();
  void OnFilterBlindsVertical();
  void OnFilterBlindsLeftDiagonal();
  void OnFilterBlindsRightDiagonal();
  void OnFilterBlindsCross();
  void OnFilterBlindsDiagonalCross();

 protected:
  DECLARE_COMMAND_MAP()

 private:
  // The blinds dialog in the mode, then the mode's method with its values.
  void RunBlinds(int mode);
};
