// The mosaic family's commands.
#include "filters/mosaic/mosaiccommands.h"

#include "app/doc.h"
#include "filters/mosaic/beadsdlg.h"
#include "filters/mosaic/chocolatedlg.h"
#include "filters/mosaic/circlemosaicdlg.h"
#include "filters/mosaic/crystaldlg.h"
#include "filters/mosaic/cylinderdlg.h"
#include "filters/mosaic/mosaicargs.h"
#include "filters/mosaic/piledlg.h"
#include "filters/mosaic/pilemodes.h"
#include "filters/mosaic/twilldlg.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Mosaic, CMosaicCommands)

BEGIN_COMMAND_MAP(CMosaicCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_MOSAIC_CIRCLE, &CMosaicCommands::OnFilterMosaicCircle)
  ON_COMMAND(ID_FILTER_MOSAIC_BEADS, &CMosaicCommands::OnFilterMosaicBeads)
  ON_COMMAND(ID_FILTER_MOSAIC_CHOCOLATE, &CMosaicCommands::OnFilterMosaicChocolate)
  ON_COMMAND(ID_FILTER_MOSAIC_CRYSTAL, &CMosaicCommands::OnFilterMosaicCrystal)
  ON_COMMAND(ID_FILTER_MOSAIC_TWILL_CROSS, &CMosaicCommands::OnFilterMosaicTwillCross)
  ON_COMMAND(ID_FILTER_MOSAIC_TWILL_DIAGONAL, &CMosaicCommands::OnFilterMosaicTwillDiagonal)
  ON_COMMAND(ID_FILTER_MOSAIC_CYLINDER, &CMosaicCommands::OnFilterMosaicCylinder)
  ON_COMMAND(ID_FILTER_PILE_LEFT_TO_RIGHT, &CMosaicCommands::OnFilterPileLeftToRight)
  ON_COMMAND(ID_FILTER_PILE_RIGHT_TO_LEFT, &CMosaicCommands::OnFilterPileRightToLeft)
  ON_COMMAND(ID_FILTER_PILE_TOP_TO_BOTTOM, &CMosaicCommands::OnFilterPileTopToBottom)
  ON_COMMAND(ID_FILTER_PILE_BOTTOM_TO_TOP, &CMosaicCommands::OnFilterPileBottomToTop)
  ON_COMMAND(ID_FILTER_RANDOM_TILE_LEFT_TO_RIGHT, &CMosaicCommands::OnFilterRandomTileLeftToRight)
  ON_COMMAND(ID_FILTER_RANDOM_TILE_RIGHT_TO_LEFT, &CMosaicCommands::OnFilterRandomTileRightToLeft)
  ON_COMMAND(ID_FILTER_RANDOM_TILE_TOP_TO_BOTTOM, &CMosaicCommands::OnFilterRandomTileTopToBottom)
  ON_COMMAND(ID_FILTER_RANDOM_TILE_BOTTOM_TO_TOP, &CMosaicCommands::OnFilterRandomTileBottomToTop)
  ON_COMMAND(ID_FILTER_BRIGHTNESS_PILE_LEFT_TO_RIGHT, &CMosaicCommands::OnFilterBrightnessPileLeftToRight)
  ON_COMMAND(ID_FILTER_BRIGHTNESS_PILE_RIGHT_TO_LEFT, &CMosaicCommands::OnFilterBrightnessPileRightToLeft)
  ON_COMMAND(ID_FILTER_BRIGHTNESS_PILE_TOP_TO_BOTTOM, &CMosaicCommands::OnFilterBrightnessPileTopToBottom)
  ON_COMMAND(ID_FILTER_BRIGHTNESS_PILE_BOTTOM_TO_TOP, &CMosaicCommands::OnFilterBrightnessPileBottomToTop)
END_COMMAND_MAP()

void CMosaicCommands::OnFilterMosaicCircle() {
  CCircleMosaicDlg dialog;
  RunDialogCommand(dialog, {"円形", HeightTimes(3)},
                   [&] { image->ApplyCircleMosaic(dialog.radius, dialog.squareness); });
}

void CMosaicCommands::OnFilterMosaicBeads() {
  CBeadsDlg dialog;
  RunDialogCommand(dialog, {"ビーズ", HeightTimes(2)}, [&] {
    const mosaic::BeadsArgs a = mosaic::BeadsArgsOf(dialog.sliderPos);
    if (dialog.overlapIndex == 1) image->ApplyBeadsDouble(a.radius, a.light, a.shadeStep, a.squareness);
    if (dialog.overlapIndex == 0) image->ApplyBeadsSingle(a.radius, a.light, a.shadeStep, a.squareness);
  });
}

void CMosaicCommands::OnFilterMosaicChocolate() {
  CChocolateDlg dialog;
  RunDialogCommand(dialog, {"板チョコ", HeightTimes(2)}, [&] {
    const mosaic::ChocolateArgs a = mosaic::ChocolateArgsOf(dialog.sliderPos);
    if (dialog.feed == 0)
      image->ApplyChocolateBarHorizontalFeed(a.barWidth, a.barLength, a.depth, a.light, a.dark, a.divisor);
    if (dialog.feed == 1)
      image->ApplyChocolateBarVerticalFeed(a.barWidth, a.barLength, a.depth, a.light, a.dark, a.divisor);
  });
}

void CMosaicCommands::OnFilterMosaicCrystal() {
  CCrystalDlg dialog;
  RunDialogCommand(dialog, {"結晶", HeightTimes(2)}, [&] {
    const mosaic::CrystalArgs a = mosaic::CrystalArgsOf({dialog.radius, dialog.light, dialog.shade});
    if (dialog.crystalType == 0) image->ApplyCrystalUpward(a.radius, a.light, a.shade);
    if (dialog.crystalType == 1) image->ApplyCrystalDownward(a.radius, a.light, a.shade);
  });
}

void CMosaicCommands::RunTwill(int mode) {
  CTwillDlg dialog;
  dialog.mode = mode;
  RunDialogCommand(dialog, {mode == 0 ? "縦横組織" : "斜め組織", HeightTimes(2)}, [&] {
    mosaic::TwillArgs a;
    if (!mosaic::TwillArgsOf({dialog.radius, dialog.light, dialog.shade}, dialog.twillType, a)) return;
    if (mode == 0) image->ApplyTwillCross(a.radius, a.light, a.shade, a.pattern);
    if (mode == 1) image->ApplyTwillDiagonal(a.radius, a.light, a.shade, a.pattern);
  });
}

void CMosaicCommands::OnFilterMosaicTwillCross() { RunTwill(0); }
void CMosaicCommands::OnFilterMosaicTwillDiagonal() { RunTwill(1); }

void CMosaicCommands::OnFilterMosaicCylinder() {
  CCylinderDlg dialog;
  RunDialogCommand(dialog, {"円筒", HeightTimes(2)}, [&] {
    if (dialog.roundness != 0 && dialog.roundness != 1) return;
    const mosaic::CylinderArgs a = mosaic::CylinderArgsOf(dialog.sliderPos, dialog.roundness);
    const BOOL flag = a.horizontalRoundness ? TRUE : FALSE;
    if (dialog.feed == 0)
      image->ApplyCylinderHorizontalFeed(a.barWidth, a.barLength, a.light, a.shade, flag, a.divisor);
    if (dialog.feed == 1) image->ApplyCylinderVerticalFeed(a.barWidth, a.barLength, a.light, a.shade, flag, a.divisor);
  });
}

void CMosaicCommands::RunPile(int mode) {
  const mosaic::PileMode* row = mosaic::FindPileMode(mode);
  if (!row) return;
  CPileDlg dialog;
  dialog.mode = mode;
  // The up/down passes advance the bar by about the width, the snapshot by the height.
  const ProgressUpper upper =
      row->extra.columns ? ProgressUpper([](const CPmImage& i) { return i.width + i.height; }) : HeightTimes(2);
  RunDialogCommand(dialog, {row->title, upper}, [&] {
    const mosaic::PileArgs a =
        mosaic::ConvertPile(*row, {dialog.position1, dialog.position2, dialog.position3}, dialog.glossIndex);
    mosaic::ApplyPileMethod(*image, mosaic::ImageMethod(*row, dialog.glossIndex), a);
  });
}

void CMosaicCommands::OnFilterPileLeftToRight() { RunPile(0); }
void CMosaicCommands::OnFilterPileRightToLeft() { RunPile(1); }
void CMosaicCommands::OnFilterPileTopToBottom() { RunPile(2); }
void CMosaicCommands::OnFilterPileBottomToTop() { RunPile(3); }
void CMosaicCommands::OnFilterRandomTileLeftToRight() { RunPile(4); }
void CMosaicCommands::OnFilterRandomTileRightToLeft() { RunPile(5); }
void CMosaicCommands::OnFilterRandomTileTopToBottom() { RunPile(6); }
void CMosaicCommands::OnFilterRandomTileBottomToTop() { RunPile(7); }
void CMosaicCommands::OnFilterBrightnessPileLeftToRight() { RunPile(8); }
void CMosaicCommands::OnFilterBrightnessPileRightToLeft() { RunPile(9); }
void CMosaicCommands::OnFilterBrightnessPileTopToBottom() { RunPile(10); }
void CMosaicCommands::OnFilterBrightnessPileBottomToTop() { RunPile(11); }
