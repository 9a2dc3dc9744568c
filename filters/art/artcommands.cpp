// The art family's commands.
#include "filters/art/artcommands.h"

#include "app/doc.h"
#include "filters/art/metaldlg.h"
#include "filters/common/spray.h"
#include "filters/common/spraydlg.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Art, CArtCommands)

BEGIN_COMMAND_MAP(CArtCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_SPRAY_UNIFORM, &CArtCommands::OnFilterSprayUniform)
  ON_COMMAND(ID_FILTER_SPRAY_HORIZONTAL, &CArtCommands::OnFilterSprayHorizontal)
  ON_COMMAND(ID_FILTER_SPRAY_VERTICAL, &CArtCommands::OnFilterSprayVertical)
  ON_COMMAND(ID_FILTER_SPRAY_UP_RIGHT, &CArtCommands::OnFilterSprayUpRight)
  ON_COMMAND(ID_FILTER_SPRAY_UP_LEFT, &CArtCommands::OnFilterSprayUpLeft)
  ON_COMMAND(ID_FILTER_SPRAY_ANY_ANGLE, &CArtCommands::OnFilterSprayAnyAngle)
  ON_COMMAND(ID_FILTER_SPRAY_OUTLINE, &CArtCommands::OnFilterSprayOutline)
  ON_COMMAND(ID_FILTER_SPRAY_WHITE, &CArtCommands::OnFilterSprayWhite)
  ON_COMMAND(ID_FILTER_TEXTURE_METAL_GRAY, &CArtCommands::OnFilterTextureMetalGray)
  ON_COMMAND(ID_FILTER_TEXTURE_METAL_COLOR, &CArtCommands::OnFilterTextureMetalColor)
END_COMMAND_MAP()

CArtCommands::CArtCommands(CLumivaneDoc& doc) : CFamilyCommands(doc) { RegisterSprayPreviews(); }

// Each spray handler passes RunSprayCommand its own number and a routine that takes the spray size
// from position1. The image methods it calls do nothing when the image has no base plane.
void CArtCommands::OnFilterSprayUniform() {
  RunSprayCommand(*this, 0, [&](const spray::SprayArgs& a) { image->ApplySprayUniform(a.position1); });
}
void CArtCommands::OnFilterSprayHorizontal() {
  RunSprayCommand(*this, 4, [&](const spray::SprayArgs& a) { image->ApplySprayHorizontal(a.position1); });
}
void CArtCommands::OnFilterSprayVertical() {
  RunSprayCommand(*this, 5, [&](const spray::SprayArgs& a) { image->ApplySprayVertical(a.position1); });
}
void CArtCommands::OnFilterSprayUpRight() {
  RunSprayCommand(*this, 6, [&](const spray::SprayArgs& a) { image->ApplySprayUpRight(a.position1); });
}
void CArtCommands::OnFilterSprayUpLeft() {
  RunSprayCommand(*this, 7, [&](const spray::SprayArgs& a) { image->ApplySprayUpLeft(a.position1); });
}
void CArtCommands::OnFilterSprayAnyAngle() {
  // The any-angle spray also takes the angle from position2.
  RunSprayCommand(*this, 8, [&](const spray::SprayArgs& a) { image->ApplySprayAnyAngle(a.position1, a.position2); });
}
void CArtCommands::OnFilterSprayOutline() {
  // The outline spray reads position2 as the outline sensitivity.
  RunSprayCommand(*this, 26, [&](const spray::SprayArgs& a) { image->ApplySprayOutline(a.position1, a.position2); });
}
void CArtCommands::OnFilterSprayWhite() {
  RunSprayCommand(*this, 28, [&](const spray::SprayArgs& a) { image->ApplySprayWhite(a.position1); });
}

// The gray look first runs a gray pass over the base plane itself. It then maps the metal from
// that plane into the current one, where the colour look maps the base plane unchanged.
void CArtCommands::OnFilterTextureMetalGray() {
  CMetalDlg dialog;
  dialog.mode = 1;
  // The routine reads dialog.gloss through the by-reference capture and converts it with
  // CMetalDlg::Amount, so the amount is whatever the dialog holds when the routine runs.
  RunDialogCommand(dialog, {"金属（グレー）", HeightTimes(3)},
                   [&] { image->ApplyMetalGray(CMetalDlg::Amount(dialog.gloss)); });
}
void CArtCommands::OnFilterTextureMetalColor() {
  CMetalDlg dialog;
  // The same dialog class serves both looks. Only its mode (0 here, 1 for gray) and the image
  // method differ.
  dialog.mode = 0;
  RunDialogCommand(dialog, {"金属（カラー）", HeightTimes(2)},
                   [&] { image->ApplyMetalColor(CMetalDlg::Amount(dialog.gloss)); });
}
