#include "app/busyscope.h"

#include "platform/core/progress.h"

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
