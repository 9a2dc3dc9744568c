// The art family's commands: the sprays of the spray menu and the metal
// looks.
#pragma once

#include "app/familycommands.h"

class CArtCommands : public CFamilyCommands {
 public:
  explicit CArtCommands(CLumivaneDoc& doc);

  void OnFilterSprayUniform();
  void OnFilterSprayHorizontal();
  void OnFilterSprayVertical();
  void OnFilterSprayUpRight();
  void OnFilterSprayUpLeft();
  void OnFilterSprayAnyAngle();
  void OnFilterSprayOutline();
  void OnFilterSprayWhite();
  void OnFilterTextureMetalGray();
  void OnFilterTextureMetalColor();

 protected:
  DECLARE_COMMAND_MAP()
};
