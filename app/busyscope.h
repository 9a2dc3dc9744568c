// Marks a command as running for as long as the scope lasts: the wait
// cursor shows and the main window takes no input. Leaving the scope, by
// any way (return, exception), undoes both in reverse order.
#pragma once

#include "app/mainframe.h"

class CBusyScope {
 public:
  CBusyScope() : frame_(g_pMainFrame) {
    if (!frame_) return;
    frame_->BeginWaitCursor();
    frame_->EnableMainWindow(false);
  }
  ~CBusyScope() {
    if (!frame_) return;
    frame_->EnableMainWindow(true);
    frame_->EndWaitCursor();
  }
  CBusyScope(const CBusyScope&) = delete;
  CBusyScope& operator=(const CBusyScope&) = delete;

 private:
  CMainFrame* frame_;
};
