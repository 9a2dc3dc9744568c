// The deform family's commands: the two rolls and the button.
#pragma once

#include "app/familycommands.h"

class CDeformCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterDeformRollHorizontal();
  void OnFilterDeformRollVertical();
  void OnFilterDeformButton();

 protected:
  DECLARE_COMMAND_MAP()

 private:
  // The roll dialog in the mode, then the mode's roll.
  void RunRoll(int mode);
};
