/*
 * Wires the three light-source menu commands to the one CLightSourceDlg. Each handler gives a mode
 * number and a callback. The shared helper looks up the mode's row, opens the dialog in that mode
 * under the row's title through RunDialogCommand, and hands it the callback. The callback then
 * reads the dialog's fields and calls the matching CPmImage method on the family's image.
 */
#include "filters/lightsource/lightsourcecommands.h"

#include "app/doc.h"
#include "filters/lightsource/lightsourcedlg.h"
#include "filters/lightsource/lightsourcemodes.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(LightSource, CLightSourceCommands)

BEGIN_COMMAND_MAP(CLightSourceCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_LIGHT_SPHERE, &CLightSourceCommands::OnFilterLightSphere)
  ON_COMMAND(ID_FILTER_LIGHT_CROSS_LASER, &CLightSourceCommands::OnFilterLightCrossLaser)
  ON_COMMAND(ID_FILTER_PICTURE_FRAME, &CLightSourceCommands::OnFilterPictureFrame)
END_COMMAND_MAP()

namespace {
// The dialog in the mode, then the template named by the mode's row.
void RunLightSourceCommand(CFamilyCommands& family, int mode, const std::function<void(CLightSourceDlg&)>& work) {
  // An unknown mode returns here, before any dialog is made.
  const lightsource::LightSourceMode* row = lightsource::FindLightSourceMode(mode);
  if (!row) return;
  // The dialog lives on this frame, and the callback captures it by reference, so the callback
  // must run within this RunDialogCommand call.
  CLightSourceDlg dialog;
  dialog.mode = mode;
  family.RunDialogCommand(dialog, {row->title, HeightTimes(2)}, [&] { work(dialog); });
}
}  // namespace

void CLightSourceCommands::OnFilterLightSphere() {
  RunLightSourceCommand(*this, lightsource::kSphere, [this](CLightSourceDlg& d) {
    // ApplyLightSphere takes spread before size, so slider 2's spreadRange comes first here, ahead
    // of slider 1's lightSize.
    image->ApplyLightSphere(d.lightX, d.lightY, d.spreadRange, d.lightSize, d.red, d.green, d.blue);
  });
}

void CLightSourceCommands::OnFilterLightCrossLaser() {
  RunLightSourceCommand(*this, lightsource::kCrossLaser, [this](CLightSourceDlg& d) {
    image->ApplyLightCrossLaser(d.lightX, d.lightY, d.spreadRange, d.lightSize, d.red, d.green, d.blue);
  });
}

void CLightSourceCommands::OnFilterPictureFrame() {
  // In frame mode slider 1 holds the frame's width, so lightSize is what gets passed as the width;
  // the hidden spread slider is not read.
  RunLightSourceCommand(*this, lightsource::kPictureFrame,
                        [this](CLightSourceDlg& d) { image->ApplyPictureFrame(d.lightSize, d.red, d.green, d.blue); });
}
