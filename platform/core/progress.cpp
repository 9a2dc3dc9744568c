#include "platform/core/progress.h"

namespace {
IProgressFrame* g_frame = nullptr;
}

void SetProgressFrame(IProgressFrame* frame) { g_frame = frame; }
IProgressFrame* GetProgressFrame() { return g_frame; }

void RowStep() { RowStep(1); }

void RowStep(int advance) {
  IProgressFrame* f = g_frame;
  if (!f) return;
  f->SetProgressPos(f->GetProgressPos() + advance);
  f->PumpMessages();
  f->EnableMainWindow(false);
  f->BeginWaitCursor();
  if (!f->IsProgressVisible()) f->ShowProgress();
  // The command holds its own wait cursor for its whole run, so ending this
  // one before the row's work changes nothing that can be seen.
  f->EndWaitCursor();
}

void ProgressTick() {
  if (IProgressFrame* f = g_frame) f->SetProgressPos(f->GetProgressPos() + 1);
}

void ProgressShow() {
  if (g_frame) g_frame->ShowProgress();
}
void ProgressSetRange(int lower, int upper) {
  if (g_frame) g_frame->SetProgressRange(lower, upper);
}
void ProgressSetStatus(const std::string& text) {
  if (g_frame) g_frame->SetStatusText(text);
}
