// A command's wait cursor never hides a window it opens: while a modal
// dialog or message box runs, the arrow shows; afterwards the wait cursor
// is back. Nothing changes when no wait cursor is on.
#pragma once

#include <QApplication>

class ModalArrowCursor {
 public:
  ModalArrowCursor() : active_(QApplication::overrideCursor() != nullptr) {
    if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ModalArrowCursor() {
    if (active_) QApplication::restoreOverrideCursor();
  }
  ModalArrowCursor(const ModalArrowCursor&) = delete;
  ModalArrowCursor& operator=(const ModalArrowCursor&) = delete;

 private:
  bool active_;
};
