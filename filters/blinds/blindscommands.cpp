#include "filters/blinds/blindscommands.h"

#include "app/doc.h"
#include "app/filtercommand.h"
#include "filters/blinds/blindsdlg.h"
#include "filters/blinds/blindsmodes.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Blinds, CBlindsCommands)

BEGIN_COMMAND_MAP(CBlindsCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_BLINDS_HORIZONTAL, &CBlindsCommands::OnFilterBlindsHorizontal)
  ON_COMMAND(ID_FILTER_BLINDS_VERTICAL, &CBlindsCommands::OnFilterBlindsVertical)
  ON_COMMAND(ID_FILTER_BLINDS_LEFT_DIAGONAL, &CBlindsCommands::OnFilterBlindsLeftDiagonal)
  ON_COMMAND(ID_FILTER_BLINDS_RIGHT_DIAGONAL, &CBlindsCommands::OnFilterBlindsRightDiagonal)
  ON_COMMAND(ID_FILTER_BLINDS_CROSS, &CBlindsCommands::OnFilterBlindsCross)
  ON_COMMAND(ID_FILTER_BLINDS_DIAGONAL_CROSS, &CBlindsCommands::OnFilterBlindsDiagonalCross)
END_COMMAND_MAP()

void CBlindsCommands::RunBlinds(int mode) {
  const blinds::BlindsMode* row = blinds::FindBlindsMode(mode);
  CBlindsDlg dialog;
  dialog.mode = mode;
  // The one-set methods step once per row and so leave the bar half full.
  FilterStep step{row->extra.history, HeightTimes(2)};
  // The template keeps its backup in the base plane as the picture to put
  // back when the step cannot be recorded. The two-set methods rewrite the
  // base plane, so they back up themselves, and a failure reads the shown
  // step back instead.
  const bool ownBackup = row->extra.overwritesBase;
  step.backup = !ownBackup;
  RunDialogCommand(dialog, step, [&] {
    if (ownBackup) image->Backup();
    row->extra.apply(*image, row->convert({dialog.bandWidth, dialog.shade1, dialog.shade2}));
  });
}

void CBlindsCommands::OnFilterBlindsHorizontal() { RunBlinds(0); }
void CBlindsCommands::OnFilterBlindsVertical() { RunBlinds(1); }
void CBlindsCommands::OnFilterBlindsLeftDiagonal() { RunBlinds(2); }
void CBlindsCommands::OnFilterBlindsRightDiagonal() { RunBlinds(3); }
void CBlindsCommands::OnFilterBlindsCross() { RunBlinds(4); }
void CBlindsCommands::OnFilterBlindsDiagonalCross() { RunBlinds(5); }
