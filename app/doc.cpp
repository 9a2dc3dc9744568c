// The document's core: the snapshot folder, the history of steps with
// undo, redo and jumps, and the update handlers of the history, file and
// compose commands.
//
// Every step writes the whole current plane as snapshot file i, and entry i
// of the history list names it. The rules that keep the two in step:
// - files 0 .. lastSnapshot exist and the list has lastSnapshot + 1
//   entries;
// - entry currentSnapshot is selected and the image shows that snapshot
//   (in compose mode: the composition, until it is confirmed or cancelled);
// - undo, redo and jumps move only currentSnapshot, and only once the
//   snapshot they show has been read;
// - a step drops the redo steps first and counts only once its snapshot
//   is written.
#include "app/doc.h"

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <memory>

#include "app/busyscope.h"
#include "app/compose.h"
#include "app/familycommands.h"
#include "app/mainframe.h"
#include "app/view.h"
#include "platform/core/file.h"
#include "platform/core/uihooks.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "res/resource.h"
#include "res/strings.h"

CLumivaneDoc* g_pDoc = nullptr;

namespace {
// The profile entry that holds the newest snapshot index, so that a start
// after an abnormal end can remove what the last run left.
constexpr const char* kCounterSection = "counter";
constexpr const char* kCounterEntry = "temp_file";

// Deletes a snapshot file when it exists; a failure is not reported (start
// and end of the program, where nobody could act on it).
void DeleteQuietly(const std::string& path) {
  try {
    CPmImage::DeleteFileIfExists(path.c_str());
  } catch (const CFileException&) {
  }
}

// No part of an unwritten snapshot stays behind.
void RemoveQuietly(const std::string& path) {
  try {
    CFile::Remove(path);
  } catch (const CFileException&) {
  }
}

CLumivaneView* View() { return g_pView; }
}  // namespace

BEGIN_COMMAND_MAP(CLumivaneDoc, CCmdTarget)
  ON_COMMAND(ID_EDIT_UNDO_STEP, &CLumivaneDoc::OnEditUndoStep)
  ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO_STEP, &CLumivaneDoc::OnUpdateEditUndoStep)
  ON_COMMAND(ID_EDIT_REDO_STEP, &CLumivaneDoc::OnEditRedoStep)
  ON_UPDATE_COMMAND_UI(ID_EDIT_REDO_STEP, &CLumivaneDoc::OnUpdateEditRedoStep)
  ON_COMMAND(ID_FILE_OPEN_IMAGE, &CLumivaneDoc::OnFileOpenImage)
  ON_UPDATE_COMMAND_UI(ID_FILE_OPEN_IMAGE, &CLumivaneDoc::OnUpdateFileOpenImage)
  ON_COMMAND(ID_FILE_SAVE_IMAGE_AS, &CLumivaneDoc::OnFileSaveImageAs)
  ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_IMAGE_AS, &CLumivaneDoc::OnUpdateFileSaveImageAs)
  ON_COMMAND(ID_COMPOSE_MODE, &CLumivaneDoc::OnComposeMode)
  ON_UPDATE_COMMAND_UI(ID_COMPOSE_MODE, &CLumivaneDoc::OnUpdateComposeMode)
  ON_COMMAND(ID_COMPOSE_INVERT_MASK, &CLumivaneDoc::OnComposeInvertMask)
  ON_UPDATE_COMMAND_UI(ID_COMPOSE_INVERT_MASK, &CLumivaneDoc::OnUpdateComposeOnly)
  ON_COMMAND(ID_COMPOSE_RESET, &CLumivaneDoc::OnComposeReset)
  ON_UPDATE_COMMAND_UI(ID_COMPOSE_RESET, &CLumivaneDoc::OnUpdateComposeOnly)
  ON_COMMAND(ID_FILE_OPEN_MASK, &CLumivaneDoc::OnFileOpenMask)
  ON_UPDATE_COMMAND_UI(ID_FILE_OPEN_MASK, &CLumivaneDoc::OnUpdateComposeOnly)
  ON_COMMAND(ID_FILE_SAVE_MASK, &CLumivaneDoc::OnFileSaveMask)
  ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_MASK, &CLumivaneDoc::OnUpdateComposeOnly)
  ON_UPDATE_COMMAND_UI_SET(kFilterCommandIds, &CLumivaneDoc::OnUpdateFilterCommand)
END_COMMAND_MAP()

bool CLumivaneDoc::OnCmdMsg(int id, CmdMsg msg, CCmdUI* ui) {
  for (const auto& family : families_)
    if (family->OnCmdMsg(id, msg, ui)) return true;
  return CCmdTarget::OnCmdMsg(id, msg, ui);
}

// ---- construction and the snapshot folder ----------------------------------------

CLumivaneDoc::CLumivaneDoc() : fillDlg(MakeFillDlg()), families_(MakeFamilyCommands(*this)) {
  InitTempFolder();
  g_pDoc = this;
  // Snapshots an earlier run left behind when it did not end normally.
  const int newest = AppProfile().GetProfileInt(kCounterSection, kCounterEntry, 0);
  for (int i = 0; i <= newest; ++i) DeleteQuietly(GetSnapshotPath(i));
  QDir().mkpath(QString::fromStdString(tempFolder));  // usually there already
}

CLumivaneDoc::~CLumivaneDoc() {
  // Closing the program in compose mode ends the mode without a step.
  delete composeBar;
  composeBar = nullptr;
  for (int i = 0; i <= lastSnapshot; ++i) DeleteQuietly(GetSnapshotPath(i));
  // Removed only when empty: whatever else is in it stays.
  QDir().rmdir(QString::fromStdString(tempFolder));
  image.reset();
  if (g_pDoc == this) g_pDoc = nullptr;
}

BOOL CLumivaneDoc::OnNewDocument() {
  g_pDoc = this;
  return TRUE;
}

// The program's own folder in the user's cache folder: never the working
// folder, which may be anybody's.
void CLumivaneDoc::InitTempFolder() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  tempFolder = QDir(cache).filePath(QString::fromUtf8(LoadResString(IDS_APP_TITLE)) + QStringLiteral("/temp"))
                   .toStdString();
}

std::string CLumivaneDoc::GetSnapshotPath(int index) const {
  return tempFolder + "/" + LoadResString(IDS_TEMP_FILE_PREFIX) + std::to_string(index) + ".tmp";
}

// ---- the history -----------------------------------------------------------------

// A file that does not exist or cannot be opened is passed over; its entry
// goes all the same.
void CLumivaneDoc::DropRedoSteps() {
  while (lastSnapshot > currentSnapshot) {
    CPmImage::DeleteFileIfExists(GetSnapshotPath(lastSnapshot).c_str());
    if (g_pMainFrame) g_pMainFrame->DeleteHistoryItem(lastSnapshot);
    --lastSnapshot;
  }
}

void CLumivaneDoc::RecordStep(const std::string& text, CPmImage* source) {
  const int next = lastSnapshot + 1;
  // Stored first: should the program end while the file is written, the
  // next start removes it.
  AppProfile().WriteProfileInt(kCounterSection, kCounterEntry, next);
  const std::string path = GetSnapshotPath(next);
  // The folder may have gone while the program runs (removed from outside):
  // made again, so that one lost folder does not fail every later step.
  QDir().mkpath(QString::fromStdString(tempFolder));
  try {
    source->WriteSnapshot(path.c_str());
  } catch (const CFileException& error) {
    RemoveQuietly(path);
    // A file that could not be created because its folder is missing or is
    // no folder: a write that failed, not a file that was not found.
    if (error.m_lOsError == ENOENT || error.m_lOsError == ENOTDIR)
      throw CFileException(CFileException::cannotWrite, error.m_strFileName, error.m_lOsError);
    throw;
  } catch (...) {
    RemoveQuietly(path);
    throw;
  }
  lastSnapshot = currentSnapshot = next;
  if (g_pMainFrame) {
    g_pMainFrame->InsertHistoryItem(text, currentSnapshot);
    g_pMainFrame->SelectHistoryItem(currentSnapshot);
  }
}

bool CLumivaneDoc::ReadSnapshotIntoImage(int index) {
  const std::string path = GetSnapshotPath(index);
  if (image) return RunCommandWork([&] { image->ReadSnapshot(path.c_str()); });
  // No image (nothing opened yet, or the last one was given up): the step
  // comes back as a new one.
  auto restored = std::make_unique<CPmImage>();
  if (!RunCommandWork([&] { restored->ReadSnapshot(path.c_str()); })) return false;
  restored->bytesPerPixel = 3;
  image = std::move(restored);
  return true;
}

void CLumivaneDoc::JumpToSnapshot(int index) {
  if (composeMode) {
    // The list returns to the shown step; nothing else happens.
    if (g_pMainFrame) g_pMainFrame->SelectHistoryItem(currentSnapshot);
    return;
  }
  if (index < 0 || index > lastSnapshot) return;
  if (!ReadSnapshotIntoImage(index)) {
    if (g_pMainFrame) g_pMainFrame->SelectHistoryItem(currentSnapshot);
    return;
  }
  currentSnapshot = index;  // the list keeps the selection the user made
  RefitView();
}

void CLumivaneDoc::OnEditUndoStep() {
  if (currentSnapshot <= 0) {
    AfxMessageBox(IDS_AT_OLDEST_STEP);
    return;
  }
  if (!ReadSnapshotIntoImage(currentSnapshot - 1)) return;
  --currentSnapshot;
  if (g_pMainFrame) g_pMainFrame->SelectHistoryItem(currentSnapshot);
  RefitView();
}

void CLumivaneDoc::OnEditRedoStep() {
  if (currentSnapshot >= lastSnapshot) {
    AfxMessageBox(IDS_AT_NEWEST_STEP);
    return;
  }
  if (!ReadSnapshotIntoImage(currentSnapshot + 1)) return;
  ++currentSnapshot;
  if (g_pMainFrame) g_pMainFrame->SelectHistoryItem(currentSnapshot);
  RefitView();
}

// ---- the view after a step ---------------------------------------------------------

void CLumivaneDoc::RefitView() {
  CLumivaneView* view = View();
  if (!view) return;
  view->UpdateZoom();
  view->UpdateScrollSizes();
  view->displayMode = kShowImage;
  view->Invalidate();
}

void CLumivaneDoc::RedrawImageRect() {
  CLumivaneView* view = View();
  if (!view) return;
  view->displayMode = kShowImage;
  view->InvalidateRect(view->GetImageRect());
}

void CLumivaneDoc::RedrawView() {
  CLumivaneView* view = View();
  if (!view) return;
  view->displayMode = kShowImage;
  view->Invalidate();
}

// ---- update handlers -------------------------------------------------------------

void CLumivaneDoc::OnUpdateEditUndoStep(CCmdUI* ui) { ui->Enable(currentSnapshot > 0 && image && !composeMode); }

void CLumivaneDoc::OnUpdateEditRedoStep(CCmdUI* ui) {
  ui->Enable(currentSnapshot < lastSnapshot && image && !composeMode);
}

void CLumivaneDoc::OnUpdateFileOpenImage(CCmdUI* ui) { ui->Enable(!composeMode); }

void CLumivaneDoc::OnUpdateFileSaveImageAs(CCmdUI* ui) { ui->Enable(image && !composeMode); }

void CLumivaneDoc::OnUpdateComposeMode(CCmdUI* ui) { ui->Enable(image && !composeMode); }

void CLumivaneDoc::OnUpdateComposeOnly(CCmdUI* ui) { ui->Enable(composeMode != FALSE); }
