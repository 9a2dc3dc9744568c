// The document's plane and mask commands that no menu, button or key sends
// (filters/plane/planecommands.cpp). They are routed like a family's
// commands; they have no update handler and are always enabled.
#pragma once

#include <string>

#include "app/familycommands.h"

class CPlaneCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFileAddImage();
  void OnFileNewBlank();
  void OnFileLoadMask();
  void OnFileLoadOver();
  void OnOverCopyBackground();
  void OnOverChangeRGB();
  void OnOverChangeCMY();
  void OnOverChangeHSB();
  void OnOverColorAverage();
  void OnOverDiscBlur();
  void OnMaskGradientVertical();
  void OnMaskGradientVerticalReverse();
  void OnMaskGradientHorizontal();
  void OnMaskGradientHorizontalReverse();
  void OnOverResetFromBackground();
  void OnOverMaxBackground();
  // The file commands' work once the file dialog has answered (full paths).
  void AddImageFile(const std::string& path);
  void LoadMaskFile(const std::string& path);
  void LoadOverFile(const std::string& path);

 protected:
  DECLARE_COMMAND_MAP()
};
