// The light sources' commands (フィルタ/光源を追加) and the picture frame's
// (フィルタ/その他/額縁): one dialog in three modes.
#pragma once

#include "app/familycommands.h"

class CLightSourceCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterLightSphere();
  void OnFilterLightCrossLaser();
  void OnFilterPictureFrame();

 protected:
  DECLARE_COMMAND_MAP()
};
