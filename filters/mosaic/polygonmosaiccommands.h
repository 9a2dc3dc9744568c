// The polygon mosaics' commands: the regular triangles, rhombi and hexagons
// and the random triangles and quadrilaterals of the mosaic menu.
#pragma once

#include "app/familycommands.h"

class CPolygonMosaicCommands : public CFamilyCommands {
 public:
  using CFamilyCommands::CFamilyCommands;

  void OnFilterMosaicTriangles();
  void OnFilterMosaicDiamonds();
  void OnFilterMosaicHexagons();
  void OnFilterMosaicRandomTriangles();
  void OnFilterMosaicRandomQuadrilaterals();

 protected:
  DECLARE_COMMAND_MAP()

 private:
  void RunRegular(int mode);
  void RunRandom(int mode);
};
