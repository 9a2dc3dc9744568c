// The paint family's commands of the art menu: oil paint (on the spray
// dialog), painting and washi paper.
#pragma once

#include "app/familycommands.h"

class CPaintCommands : public CFamilyCommands {
 public:
  explicit CPaintCommands(CLumivaneDoc& doc);

  void OnFilterArtOilPainting();
  void OnFilterArtPainting();
  void OnFilterArtWashi();

 protected:
  DECLARE_COMMAND_MAP()
};
