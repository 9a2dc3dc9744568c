// What the command tests of the families share: an opened picture, sending
// a command whose dialog a script answers while the frame's progress calls
// are recorded, and the picture an image method makes of the current one.
#pragma once

#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "tests/app/doc_fixture.h"
#include "tests/support/recording_frame.h"
#include "tests/ui/dialog_driver.h"

class CommandTest : public DocTest {
 protected:
  // Runs send(); a dialog it shows is answered by script (none: no dialog).
  void Record(const std::function<void()>& send, const std::function<void(CDialog&)>& script) {
    {
      RecordingFrame recording;
      if (script)
        RunWithModal([&] {
          send();
          return 0;
        }, script);
      else
        send();
      rangeUpper = recording.rangeUpper;
      status = recording.status;
      rowSteps = recording.RowSteps();
    }
    SetProgressFrame(frame);
  }

  // The picture after an image method, run as the template runs it (away
  // from the frame, whose window its row steps would disable): base and
  // current planes both hold the current picture.
  std::vector<BYTE> AfterMethod(const std::function<void(CPmImage&)>& method) const {
    SetProgressFrame(nullptr);
    CPmImage copy;
    copy.width = doc->image->width;
    copy.height = doc->image->height;
    copy.bytesPerPixel = 3;
    const std::vector<BYTE> picture = CurrentPlane(*doc->image);
    copy.pixels = new BYTE[picture.size()]();
    std::copy(picture.begin(), picture.end(), copy.pixels);
    copy.Backup();
    method(copy);
    SetProgressFrame(frame);
    return CurrentPlane(copy);
  }

  // Ends each command's dialog in each of the given ways but OK (IDCANCEL by
  // its button, any other result by ending the dialog with it): the picture,
  // the history and the snapshots stay as they were, the window usable.
  void ExpectOnlyOkRuns(std::span<const int> ids, std::initializer_list<int> ends) {
    const std::vector<BYTE> picture = CurrentPlane(*doc->image);
    const std::vector<std::string> history = History();
    const int lastSnapshot = doc->lastSnapshot;
    for (int id : ids)
      for (int end : ends) {
        SCOPED_TRACE(std::to_string(id) + " ended with " + std::to_string(end));
        Record([&] { frame->SendCommand(id); },
               [end](CDialog& d) {
                 if (end == IDCANCEL)
                   QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
                 else
                   d.done(end);
               });
        EXPECT_EQ(History(), history);
        EXPECT_EQ(CurrentPlane(*doc->image), picture);
        EXPECT_EQ(doc->lastSnapshot, lastSnapshot);
        EXPECT_TRUE(FrameIsIdle());
      }
  }

  int rangeUpper = 0;
  std::string status;
  int rowSteps = 0;
};
