/*
 * Binds the four light-diffusion menu commands to their handlers. Each handler builds its dialog
 * and passes RunDialogCommand a label, HeightTimes(2) and a callback. The callback applies the
 * matching image filter with the dialog's fields: angles go from degrees to radians, and the
 * threshold is narrowed to a byte.
 */
#include "filters/diffusion/diffusioncommands.h"

#include "app/doc.h"
#include "filters/diffusion/diffusiondlg.h"
#include "filters/diffusion/lightspread.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(LightDiffusion, CLightDiffusionCommands)

BEGIN_COMMAND_MAP(CLightDiffusionCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_DIFFUSION_LINE, &CLightDiffusionCommands::OnFilterDiffusionLine)
  ON_COMMAND(ID_FILTER_DIFFUSION_CROSS, &CLightDiffusionCommands::OnFilterDiffusionCross)
  ON_COMMAND(ID_FILTER_DIFFUSION_SNOW, &CLightDiffusionCommands::OnFilterDiffusionSnow)
  ON_COMMAND(ID_FILTER_DIFFUSION_CLOUD, &CLightDiffusionCommands::OnFilterDiffusionCloud)
END_COMMAND_MAP()

using diffusion::DegreesToRadians;

void CLightDiffusionCommands::OnFilterDiffusionLine() {
  CLineLightDlg dialog;
  // The lambda captures dialog by reference, so it reads whatever values the dialog holds when
  // RunDialogCommand invokes it. The threshold slider spans 0 to 255, so BYTE keeps its value.
  RunDialogCommand(dialog, {"光の拡散（ライン）", HeightTimes(2)}, [&] {
    image->ApplyDiffusionLine(dialog.radius, DegreesToRadians(dialog.angle), BYTE(dialog.threshold));
  });
}

void CLightDiffusionCommands::OnFilterDiffusionCross() {
  CCrossLightDlg dialog;
  RunDialogCommand(dialog, {"光の拡散（クロス）", HeightTimes(2)}, [&] {
    // Angles are passed unnegated here, while the dialog's preview negates them through
    // PreviewAngle because its rows run downward.
    image->ApplyDiffusionCross(dialog.radius, DegreesToRadians(dialog.angle1), DegreesToRadians(dialog.angle2),
                               BYTE(dialog.threshold));
  });
}

void CLightDiffusionCommands::OnFilterDiffusionSnow() {
  CSnowDlg dialog;
  RunDialogCommand(dialog, {"光の拡散（スノー）", HeightTimes(2)}, [&] {
    image->ApplyDiffusionSnow(dialog.radius, DegreesToRadians(dialog.angle1), DegreesToRadians(dialog.angle2),
                              DegreesToRadians(dialog.angle3), BYTE(dialog.threshold));
  });
}

void CLightDiffusionCommands::OnFilterDiffusionCloud() {
  CCloudDlg dialog;
  RunDialogCommand(dialog, {"光の拡散（クラウド）", HeightTimes(2)},
                   [&] { image->ApplyDiffusionCloud(dialog.radius, BYTE(dialog.threshold)); });
}
