// The hidden legacy commands that no menu sends: the masked filters of the
// older plane workflow, in which the base plane holds a background picture,
// and two bare commands (the disc blur and the fixed noise).
#pragma once

#include "app/familycommands.h"

class CMaskedCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterDiscBlur();
  void OnOverCMYBalance();
  void OnOverAverageColor();
  void OnFilterMotionBlur();
  void OnFilterOutlineExtract();
  void OnFilterSparseBlur();
  void OnFilterMesh();
  void OnFilterNoiseFixed();
  void OnFilterOutlineExtractDouble();
  void OnFilterOutlineExtractInvert();

 protected:
  DECLARE_COMMAND_MAP()

 private:
  // The masked frame around work: the background saved to the scratch file,
  // the backup, the mask set to 255, the work, the background read back,
  // then the template's step. Nothing without a base plane; the scratch
  // file is deleted at the end whatever happens.
  void RunMasked(CDialog* dialog, const FilterStep& step, const std::function<void()>& work);
};
