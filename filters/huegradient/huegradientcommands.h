// The hue gradients' commands: the seven items of フィルタ/色相グラデーション,
// each on the hue gradient dialog in its mode.
#pragma once

#include "app/familycommands.h"

class CHueGradientCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterHueGradientHorizontal();
  void OnFilterHueGradientVertical();
  void OnFilterHueGradientLeftDiagonal();
  void OnFilterHueGradientConcentric();
  void OnFilterHueGradientRotation();
  void OnFilterHueGradientRightDiagonal();
  void OnFilterHueGradientHexagonRotation();

 protected:
  DECLARE_COMMAND_MAP()

 private:
  void Run(int mode);
};
