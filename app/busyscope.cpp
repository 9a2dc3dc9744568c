/*
 * Keeps the main window disabled and the wait cursor on while busy scopes nest, counting them in
 * one shared depth. It also runs command work so that any exception it throws becomes a message
 * for the user, shown after the window is usable again.
 */
#include "app/busyscope.h"

#include <filesystem>
#include <utility>

#include "platform/core/fileerror.h"
#include "platform/core/progress.h"
#include "platform/core/uihooks.h"
#include "res/resource.h"
#include "res/strings.h"

// The number of scopes open across the program. Only the step back to 0 re-enables the window,
// unless the outermost scope already did so early.
int CBusyScope::depth_ = 0;

CBusyScope::CBusyScope() {
  ++depth_;
  if (IProgressFrame* frame = GetProgressFrame()) {
    frame->BeginWaitCursor();
    frame->EnableMainWindow(false);
  }
}

CBusyScope::~CBusyScope() {
  --depth_;
  if (IProgressFrame* frame = GetProgressFrame()) {
    if (depth_ == 0 && !enabledEarly_) frame->EnableMainWindow(true);
    frame->EndWaitCursor();
  }
}

void CBusyScope::EnableMainWindowNow() {
  // Only the outermost scope acts, and only once; its destructor then skips re-enabling.
  if (depth_ != 1 || enabledEarly_) return;
  enabledEarly_ = true;
  if (IProgressFrame* frame = GetProgressFrame()) frame->EnableMainWindow(true);
}

bool CCommandFailure::Run(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const CFileException& error) {
    messages_.push_back(FileErrorMessage(error));
  } catch (const std::filesystem::filesystem_error& error) {
    messages_.push_back(FileErrorMessage(CFileException(CFileException::generic, error.path1().string())));
  } catch (...) {
    // A failed allocation, and whatever else the library throws (a length
    // beyond its limits and the like): the user reads the memory text, never
    // the exception's own English.
    messages_.push_back(LoadResString(IDS_OUT_OF_MEMORY));
  }
  return false;
}

void CCommandFailure::Report() {
  for (const std::string& message : std::exchange(messages_, {})) AfxMessageBox(message, MB_ICONEXCLAMATION);
}

bool RunCommandWork(const std::function<void()>& work) {
  CCommandFailure failure;
  if (failure.Run(work)) return true;
  // Inside a busy scope the window stays disabled, and the outermost scope's destructor enables
  // it.
  if (IProgressFrame* frame = GetProgressFrame(); frame && !CBusyScope::IsActive()) frame->EnableMainWindow(true);
  failure.Report();
  return false;
}
