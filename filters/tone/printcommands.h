// The printed-matter looks (monochrome, colour, one ink, two inks) and the
// two-colour filter.
#pragma once

#include "app/familycommands.h"

class CPrintCommands : public CFamilyCommands {
 public:
  // Registers the family's previews of the two-colour dialog's modes.
  explicit CPrintCommands(CLumivaneDoc& doc);

  void OnFilterPrintMonoOrdered();
  void OnFilterPrintColorOrdered();
  void OnFilterPrintMonoDiffusion();
  void OnFilterPrintColorDiffusion();
  void OnFilterPrintColorThreeLevel();
  void OnFilterPrintMonoThreeLevel();
  void OnFilterPrintSingleOrdered();
  void OnFilterPrintSingleDiffusion();
  void OnFilterPrintSingleThreeLevel();
  void OnFilterColorTwoColors();
  void OnFilterPrintTwoColorOrdered();
  void OnFilterPrintTwoColorDiffusion();
  void OnFilterPrintTwoColorThreeLevel();

 protected:
  DECLARE_COMMAND_MAP()
};
