// The filter-command template: one frame of steps around every filter and
// edit command's image work (filtercommand.h), its update handler, and the
// switch to 1:1 that the printed-matter looks end with.
#include "app/filtercommand.h"

#include <utility>

#include "app/busyscope.h"
#include "app/doc.h"
#include "app/view.h"
#include "platform/core/progress.h"
#include "platform/core/uihooks.h"
#include "platform/ui/colordialog.h"
#include "platform/ui/dialog.h"
#include "platform/ui/profile.h"

namespace {
// The profile section of the colours that colour-using commands remember.
constexpr const char* kColorSection = "color";
constexpr COLORREF kDefaultColor = 0xFFFFFF;

// The base plane, the image from before the command (width x height), taken
// out of the image into kept: the image is left without a base plane, as
// FreeBase leaves it, while the picture stays at hand until the step is
// recorded.
void KeepBase(CPmImage& image, int width, int height, CPmImage& kept) {
  kept.pixels = std::exchange(image.basePixels, nullptr);
  kept.width = width;
  kept.height = height;
}

// The kept picture becomes the current plane again, in its own size; kept
// takes the command's result, which goes with it.
void PutBack(CPmImage& image, CPmImage& kept) {
  std::swap(image.pixels, kept.pixels);
  std::swap(image.width, kept.width);
  std::swap(image.height, kept.height);
}
}  // namespace

ProgressUpper HeightTimes(int multiple) {
  return [multiple](const CPmImage& image) { return multiple * image.height; };
}

void CLumivaneDoc::RunDialogCommand(CDialog& dialog, const FilterStep& step, const std::function<void()>& work) {
  if (!image) return;
  // Only OK goes on: Cancel, a dialog that could not be shown, any other end.
  if (dialog.DoModal() != IDOK) return;
  RunCommandTemplate(step, nullptr, work);
}

void CLumivaneDoc::RunNoDialogCommand(const FilterStep& step, const std::function<void()>& work) {
  if (!image) return;
  RunCommandTemplate(step, nullptr, work);
}

void CLumivaneDoc::RunColorPromptCommand(const char* colorEntry, const FilterStep& step,
                                         const std::function<void(COLORREF)>& work) {
  if (!image) return;
  COLORREF chosen = kDefaultColor;
  auto prompt = [&] {
    CColorDialog dialog(COLORREF(AppProfile().GetProfileInt(kColorSection, colorEntry, int(kDefaultColor))),
                        CC_FULLOPEN);
    if (dialog.DoModal() != IDOK) return false;
    chosen = dialog.GetColor();
    AppProfile().WriteProfileInt(kColorSection, colorEntry, int(chosen));
    return true;
  };
  RunCommandTemplate(step, prompt, [&] { work(chosen); });
}

void CLumivaneDoc::RunPromptCommand(const std::function<bool()>& prompt, const FilterStep& step,
                                    const std::function<void()>& work) {
  if (!image) return;
  RunCommandTemplate(step, prompt, work);
}

void CLumivaneDoc::RunCommandTemplate(const FilterStep& step, const std::function<bool()>& prompt,
                                      const std::function<void()>& work) {
  CCommandFailure failure;
  {
    CBusyScope busy;
    if (prompt && !prompt()) return;
    bool planesChanged = false;
    const int widthBefore = image->width;
    const int heightBefore = image->height;
    // The backup, held from the FreeBase until the step is recorded: a step
    // whose snapshot cannot be written puts it back, even when the shown
    // step's file has gone too.
    CPmImage before;
    const bool done = failure.Run([&] {
      DropRedoSteps();
      ProgressShow();
      ProgressSetRange(0, step.progressUpper ? step.progressUpper(*image) : 0);
      planesChanged = true;
      if (step.backup) image->Backup();
      ProgressSetStatus(step.name);
      work();
      if (step.freeBase && step.backup)
        KeepBase(*image, widthBefore, heightBefore, before);
      else if (step.freeBase)
        image->FreeBase();
      RecordStep(step.name, image.get());
    });
    if (done) {
      if (step.variant == FilterVariant::kRefit)
        RefitView();
      else
        RedrawImageRect();
    } else if (planesChanged) {
      // The image from before the command: the backup where the command
      // made one (the work may have ended before the FreeBase), else the
      // shown step's snapshot, also for a chain that keeps no base plane.
      if (step.backup && !before.pixels && image->basePixels) KeepBase(*image, widthBefore, heightBefore, before);
      if (before.pixels) {
        PutBack(*image, before);
        image->FreeBase();
      } else {
        failure.Run([this] {
          image->FreeBase();
          if (currentSnapshot >= 0) image->ReadSnapshot(GetSnapshotPath(currentSnapshot).c_str());
        });
      }
      RefitView();
    }
    busy.EnableMainWindowNow();
    if (done && step.variant == FilterVariant::kActualSize) SwitchToActualSize();
  }
  failure.Report();
}

void CLumivaneDoc::SwitchToActualSize() {
  CLumivaneView* view = g_pView;
  if (!view || !view->fitToWindow || view->zoom >= 1.0f) return;
  AfxMessageBox("等倍表示に切り替えます。");
  view->fitToWindow = false;
  view->UpdateZoom();
  view->UpdateScrollSizes();
  view->Invalidate();
}

// The items of families that this build does not hold yet have no handler
// (in the document's table or a family's) and stay grey.
void CLumivaneDoc::OnUpdateFilterCommand(CCmdUI* ui) {
  ui->Enable(image && !composeMode && OnCmdMsg(ui->m_nID, CmdMsg::Probe, nullptr));
}
