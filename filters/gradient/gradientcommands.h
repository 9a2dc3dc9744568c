// The gradient family's commands: the fourteen two-colour gradients on the
// two-colour dialog, and the five fade-outs on the same dialog.
#pragma once

#include "app/familycommands.h"

class CGradientCommands : public CFamilyCommands {
 public:
  // Registers the family's previews of the two-colour dialog's modes.
  explicit CGradientCommands(CLumivaneDoc& doc);

  void OnGradientLeftToRight();
  void OnGradientTopToBottom();
  void OnGradientCenterToCircle();
  void OnGradientCircleBottomRight();
  void OnGradientCircleBottomLeft();
  void OnGradientCenterToLeftRight();
  void OnGradientCenterToTopBottom();
  void OnGradientCircleTopRight();
  void OnGradientCircleTopLeft();
  void OnGradientBottomRightToTopLeft();
  void OnGradientTopRightToBottomLeft();
  void OnGradientTopLeftToBottomRight();
  void OnGradientBottomLeftToTopRight();
  void OnGradientCenterToAllSides();
  void OnGradientFadeRight();
  void OnGradientFadeDown();
  void OnGradientFadeCircle();
  void OnGradientFadeLeft();
  void OnGradientFadeUp();

 protected:
  DECLARE_COMMAND_MAP()
};
