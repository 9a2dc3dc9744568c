// The colour filters' commands: the single hue with its dialog, and the
// five pattern filters that lay a colour from the colour dialog over
// stripes or a density pattern.
#pragma once

#include "app/familycommands.h"

class CColorFilterCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterColorSingleHue();
  void OnFilterColorStripeHorizontal();
  void OnFilterColorStripeVertical();
  void OnFilterColorHighDensity();
  void OnFilterColorMediumDensity();
  void OnFilterColorLowDensity();

 protected:
  DECLARE_COMMAND_MAP()
};
