// The glass effect's and the square pyramid's commands of the glass menu.
#pragma once

#include "app/familycommands.h"

class CGlassEffectCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterGlassEffect();
  void OnFilterGlassPyramid();

 protected:
  DECLARE_COMMAND_MAP()
};
