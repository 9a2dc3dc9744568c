/*
 * Binds the eleven spray-family menu commands to RunSprayCommand, each with its spray-dialog mode
 * number and a lambda that calls the matching CPmImage routine with the dialog's values. The
 * constructor registers the family's previews. position1 carries the size or run length, position2
 * the strip thickness, and drawColor the ground colour for sand.
 */
#include "filters/sprayart/sprayartcommands.h"

#include "app/doc.h"
#include "filters/common/spraydlg.h"
#include "filters/sprayart/sprayartpreviews.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(SprayArt, CSprayArtCommands)

BEGIN_COMMAND_MAP(CSprayArtCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_ART_SAND, &CSprayArtCommands::OnFilterArtSand)
  ON_COMMAND(ID_FILTER_ART_SAND_WHITE_BASE, &CSprayArtCommands::OnFilterArtSandWhiteBase)
  ON_COMMAND(ID_FILTER_ART_SAND_BLACK_BASE, &CSprayArtCommands::OnFilterArtSandBlackBase)
  ON_COMMAND(ID_FILTER_GLASS_CUT_CROSS, &CSprayArtCommands::OnFilterGlassCutCross)
  ON_COMMAND(ID_FILTER_GLASS_BLOCK, &CSprayArtCommands::OnFilterGlassBlock)
  ON_COMMAND(ID_FILTER_GLASS_CUT_HORIZONTAL, &CSprayArtCommands::OnFilterGlassCutHorizontal)
  ON_COMMAND(ID_FILTER_GLASS_CUT_VERTICAL, &CSprayArtCommands::OnFilterGlassCutVertical)
  ON_COMMAND(ID_FILTER_LINES_HORIZONTAL, &CSprayArtCommands::OnFilterLinesHorizontal)
  ON_COMMAND(ID_FILTER_LINES_VERTICAL, &CSprayArtCommands::OnFilterLinesVertical)
  ON_COMMAND(ID_FILTER_MOSAIC_RANDOM_HORIZONTAL, &CSprayArtCommands::OnFilterMosaicRandomHorizontal)
  ON_COMMAND(ID_FILTER_MOSAIC_RANDOM_VERTICAL, &CSprayArtCommands::OnFilterMosaicRandomVertical)
END_COMMAND_MAP()

CSprayArtCommands::CSprayArtCommands(CLumivaneDoc& doc) : CFamilyCommands(doc) { RegisterSprayArtPreviews(); }

// Mode 3 is plain sand, which takes no colour.
void CSprayArtCommands::OnFilterArtSand() {
  RunSprayCommand(*this, 3, [&](const spray::SprayArgs& a) { image->ApplySandArt(a.position1); });
}
// Modes 20 and 21 pass the dialog's drawing colour to the white and black grounds.
void CSprayArtCommands::OnFilterArtSandWhiteBase() {
  RunSprayCommand(*this, 20,
                  [&](const spray::SprayArgs& a) { image->ApplySandArtWhiteBase(a.position1, a.drawColor); });
}
void CSprayArtCommands::OnFilterArtSandBlackBase() {
  RunSprayCommand(*this, 21,
                  [&](const spray::SprayArgs& a) { image->ApplySandArtBlackBase(a.position1, a.drawColor); });
}

// Mode 1 is cut glass, with rows and columns both offset by position1 x sin of their index.
void CSprayArtCommands::OnFilterGlassCutCross() {
  RunSprayCommand(*this, 1, [&](const spray::SprayArgs& a) { image->ApplyCutGlassCross(a.position1); });
}
// Block glass writes nothing and draws nothing when position1 is below 1.
void CSprayArtCommands::OnFilterGlassBlock() {
  RunSprayCommand(*this, 2, [&](const spray::SprayArgs& a) { image->ApplyBlockGlass(a.position1); });
}
void CSprayArtCommands::OnFilterGlassCutHorizontal() {
  // Modes 14 and 15 are cut glass along rows only and along columns only.
  RunSprayCommand(*this, 14, [&](const spray::SprayArgs& a) { image->ApplyCutGlassHorizontal(a.position1); });
}
void CSprayArtCommands::OnFilterGlassCutVertical() {
  RunSprayCommand(*this, 15, [&](const spray::SprayArgs& a) { image->ApplyCutGlassVertical(a.position1); });
}

// The line commands are the strips one pixel thick. The vertical one's bar
// is given width + height while its steps reach only width (one per
// column); the repaint after the command hides the bar.
void CSprayArtCommands::OnFilterLinesHorizontal() {
  // With thickness 1, each band is one row and takes one row step.
  RunSprayCommand(*this, 9, [&](const spray::SprayArgs& a) { image->ApplyLinesHorizontal(a.position1, 1); });
}
void CSprayArtCommands::OnFilterLinesVertical() {
  // For a 640 x 480 image the bar range is 1120, while the vertical lines give 640 row steps.
  RunSprayCommand(*this, 10, {"", [](const CPmImage& i) { return i.width + i.height; }},
                  [&](const spray::SprayArgs& a) { image->ApplyLinesVertical(a.position1, 1); });
}
void CSprayArtCommands::OnFilterMosaicRandomHorizontal() {
  // For the random strips, position2 is the band thickness: a 480-row image with thickness 4 takes
  // 120 row steps.
  RunSprayCommand(*this, 12,
                  [&](const spray::SprayArgs& a) { image->ApplyLinesHorizontal(a.position1, a.position2); });
}
void CSprayArtCommands::OnFilterMosaicRandomVertical() {
  RunSprayCommand(*this, 13, [&](const spray::SprayArgs& a) { image->ApplyLinesVertical(a.position1, a.position2); });
}
