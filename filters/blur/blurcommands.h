// The blur family's commands: blur, sharpen, strong blur, gaussian blur,
// unsharp mask, flow and the custom filter. Each runs its dialog and its
// image work through the filter-command template; only OK goes on.
#pragma once

#include "app/familycommands.h"

class CBlurCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterBlur();
  void OnFilterSharpen();
  void OnFilterStrongBlur();
  void OnFilterGaussianBlur();
  void OnFilterUnsharpMask();
  void OnFilterFlowBlur();
  void OnFilterCustom();

 protected:
  DECLARE_COMMAND_MAP()
};
