// The edit commands that change the picture's size (resize, fine shrink)
// and the thumbnail tilings. The size commands refit the view.
#include "app/doc.h"
#include "app/filtercommand.h"
#include "filters/tone/reducedimagedlg.h"
#include "filters/tone/sizedlg.h"
#include "filters/tone/tiling.h"
#include "platform/core/uihooks.h"

namespace {
// The method's rows and the snapshot's, both of the new height.
template <class Dialog>
FilterStep SizeStep(const char* name, const Dialog& dialog) {
  return {name, [&dialog](const CPmImage&) { return 2 * dialog.newHeight; }, FilterVariant::kRefit};
}

template <class Dialog>
void PresetSize(Dialog& dialog, const CPmImage& image) {
  dialog.newWidth = image.width;
  dialog.newHeight = image.height;
}

constexpr const char* kTooSmall = "画像が小さすぎるため縮小画像を作れません。";

void RunTiling(CLumivaneDoc& doc, int mode, void (CPmImage::*method)(int)) {
  if (!doc.image) return;
  if (!tiling::CanReduce(doc.image->width, doc.image->height)) {
    AfxMessageBox(kTooSmall, MB_OK);
    return;
  }
  CReducedImageDlg dialog;
  dialog.mode = mode;
  dialog.maxDivisor = tiling::MaxDivisor(doc.image->width, doc.image->height);
  doc.RunDialogCommand(dialog, {tiling::ReducedImageTitle(mode), HeightTimes(2)},
                       [&] { (doc.image->*method)(dialog.divisor); });
}
}  // namespace

void CLumivaneDoc::OnEditResize() {
  if (!image) return;
  CResizeDlg dialog;
  PresetSize(dialog, *image);
  RunDialogCommand(dialog, SizeStep("拡大・縮小", dialog), [&] {
    if (dialog.interpolation == 0)
      image->ResizeNearest(dialog.newWidth, dialog.newHeight);
    else
      image->ResizeBilinear(dialog.newWidth, dialog.newHeight);
  });
}

void CLumivaneDoc::OnEditFineShrink() {
  if (!image) return;
  CFineShrinkDlg dialog;
  PresetSize(dialog, *image);
  RunDialogCommand(dialog, SizeStep("綺麗に縮小", dialog), [&] {
    image->FineShrink(dialog.newWidth, dialog.newHeight, dialog.ignored.value_or(0), dialog.ignored.has_value());
  });
}

void CLumivaneDoc::OnEditReducedImageWoven() { RunTiling(*this, 1, &CPmImage::ReducedImageWoven); }
void CLumivaneDoc::OnEditReducedImageTranslucent() { RunTiling(*this, 2, &CPmImage::ReducedImageTranslucent); }
void CLumivaneDoc::OnEditReducedImageKaleidoscope() { RunTiling(*this, 3, &CPmImage::ReducedImageKaleidoscope); }
