// The mosaic family's commands.
#pragma once

#include "app/familycommands.h"

class CMosaicCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  // The handler for ID_FILTER_MOSAIC_CIRCLE, bound in the command map.
  void OnFilterMosaicCircle();

 protected:
  DECLARE_COMMAND_MAP()
};
