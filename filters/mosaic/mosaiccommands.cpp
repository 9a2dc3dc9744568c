// The mosaic family's commands.
#include "filters/mosaic/mosaiccommands.h"

#include "app/doc.h"
#include "filters/mosaic/circlemosaicdlg.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Mosaic, CMosaicCommands)

BEGIN_COMMAND_MAP(CMosaicCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_MOSAIC_CIRCLE, &CMosaicCommands::OnFilterMosaicCircle)
END_COMMAND_MAP()

void CMosaicCommands::OnFilterMosaicCircle() {
  CCircleMosaicDlg dialog;
  // The lambda captures the dialog by reference, so it reads radius and squareness when it runs,
  // not when it is built.
  RunDialogCommand(dialog, {"円形", HeightTimes(3)},
                   [&] { image->ApplyCircleMosaic(dialog.radius, dialog.squareness); });
}
