// The mosaic family's commands.
#include "app/doc.h"
#include "app/filtercommand.h"
#include "filters/mosaic/circlemosaicdlg.h"

void CLumivaneDoc::OnFilterMosaicCircle() {
  CCircleMosaicDlg dialog;
  RunDialogCommand(dialog, {"円形", HeightTimes(3)},
                   [&] { image->ApplyCircleMosaic(dialog.radius, dialog.squareness); });
}
