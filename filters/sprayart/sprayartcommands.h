// The commands of the spray dialog's sand art, glass, line and random-strip
// modes: the three sand arts of the art menu, cut glass and block glass of
// the glass menu, the two lines and the two random mosaics.
#pragma once

#include "app/familycommands.h"

class CSprayArtCommands : public CFamilyCommands {
 public:
  explicit CSprayArtCommands(CLumivaneDoc& doc);

  void OnFilterArtSand();
  void OnFilterArtSandWhiteBase();
  void OnFilterArtSandBlackBase();
  void OnFilterGlassCutCross();
  void OnFilterGlassBlock();
  void OnFilterGlassCutHorizontal();
  void OnFilterGlassCutVertical();
  void OnFilterLinesHorizontal();
  void OnFilterLinesVertical();
  void OnFilterMosaicRandomHorizontal();
  void OnFilterMosaicRandomVertical();

 protected:
  DECLARE_COMMAND_MAP()
};
