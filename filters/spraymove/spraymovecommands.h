// Spray move's command of the spray menu.
#pragma once

#include "app/familycommands.h"

class CSprayMoveCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterSprayMove();

 protected:
  DECLARE_COMMAND_MAP()
};
