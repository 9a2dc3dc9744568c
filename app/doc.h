// The one document: the edited image, the snapshot history (undo, redo,
// jumps), the file commands, compose mode, the filter-command template, and
// the routing to the families' command targets (app/families.cpp), which
// hold every filter and edit command's handler.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/pmimage.h"
#include "platform/ui/command.h"

class CComposeModeDlg;
class CDialog;
class CFamilyCommands;
class CFillDlg;
struct FilterStep;

// The fill dialog is the families' (filters/common/filldlg.h), which the
// document does not include: the families' side makes and deletes the one
// the document keeps.
struct FillDlgDelete {
  void operator()(CFillDlg* dialog) const;
};
using FillDlgPtr = std::unique_ptr<CFillDlg, FillDlgDelete>;
FillDlgPtr MakeFillDlg();

class CLumivaneDoc : public CCmdTarget {
 public:
  CLumivaneDoc();
  ~CLumivaneDoc() override;

  // ---- members named by the rest of the program ----------------------------
  BOOL fillSizeEnabled = TRUE;
  std::unique_ptr<CPmImage> image;  // null until an open succeeds
  BOOL composeMode = FALSE;
  CComposeModeDlg* composeBar = nullptr;
  std::string tempFolder;
  int lastSnapshot = -1;
  int currentSnapshot = -1;

  BOOL OnNewDocument();

  // ---- snapshot history ------------------------------------------------------
  std::string GetSnapshotPath(int index) const;
  void InitTempFolder();
  // Deletes the snapshot files and history entries above currentSnapshot,
  // the newest first. Throws CFileException when a file opens but cannot be
  // deleted: the history then ends with that file's step, so that every
  // entry still names a file.
  void DropRedoSteps();
  // Writes the current plane of source (the document's image, or a file
  // being opened, which replaces it only once recorded) as the next
  // snapshot and, only when that succeeded, advances both indices and
  // inserts and selects the history entry. The snapshot folder is made
  // again when it has gone. Throws CFileException when the file cannot be
  // written: the history, the indices and the files stay as they were. Call
  // it after DropRedoSteps.
  void RecordStep(const std::string& text, CPmImage* source);
  // Reads snapshot index into the image (a new image object when there is
  // none); false (with a message) when it cannot be read.
  bool ReadSnapshotIntoImage(int index);
  void JumpToSnapshot(int index);
  // The standard refit after a step that may change the size.
  void RefitView();
  // Shows the image (display mode 4) and repaints its rectangle, or the
  // whole view.
  void RedrawImageRect();
  void RedrawView();

  // ---- command handlers --------------------------------------------------------
  void OnEditUndoStep();
  void OnEditRedoStep();
  void OnUpdateEditUndoStep(CCmdUI* ui);
  void OnUpdateEditRedoStep(CCmdUI* ui);
  void OnUpdateFileOpenImage(CCmdUI* ui);
  void OnUpdateFileSaveImageAs(CCmdUI* ui);
  void OnUpdateComposeMode(CCmdUI* ui);
  void OnUpdateComposeOnly(CCmdUI* ui);

  void OnFileOpenImage();
  void OnFileSaveImageAs();
  void OnFileOpenMask();
  void OnFileSaveMask();
  // The commands' work once the file dialogs have answered (full paths).
  void OpenImageFile(const std::string& path);
  void SaveImageFile(const std::string& path);
  void OpenMaskFile(const std::string& path, int mergeMode);
  void SaveMaskFile(const std::string& path);

  void OnComposeMode();
  void OnComposeReset();
  void OnComposeInvertMask();
  // Records the composition as the step "合成" and frees the compose
  // planes. False when the step could not be recorded: the mode then goes
  // on with the planes as they were.
  bool ConfirmCompose();
  void CancelCompose();
  // Enters compose mode with snapshot selectedIndex as the background (the
  // work of OnComposeMode after the image chooser's OK).
  void EnterComposeMode(int selectedIndex);

  // ---- the filter-command template (filtercommand.cpp) -------------------------
  // Every filter and edit command wraps its image work in one of these; a
  // handler gives its dialog (or colour entry), its step (name, progress
  // range, variant) and its work. Each returns at once without an image.
  //
  // The dialog (its mode written by the handler) runs first; only OK goes on.
  void RunDialogCommand(CDialog& dialog, const FilterStep& step, const std::function<void()>& work);
  void RunNoDialogCommand(const FilterStep& step, const std::function<void()>& work);
  // In the busy state, the colour dialog starts from the profile's
  // "color" / colorEntry (white by default); OK stores the choice there and
  // runs the work with it, Cancel ends the command.
  void RunColorPromptCommand(const char* colorEntry, const FilterStep& step,
                             const std::function<void(COLORREF)>& work);
  // In the busy state, prompt (a dialog) runs first; only its true goes on.
  void RunPromptCommand(const std::function<bool()>& prompt, const FilterStep& step, const std::function<void()>& work);
  // In fit mode with a reduced picture: tells the user and shows the view
  // at 1:1 (the stored fit setting stays).
  void SwitchToActualSize();
  // Every filter and edit item of the menus: enabled with an image outside
  // compose mode.
  void OnUpdateFilterCommand(CCmdUI* ui);

  // ---- the families' commands ------------------------------------------------
  // Every filter and edit command (and the hidden plane commands) is a
  // handler of its family's command target (app/familycommands.h), made
  // from the list in app/families.cpp and routed before the document's own
  // table.
  //
  // The family's target of type T, for tests and for the handlers of one
  // family that another family's command needs; null when the list holds
  // none.
  template <class T>
  T* Commands() const {
    for (const auto& family : families_)
      if (auto* found = dynamic_cast<T*>(family.get())) return found;
    return nullptr;
  }

  // The fill dialog, kept for the document's life: the size it exchanges
  // persists between showings, and the new-picture command reads it.
  FillDlgPtr fillDlg;

  // The families' tables in the list's order, then the document's own.
  bool OnCmdMsg(int id, CmdMsg msg, CCmdUI* ui) override;

 protected:
  DECLARE_COMMAND_MAP()

 private:
  // The template's steps from the busy state on: prompt (when given) in the
  // busy state first, ending the command when it returns false; then the
  // steps around work.
  void RunCommandTemplate(const FilterStep& step, const std::function<bool()>& prompt,
                          const std::function<void()>& work);

  std::vector<std::unique_ptr<CFamilyCommands>> families_;
};

extern CLumivaneDoc* g_pDoc;
