// The light-diffusion commands of the menu: line, cross, snow and cloud.
#pragma once

#include "app/familycommands.h"

class CLightDiffusionCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterDiffusionLine();
  void OnFilterDiffusionCross();
  void OnFilterDiffusionSnow();
  void OnFilterDiffusionCloud();

 protected:
  DECLARE_COMMAND_MAP()
};
