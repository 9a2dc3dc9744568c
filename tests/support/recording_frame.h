// A progress frame that records every call, for asserting the exact
// progress steps an image operation makes.
#pragma once

#include <string>
#include <vector>

#include "platform/core/progress.h"

class RecordingFrame : public IProgressFrame {
 public:
  RecordingFrame() { SetProgressFrame(this); }
  ~RecordingFrame() override { SetProgressFrame(nullptr); }

  int GetProgressPos() override { return pos; }
  void SetProgressPos(int p) override {
    pos = p;
    ++setPosCalls;
  }
  void SetProgressRange(int lower, int upper) override {
    rangeLower = lower;
    rangeUpper = upper;
    log.push_back("range " + std::to_string(lower) + " " + std::to_string(upper));
  }
  void ShowProgress() override {
    visible = true;
    log.push_back("show");
  }
  void HideProgress() override { visible = false; }
  bool IsProgressVisible() override { return visible; }
  void SetStatusText(const std::string& text) override {
    status = text;
    log.push_back("status " + text);
  }
  void PumpMessages() override { ++pumps; }
  void EnableMainWindow(bool enable) override {
    if (!enable) ++disables;
  }
  void BeginWaitCursor() override { ++waitDepth; }
  void EndWaitCursor() override { --waitDepth; }

  // Row steps made: each one pumps the queue exactly once.
  int RowSteps() const { return pumps; }

  int pos = 0;
  int setPosCalls = 0;
  int rangeLower = 0;
  int rangeUpper = 0;
  bool visible = false;
  std::string status;
  int pumps = 0;
  int disables = 0;
  int waitDepth = 0;
  std::vector<std::string> log;  // show, range and status calls in order
};
