/*
 * Binds the seven hue gradient commands to one Run routine with mode numbers 0 to 6. Run opens the
 * hue gradient dialog in that mode. After OK it passes the dialog's base hue, interval and side
 * length through the mode's convert step to its apply function on the document's image.
 */
#include "filters/huegradient/huegradientcommands.h"

#include "app/doc.h"
#include "filters/huegradient/huegradientdlg.h"
#include "filters/huegradient/huegradientmodes.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(HueGradient, CHueGradientCommands)

BEGIN_COMMAND_MAP(CHueGradientCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_HUE_GRADIENT_HORIZONTAL, &CHueGradientCommands::OnFilterHueGradientHorizontal)
  ON_COMMAND(ID_FILTER_HUE_GRADIENT_VERTICAL, &CHueGradientCommands::OnFilterHueGradientVertical)
  ON_COMMAND(ID_FILTER_HUE_GRADIENT_LEFT_DIAGONAL, &CHueGradientCommands::OnFilterHueGradientLeftDiagonal)
  ON_COMMAND(ID_FILTER_HUE_GRADIENT_CONCENTRIC, &CHueGradientCommands::OnFilterHueGradientConcentric)
  ON_COMMAND(ID_FILTER_HUE_GRADIENT_ROTATION, &CHueGradientCommands::OnFilterHueGradientRotation)
  ON_COMMAND(ID_FILTER_HUE_GRADIENT_RIGHT_DIAGONAL, &CHueGradientCommands::OnFilterHueGradientRightDiagonal)
  ON_COMMAND(ID_FILTER_HUE_GRADIENT_HEXAGON_ROTATION, &CHueGradientCommands::OnFilterHueGradientHexagonRotation)
END_COMMAND_MAP()

// The dialog in the mode, then the mode's method with the positions after
// OK; the mode's title names the step.
void CHueGradientCommands::Run(int mode) {
  // Without an image the command does nothing.
  if (!image) return;
  // The mode's row is used without a check, so each mode passed to Run needs an entry in the mode
  // table.
  const huegradient::HueGradientMode* row = huegradient::FindHueGradientMode(mode);
  CHueGradientDlg dialog;
  dialog.mode = mode;
  // The callback captures the dialog by reference, so it reads the values left in it when OK is
  // pressed.
  RunDialogCommand(dialog, {row->title, HeightTimes(2)}, [&] {
    row->extra.apply(*image, row->convert({dialog.baseHue, dialog.interval, dialog.sideLength}));
  });
}

// Modes 0 to 5 match HueShape's values; mode 6 is the hexagon rotation.
void CHueGradientCommands::OnFilterHueGradientHorizontal() { Run(0); }
void CHueGradientCommands::OnFilterHueGradientVertical() { Run(1); }
void CHueGradientCommands::OnFilterHueGradientLeftDiagonal() { Run(2); }
void CHueGradientCommands::OnFilterHueGradientConcentric() { Run(3); }
void CHueGradientCommands::OnFilterHueGradientRotation() { Run(4); }
void CHueGradientCommands::OnFilterHueGradientRightDiagonal() { Run(5); }
void CHueGradientCommands::OnFilterHueGradientHexagonRotation() { Run(6); }
