/*
 * Handles the deform family's commands. Each handler returns when no image is open, fills its
 * dialog, and gives RunDialogCommand a title, a height and a callback that calls the image method
 * with the dialog's values. The two rolls share RunRoll, which finds the direction's mode row and
 * turns away a picture too small to roll before any dialog opens.
 */
#include "filters/deform/deformcommands.h"

#include "app/doc.h"
#include "filters/deform/buttondlg.h"
#include "filters/deform/roll.h"
#include "filters/deform/rolldlg.h"
#include "filters/deform/rollmodes.h"
#include "platform/core/uihooks.h"
#include "res/commands.h"

namespace {
constexpr const char* kTooSmallToRoll = "画像が小さすぎるためロールできません。";
}  // namespace

DEFINE_FAMILY_COMMANDS(Deform, CDeformCommands)

BEGIN_COMMAND_MAP(CDeformCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_DEFORM_ROLL_HORIZONTAL, &CDeformCommands::OnFilterDeformRollHorizontal)
  ON_COMMAND(ID_FILTER_DEFORM_ROLL_VERTICAL, &CDeformCommands::OnFilterDeformRollVertical)
  ON_COMMAND(ID_FILTER_DEFORM_BUTTON, &CDeformCommands::OnFilterDeformButton)
END_COMMAND_MAP()

void CDeformCommands::RunRoll(int mode) {
  if (!image) return;
  // RunRoll is only called with 1 or 2, and both have rows.
  const roll::RollMode* row = roll::FindRollMode(mode);
  const int width = image->width;
  const int height = image->height;
  // A picture 6 pixels or less across would roll to nothing: no cylinder,
  // no step.
  if (roll::Radius(row->extra.horizontal ? width : height) == 0) {
    // A width of 6 gives trunc(6 / 6.283...) = 0, so the message is shown. A width of 7 gives
    // radius 1 and is rolled.
    AfxMessageBox(kTooSmallToRoll, MB_OK);
    return;
  }
  CRollDlg dialog;
  dialog.mode = mode;
  RunDialogCommand(dialog, {row->title, HeightTimes(2), FilterVariant::kRefit}, [&] {
    // The positions are converted with the full picture's size, which matches what the dialog's
    // preview computes, and the result goes through the row's member pointer.
    const roll::RollArgs args = row->convert({dialog.shade, dialog.angle}, width, height);
    ((*image).*(row->extra.apply))(args.shadeFactor, args.offset);
  });
}

void CDeformCommands::OnFilterDeformRollHorizontal() { RunRoll(1); }
void CDeformCommands::OnFilterDeformRollVertical() { RunRoll(2); }

void CDeformCommands::OnFilterDeformButton() {
  if (!image) return;
  CButtonEffectDlg dialog;
  // The size has to be set before the dialog opens, because OnInitDialog takes slider 1's range
  // and start from it.
  dialog.imageWidth = image->width;
  dialog.imageHeight = image->height;
  RunDialogCommand(dialog, {"ボタン", HeightTimes(2)}, [&] {
    image->ApplyButton(dialog.buttonHeight, dialog.leftRightBrightness, dialog.topBottomBrightness);
  });
}
