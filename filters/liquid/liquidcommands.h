// The liquid family's commands: pearl (the spray dialog in mode 22), the
// two molten metals and illustration (the liquid dialog).
#pragma once

#include "app/familycommands.h"

class CLiquidCommands : public CFamilyCommands {
 public:
  explicit CLiquidCommands(CLumivaneDoc& doc);

  void OnFilterTexturePearl();
  void OnFilterTextureMoltenMetalGray();
  void OnFilterTextureMoltenMetalColor();
  void OnFilterArtIllustration();

 protected:
  DECLARE_COMMAND_MAP()

 private:
  void RunMoltenMetal(int mode, int extraPasses);
};
