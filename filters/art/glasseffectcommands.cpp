/*
 * Menu commands for the glass effect and the square pyramid. Each opens its dialog and hands
 * RunDialogCommand a title, a HeightTimes(2) figure and a routine that reads the dialog's settings
 * when it runs and applies the chosen look to the image.
 */
#include "filters/art/glasseffectcommands.h"

#include "app/doc.h"
#include "filters/art/glasseffectdlg.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(GlassEffect, CGlassEffectCommands)

BEGIN_COMMAND_MAP(CGlassEffectCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_GLASS_EFFECT, &CGlassEffectCommands::OnFilterGlassEffect)
  ON_COMMAND(ID_FILTER_GLASS_PYRAMID, &CGlassEffectCommands::OnFilterGlassPyramid)
END_COMMAND_MAP()

void CGlassEffectCommands::OnFilterGlassEffect() {
  CGlassDlg dialog;
  RunDialogCommand(dialog, {"ガラス効果", HeightTimes(2)}, [&] {
    // The shape values 0, 1 and 2 follow the GlassShape order (triangles, rhombi, hexagons); any
    // other value applies nothing.
    switch (dialog.shape) {
      case 0: image->ApplyGlassTriangles(dialog.cellWidth, dialog.cellLength); break;
      case 1: image->ApplyGlassDiamonds(dialog.cellWidth, dialog.cellLength); break;
      case 2: image->ApplyGlassHexagons(dialog.cellWidth, dialog.cellLength); break;
      default: break;
    }
  });
}

void CGlassEffectCommands::OnFilterGlassPyramid() {
  CPyramidDlg dialog;
  RunDialogCommand(dialog, {"四角錘", HeightTimes(2)}, [&] {
    // The dialog's block sizes are scaled by 4: blockWidth 5 gives 20-pixel blocks. LayPyramid
    // lays nothing below 2 x 2, so a dialog value of 0 applies nothing. The apex is passed
    // unscaled.
    image->ApplyPyramid(4 * dialog.blockWidth, 4 * dialog.blockLength, dialog.centerX, dialog.centerY);
  });
}
