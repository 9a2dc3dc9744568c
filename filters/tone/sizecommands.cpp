// The edit commands that change the picture's size (resize, fine shrink)
// and the thumbnail tilings. The size commands refit the view.
#include "filters/tone/sizecommands.h"

#include "app/filtercommand.h"
#include "res/commands.h"
#include "filters/tone/reducedimagedlg.h"
#include "filters/tone/sizedlg.h"
#include "filters/tone/tiling.h"
#include "platform/core/uihooks.h"

namespace {
// The method's rows and the snapshot's, both of the new height.
template <class Dialog>
FilterStep SizeStep(const char* name, const Dialog& dialog) {
  // The lambda reads newHeight when the step calls it, so it sees the size OK stored, not the
  // preset one; this requires the dialog to outlive the step.
  return {name, [&dialog](const CPmImage&) { return 2 * dialog.newHeight; }, FilterVariant::kRefit};
}

template <class Dialog>
void PresetSize(Dialog& dialog, const CPmImage& image) {
  // The preset is what the size dialog records as the original size in OnInitDialog, and fills its
  // edits from.
  dialog.newWidth = image.width;
  dialog.newHeight = image.height;
}

constexpr const char* kTooSmallToTile = "画像が小さすぎるため縮小画像を作れません。";
constexpr const char* kTooSmallToShrink = "画像が小さすぎるため縮小できません。";

// The size check comes before any dialog is built, and maxDivisor is set from the image before the
// dialog opens, because its OnInitDialog reads it.
void RunTiling(CFamilyCommands& doc, int mode, void (CPmImage::*method)(int)) {
  if (!doc.image) return;
  if (!tiling::CanReduce(doc.image->width, doc.image->height)) {
    AfxMessageBox(kTooSmallToTile, MB_OK);
    return;
  }
  CReducedImageDlg dialog;
  dialog.mode = mode;
  dialog.maxDivisor = tiling::MaxDivisor(doc.image->width, doc.image->height);
  doc.RunDialogCommand(dialog, {tiling::ReducedImageTitle(mode), HeightTimes(2)},
                       [&] { ((*doc.image).*method)(dialog.divisor); });
}
}  // namespace

DEFINE_FAMILY_COMMANDS(Size, CSizeCommands)

BEGIN_COMMAND_MAP(CSizeCommands, CFamilyCommands)
  ON_COMMAND(ID_EDIT_RESIZE, &CSizeCommands::OnEditResize)
  ON_COMMAND(ID_EDIT_FINE_SHRINK, &CSizeCommands::OnEditFineShrink)
  ON_COMMAND(ID_EDIT_REDUCED_IMAGE_WOVEN, &CSizeCommands::OnEditReducedImageWoven)
  ON_COMMAND(ID_EDIT_REDUCED_IMAGE_TRANSLUCENT, &CSizeCommands::OnEditReducedImageTranslucent)
  ON_COMMAND(ID_EDIT_REDUCED_IMAGE_KALEIDOSCOPE, &CSizeCommands::OnEditReducedImageKaleidoscope)
END_COMMAND_MAP()

void CSizeCommands::OnEditResize() {
  if (!image) return;
  CResizeDlg dialog;
  PresetSize(dialog, *image);
  RunDialogCommand(dialog, SizeStep("拡大・縮小", dialog), [&] {
    // Only 0 selects nearest neighbour; any other index resizes bilinearly.
    if (dialog.interpolation == 0)
      image->ResizeNearest(dialog.newWidth, dialog.newHeight);
    else
      image->ResizeBilinear(dialog.newWidth, dialog.newHeight);
  });
}

void CSizeCommands::OnEditFineShrink() {
  if (!image) return;
  // Nothing smaller than a picture one pixel wide or high: its dialog could
  // only be cancelled.
  if (!tiling::CanReduce(image->width, image->height)) {
    AfxMessageBox(kTooSmallToShrink, MB_OK);
    return;
  }
  CFineShrinkDlg dialog;
  PresetSize(dialog, *image);
  RunDialogCommand(dialog, SizeStep("綺麗に縮小", dialog), [&] {
    // When no colour is ignored, value_or(0) only fills the argument and the false flag makes
    // FineShrink drop it.
    image->FineShrink(dialog.newWidth, dialog.newHeight, dialog.ignored.value_or(0), dialog.ignored.has_value());
  });
}

// The codes 1, 2 and 3 are the dialog's mode values, which also select the title through
// ReducedImageTitle.
void CSizeCommands::OnEditReducedImageWoven() { RunTiling(*this, 1, &CPmImage::ReducedImageWoven); }
void CSizeCommands::OnEditReducedImageTranslucent() { RunTiling(*this, 2, &CPmImage::ReducedImageTranslucent); }
void CSizeCommands::OnEditReducedImageKaleidoscope() { RunTiling(*this, 3, &CPmImage::ReducedImageKaleidoscope); }
