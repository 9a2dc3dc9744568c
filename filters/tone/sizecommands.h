// The edit commands that change the picture's size (resize, fine shrink)
// and the thumbnail tilings.
#pragma once

#include "app/familycommands.h"

class CSizeCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnEditResize();
  void OnEditFineShrink();
  void OnEditReducedImageWoven();
  void OnEditReducedImageTranslucent();
  void OnEditReducedImageKaleidoscope();

 protected:
  DECLARE_COMMAND_MAP()
};
