// The main frame's progress bar and status line as the image code sees
// them, and the row step that every row-by-row image operation makes.
//
// The main frame implements IProgressFrame and registers itself with
// SetProgressFrame; tests register a recording implementation. With no
// frame registered every call is a no-op, so image code also runs headless
// (benchmarks, tools).
#pragma once

#include <string>

class IProgressFrame {
 public:
  virtual ~IProgressFrame() = default;
  virtual int GetProgressPos() = 0;
  virtual void SetProgressPos(int pos) = 0;
  virtual void SetProgressRange(int lower, int upper) = 0;
  virtual void ShowProgress() = 0;
  virtual void HideProgress() = 0;
  virtual bool IsProgressVisible() = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  // Delivers every queued message straight to its window (no translation,
  // no dispatch of accelerators).
  virtual void PumpMessages() = 0;
  virtual void EnableMainWindow(bool enable) = 0;
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;
};

void SetProgressFrame(IProgressFrame* frame);
IProgressFrame* GetProgressFrame();

// The step made before the work of each row: advance the bar by one,
// deliver queued messages, keep the main window disabled, keep the wait
// cursor, show the bar again when a repaint hid it.
void RowStep();
// The same step for operations that work in bands of rows: the bar
// advances by advance instead of one.
void RowStep(int advance);
// The reduced step of the compose pass: advance the bar by one, nothing else.
void ProgressTick();

// Convenience forwarders used by operations that start their own progress.
void ProgressShow();
void ProgressSetRange(int lower, int upper);
void ProgressSetStatus(const std::string& text);
