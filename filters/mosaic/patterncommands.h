// The pattern family's commands: the seven items of the pattern menu, one
// dialog in seven modes.
#pragma once

#include "app/familycommands.h"

class CPatternCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterPatternDisc();
  void OnFilterPatternSphere();
  void OnFilterPatternRaised();
  void OnFilterPatternPatternedSphere();
  void OnFilterPatternPatternedDisc();
  void OnFilterPatternHoneycomb();
  void OnFilterPatternPatternedHoneycomb();

 protected:
  DECLARE_COMMAND_MAP()

 private:
  void RunPattern(int mode);
};
