// The steps of a filter or edit command, as a handler gives them to the
// filter-command template (CLumivaneDoc::RunDialogCommand and its kin):
//
//   void CLumivaneDoc::OnFilterMosaicCircle() {
//     CCircleMosaicDlg dialog;
//     RunDialogCommand(dialog, {"円形", HeightTimes(3)},
//                      [&] { image->ApplyCircleMosaic(dialog.radius, dialog.squareness); });
//   }
//
// The template, in its order: wait cursor and main window disabled; the redo
// steps dropped; the progress bar shown with its range; Backup; the status
// text; the work (reading the base plane, writing the current plane, one row
// step per row); FreeBase; the profile's newest index and the snapshot file
// of the new step; only once that file is written, both indices advanced
// and the history entry inserted and selected; the picture repainted; the
// main window enabled and the cursor restored.
//
// A failure (a redo file that cannot be deleted, a snapshot that cannot be
// written, an allocation) ends the command with the image as it was before
// it (from the backup the command kept, else from the shown step's
// snapshot), the history and the indices in step with the files, and a
// message naming the file once the main window is usable again.
#pragma once

#include <functional>
#include <string>

#include "engine/pmimage.h"

// The upper end of a command's progress range, from the image when the work
// is about to start (after the command's dialog).
using ProgressUpper = std::function<int(const CPmImage&)>;
// multiple x height: the image method's rows and the snapshot's.
ProgressUpper HeightTimes(int multiple);

// How the command ends.
enum class FilterVariant {
  kImageRect,   // the image's rectangle is repainted
  kRefit,       // the size may have changed: the view refits and repaints whole
  kActualSize,  // as kImageRect; then, with the window enabled and before the
                // cursor is restored, SwitchToActualSize
};

struct FilterStep {
  std::string name;  // the status text, which is also the history entry's text
  ProgressUpper progressUpper;
  FilterVariant variant = FilterVariant::kImageRect;
  // A pipeline whose chain makes its own base plane leaves out the Backup;
  // one whose chain leaves no base plane leaves out the FreeBase. With the
  // Backup, the chain leaves the base plane as the image from before the
  // command: a command that fails puts it back.
  bool backup = true;
  bool freeBase = true;
};
