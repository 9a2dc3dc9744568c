// The noise family's commands: adding and removing noise, the full-area
// noises, shake, brightness maximum and minimum, haze and dull.
#pragma once

#include "app/familycommands.h"

class CNoiseCommands : public CFamilyCommands {
 public:
  explicit CNoiseCommands(CLumivaneDoc& doc);

  void OnFilterNoiseAdd();
  void OnFilterNoiseRemove();
  void OnFilterNoiseFullColor();
  void OnFilterNoiseFullGray();
  void OnFilterShake();
  void OnFilterBrightnessMaximum();
  void OnFilterBrightnessMinimum();
  void OnFilterHaze();
  void OnFilterDull();

 protected:
  DECLARE_COMMAND_MAP()
};
