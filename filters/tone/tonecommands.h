// The tone and colour commands of the colour menu and the fill of the edit
// menu.
#pragma once

#include "app/familycommands.h"

class CToneCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnColorBrightness();
  void OnColorContrast();
  void OnColorHueSaturation();
  void OnColorBalance();
  void OnColorHistogram();
  void OnColorGamma();
  void OnColorTwoTone();
  void OnColorGrayscale();
  void OnColorPosterize();
  void OnColorInvert();
  void OnEditFill();

 protected:
  DECLARE_COMMAND_MAP()
};
