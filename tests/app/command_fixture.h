// What the command tests of the families share: an opened picture, sending
// a command whose dialog a script answers while the frame's progress calls
// are recorded, and the picture an image method makes of the current one.
#pragma once

#include <algorithm>
#include <functional>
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

  int rangeUpper = 0;
  std::string status;
  int rowSteps = 0;
};
