// The edit commands that rearrange pixels: flips, quarter and half turns,
// and half mirrors.
#pragma once

#include "app/familycommands.h"

class CGeometryCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnEditFlipHorizontal();
  void OnEditFlipVertical();
  void OnEditFlipBoth();
  void OnEditRotate90CW();
  void OnEditRotate90CCW();
  void OnEditRotate180();
  void OnEditHalfFlipHorizontal();
  void OnEditHalfFlipVertical();
  void OnEditHalfFlipBoth();

 protected:
  DECLARE_COMMAND_MAP()
};
