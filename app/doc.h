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
class CDialog;
struct FilterStep;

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

  // ---- the filter and edit commands ----------------------------------------
  // Each family adds its handlers here, in a section of its own, and their
  // entries to the command map (doc.cpp).

  // Mosaic (filters/mosaic/mosaiccommands.cpp)
  void OnFilterMosaicCircle();

  // Colour filters: single hue, stripes and densities
  // (filters/tone/colorfiltercommands.cpp)
  void OnFilterColorSingleHue();
  void OnFilterColorStripeHorizontal();
  void OnFilterColorStripeVertical();
  void OnFilterColorHighDensity();
  void OnFilterColorMediumDensity();
  void OnFilterColorLowDensity();

  // Flips, turns and half mirrors (filters/tone/geometrycommands.cpp)
  void OnEditFlipHorizontal();
  void OnEditFlipVertical();
  void OnEditFlipBoth();
  void OnEditRotate90CW();
  void OnEditRotate90CCW();
  void OnEditRotate180();
  void OnEditHalfFlipHorizontal();
  void OnEditHalfFlipVertical();
  void OnEditHalfFlipBoth();

  // Print looks and the two-colour filter (filters/tone/printcommands.cpp)
  void OnFilterPrintMonoOrdered();
  void OnFilterPrintColorOrdered();
  void OnFilterPrintMonoDiffusion();
  void OnFilterPrintColorDiffusion();
  void OnFilterPrintColorThreeLevel();
  void OnFilterPrintMonoThreeLevel();
  void OnFilterPrintSingleOrdered();
  void OnFilterPrintSingleDiffusion();
  void OnFilterPrintSingleThreeLevel();
  void OnFilterColorTwoColors();
  void OnFilterPrintTwoColorOrdered();
  void OnFilterPrintTwoColorDiffusion();
  void OnFilterPrintTwoColorThreeLevel();

  // Resize, fine shrink and the tilings (filters/tone/sizecommands.cpp)
  void OnEditResize();
  void OnEditFineShrink();
  void OnEditReducedImageWoven();
  void OnEditReducedImageTranslucent();
  void OnEditReducedImageKaleidoscope();

  // ---- tone family: colour and tone commands, the fill, and the hidden
  // ---- plane and mask commands
  // Kept for the document's life: the size it exchanges persists between
  // showings.
  CFillDlg fillDlg;

  // The colour menu and the fill (filters/tone/tonecommands.cpp).
  void OnColorBrightness();
  void OnColorContrast();
  void OnColorHueSaturation();
  void OnColorBalance();
  void OnColorHistogram();
  void OnColorGamma();
  void OnColorTwoTone();
  void OnColorGrayscale();
  void OnColorPosterize();
  void OnColorInvert();
  void OnEditFill();
  // The commands that no menu, button or key sends (app/planecommands.cpp).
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

 private:
  // The template's steps from the busy state on: prompt (when given) in the
  // busy state first, ending the command when it returns false; then the
  // steps around work.
  void RunCommandTemplate(const FilterStep& step, const std::function<bool()>& prompt,
                          const std::function<void()>& work);
};

extern CLumivaneDoc* g_pDoc;
