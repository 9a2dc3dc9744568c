#include "app/busyscope.h"

#include <exception>
#include <new>

#include "platform/core/fileerror.h"
#include "platform/core/progress.h"
#include "platform/core/uihooks.h"
#include "res/resource.h"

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
    if (depth_ == 0) frame->EnableMainWindow(true);
    frame->EndWaitCursor();
  }
}

bool RunCommandWork(const std::function<void()>& work) {
  auto recover = [] {
    if (IProgressFrame* frame = GetProgressFrame(); frame && !CBusyScope::IsActive()) frame->EnableMainWindow(true);
  };
  try {
    work();
    return true;
  } catch (const CFileException& error) {
    recover();
    ReportFileError(error);
  } catch (const std::bad_alloc&) {
    recover();
    AfxMessageBox(IDS_OUT_OF_MEMORY, MB_ICONEXCLAMATION);
  } catch (const std::exception& error) {
    recover();
    AfxMessageBox(error.what(), MB_ICONEXCLAMATION);
  }
  return false;
}
