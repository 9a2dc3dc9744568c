// What the application tests share: a main frame over a document, built on a
// fresh profile, and small images to show in it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/doc.h"
#include "app/mainframe.h"
#include "app/view.h"
#include "tests/support/temp_dir.h"

// Handles events until done() holds or timeoutMs have passed; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// A new image of width x height whose current plane shows colour(x, y) at
// column x, row y counted from the top.
CPmImage* MakeImage(int width, int height, const std::function<COLORREF(int x, int y)>& colour);

class FrameTest : public ::testing::Test {
 protected:
  // A fresh profile; the frame is built by Build, so a test can write the
  // profile first.
  void SetUp() override;
  void TearDown() override;

  void Build();
  void WriteProfile(const std::string& section, const std::string& entry, const std::string& value);
  std::string ReadProfile(const std::string& section, const std::string& entry);
  // Shows the frame at a fixed size and waits until it is on screen.
  void ShowFrame();

  // The update state of a command as the menus and the toolbar see it.
  CCmdUI UpdateState(int id);

  CLumivaneView* View() const { return frame->GetActiveView(); }

  TempDir dir;
  std::unique_ptr<CLumivaneDoc> doc;
  std::unique_ptr<CMainFrame> frame;
};
