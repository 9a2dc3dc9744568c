/*
 * Handles the spray menu's spray move command: it runs the spray move dialog with its radius
 * slider and direction list, then calls the image method matching the chosen direction.
 */
#include "filters/spraymove/spraymovecommands.h"

#include "app/doc.h"
#include "filters/spraymove/spraymove.h"
#include "filters/spraymove/spraymovedlg.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(SprayMove, CSprayMoveCommands)

BEGIN_COMMAND_MAP(CSprayMoveCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_SPRAY_MOVE, &CSprayMoveCommands::OnFilterSprayMove)
END_COMMAND_MAP()

void CSprayMoveCommands::OnFilterSprayMove() {
  CSprayMoveDlg dialog;
  RunDialogCommand(dialog, {"スプレー（移動）", HeightTimes(2)}, [&] {
    const int r = dialog.radius;
    // The direction is the list's index cast straight to the enum, in the enum's order.
    switch (SprayMoveDirection(dialog.direction)) {
      case SprayMoveDirection::kRightToLeft: image->ApplySprayMoveRightToLeft(r); break;
      case SprayMoveDirection::kLeftToRight: image->ApplySprayMoveLeftToRight(r); break;
      case SprayMoveDirection::kTopToBottom: image->ApplySprayMoveTopToBottom(r); break;
      case SprayMoveDirection::kBottomToTop: image->ApplySprayMoveBottomToTop(r); break;
      case SprayMoveDirection::kFromCentre: image->ApplySprayMoveFromCentre(r); break;
      // Only the point direction forwards the clicked point: a column and a stored row of the
      // image, not clamped to the picture.
      case SprayMoveDirection::kFromPoint: image->ApplySprayMoveFromPoint(r, dialog.pointX, dialog.pointY); break;
    }
  });
}
