// The noise family's commands.
#include "filters/blur/noisecommands.h"

#include "app/doc.h"
#include "filters/blur/addnoisedlg.h"
#include "filters/blur/haze.h"
#include "filters/blur/maxmindlg.h"
#include "filters/blur/shakedlg.h"
#include "filters/common/spraydlg.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Noise, CNoiseCommands)

BEGIN_COMMAND_MAP(CNoiseCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_NOISE_ADD, &CNoiseCommands::OnFilterNoiseAdd)
  ON_COMMAND(ID_FILTER_NOISE_REMOVE, &CNoiseCommands::OnFilterNoiseRemove)
  ON_COMMAND(ID_FILTER_NOISE_FULL_COLOR, &CNoiseCommands::OnFilterNoiseFullColor)
  ON_COMMAND(ID_FILTER_NOISE_FULL_GRAY, &CNoiseCommands::OnFilterNoiseFullGray)
  ON_COMMAND(ID_FILTER_SHAKE, &CNoiseCommands::OnFilterShake)
  ON_COMMAND(ID_FILTER_BRIGHTNESS_MAXIMUM, &CNoiseCommands::OnFilterBrightnessMaximum)
  ON_COMMAND(ID_FILTER_BRIGHTNESS_MINIMUM, &CNoiseCommands::OnFilterBrightnessMinimum)
  ON_COMMAND(ID_FILTER_HAZE, &CNoiseCommands::OnFilterHaze)
  ON_COMMAND(ID_FILTER_DULL, &CNoiseCommands::OnFilterDull)
END_COMMAND_MAP()

CNoiseCommands::CNoiseCommands(CLumivaneDoc& doc) : CFamilyCommands(doc) { RegisterNoiseHazePreviews(); }

// noiseType 0 paints a grid using roughness as both steps, and 1 paints random dots using
// roughness as the chance. Any other type applies nothing. Either way the dot is dotSize pixels
// square.
void CNoiseCommands::OnFilterNoiseAdd() {
  CAddNoiseDlg dialog;
  // RunDialogCommand receives the title and a progress length of three image heights along with
  // the apply step.
  RunDialogCommand(dialog, {"ノイズを加える", HeightTimes(3)}, [&] {
    if (dialog.noiseType == 0)
      image->ApplyAddNoiseGrid(dialog.red, dialog.green, dialog.blue, dialog.roughness, dialog.roughness,
                               dialog.dotSize, dialog.dotSize);
    else if (dialog.noiseType == 1)
      image->ApplyAddNoiseRandom(dialog.red, dialog.green, dialog.blue, dialog.dotSize, dialog.dotSize,
                                 dialog.roughness);
  });
}

void CNoiseCommands::OnFilterNoiseRemove() {
  // There is no dialog: the 3 x 3 median runs straight on the image.
  RunNoDialogCommand({"ノイズを除去", HeightTimes(2)}, [&] { image->ApplyRemoveNoise(); });
}

// This is mode 16 of the spray dialog, whose first position is the amplitude; mode 17 below is the
// grey variant.
void CNoiseCommands::OnFilterNoiseFullColor() {
  RunSprayCommand(*this, 16, [&](const spray::SprayArgs& a) { image->ApplyNoiseFullColor(a.position1); });
}
void CNoiseCommands::OnFilterNoiseFullGray() {
  RunSprayCommand(*this, 17, [&](const spray::SprayArgs& a) { image->ApplyNoiseFullGray(a.position1); });
}

void CNoiseCommands::OnFilterShake() {
  // The dialog's slider ranges come from the image size, so an image must exist before the dialog
  // is built.
  if (!image) return;
  CShakeDlg dialog(image->width, image->height);
  RunDialogCommand(dialog, {"ぶれ", HeightTimes(2)}, [&] { image->ApplyShake(dialog.shiftX, dialog.shiftY); });
}

void CNoiseCommands::OnFilterBrightnessMaximum() {
  CMaxMinBrightnessDlg dialog;
  // mode is set before the dialog runs and picks the title and whether the preview takes the
  // maximum. The same dialog serves the minimum with mode 1.
  dialog.mode = 0;
  RunDialogCommand(dialog, {"明るさの最大値", HeightTimes(2)},
                   [&] { image->ApplyMaxBrightness(dialog.radius, dialog.shape); });
}
void CNoiseCommands::OnFilterBrightnessMinimum() {
  CMaxMinBrightnessDlg dialog;
  dialog.mode = 1;
  RunDialogCommand(dialog, {"明るさの最小値", HeightTimes(2)},
                   [&] { image->ApplyMinBrightness(dialog.radius, dialog.shape); });
}

// Haze and dull back the image up themselves.
void CNoiseCommands::OnFilterHaze() {
  // This is mode 23, whose first position is the haze radius; dull below is mode 24 with the same
  // settings.
  RunSprayCommand(*this, 23, {"", HeightTimes(9), FilterVariant::kImageRect, false},
                  [&](const spray::SprayArgs& a) { image->ApplyHaze(a.position1); });
}
void CNoiseCommands::OnFilterDull() {
  RunSprayCommand(*this, 24, {"", HeightTimes(9), FilterVariant::kImageRect, false},
                  [&](const spray::SprayArgs& a) { image->ApplyDull(a.position1); });
}
