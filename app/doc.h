// The one document: the edited image, the snapshot history (undo, redo,
// jumps), the file commands, compose mode, and every filter and edit
// command's handler.
#pragma once

#include <functional>
#include <string>

#include "engine/pmimage.h"
#include "filters/tone/filldlg.h"
#include "platform/ui/command.h"

class CComposeModeDlg;

class CLumivaneDoc : public CCmdTarget {
 public:
  CLumivaneDoc();
  ~CLumivaneDoc() override;

  // ---- members named by the rest of the program ----------------------------
  BOOL fillSizeEnabled = TRUE;
  CPmImage* image = nullptr;  // null until an open succeeds
  BOOL composeMode = FALSE;
  CComposeModeDlg* composeBar = nullptr;
  std::string tempFolder;
  int lastSnapshot = -1;
  int currentSnapshot = -1;

  BOOL OnNewDocument();

  // ---- snapshot history ------------------------------------------------------
  std::string GetSnapshotPath(int index) const;
  void InitTempFolder();
  // Deletes the snapshot files and history entries above currentSnapshot.
  // Throws CFileException when a file opens but cannot be deleted (nothing
  // of the history has changed then).
  void DropRedoSteps();
  // Writes the current plane as the next snapshot and, only when that
  // succeeded, advances both indices and inserts and selects the history
  // entry. On failure the history, the indices and the files stay as they
  // were and the message names the file; returns false. Call it after
  // DropRedoSteps.
  bool RecordStep(const std::string& text);
  // The same with the current plane of another image object (a file being
  // opened, which replaces the document's image only once recorded).
  bool RecordStep(const std::string& text, CPmImage* source);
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

  // ---- the filter and edit commands ----------------------------------------
  // Each family adds its handlers here, in a section of its own.

  // ---- tone family: colour and tone commands, the fill, and the hidden
  // ---- plane and mask commands
  // Kept for the document's life: the size it exchanges persists between
  // showings.
  CFillDlg fillDlg;

  void OnFileAddImage();
  void OnFileNewBlank();
  void OnFileLoadMask();
  void OnFileLoadOver();
  void OnOverCopyBackground();
  void OnOverChangeRGB();
  void OnOverChangeCMY();
  void OnOverChangeHSB();
  void OnOverColorAverage();
  void OnOverDiscBlur();
  void OnMaskGradientVertical();
  void OnMaskGradientVerticalReverse();
  void OnMaskGradientHorizontal();
  void OnMaskGradientHorizontalReverse();
  void OnOverResetFromBackground();
  void OnOverMaxBackground();
  // The file commands' work once the file dialog has answered (full paths).
  void AddImageFile(const std::string& path);
  void LoadMaskFile(const std::string& path);
  void LoadOverFile(const std::string& path);

 protected:
  DECLARE_COMMAND_MAP()
};

extern CLumivaneDoc* g_pDoc;
