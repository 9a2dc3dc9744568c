// A filter command's method computes its rows on the row runner's threads
// when the command template runs it with the main frame's row steps (the
// progress bar and the message pump on the main thread), as it does alone.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "app/filtercommand.h"
#include "engine/pixelmap.h"
#include "platform/core/rowrunner.h"
#include "tests/app/doc_fixture.h"

namespace {

class CommandThreadsTest : public DocTest {
 protected:
  void TearDown() override {
    SetRowThreads(0);
    DocTest::TearDown();
  }
};

// Each band's first pixel waits until `threads` threads have come in (or a
// few seconds have passed, so that a run on fewer threads ends and fails
// rather than hangs): the threads that took part computed rows at once.
TEST_F(CommandThreadsTest, TheMethodOfACommandRunsOnEveryThreadOfTheRunner) {
  constexpr int kThreads = 4;
  OpenPicture(40, 96, 3);  // rows of 120 bytes: no padding
  const std::vector<BYTE> before = CurrentPlane(*doc->image);
  SetRowThreads(kThreads);
  std::mutex mutex;
  std::condition_variable joined;
  std::set<std::thread::id> seen;
  const std::thread::id mainThread = std::this_thread::get_id();
  auto meet = [&] {
    std::unique_lock lock(mutex);
    if (!seen.insert(std::this_thread::get_id()).second) return;
    joined.notify_all();
    joined.wait_for(lock, std::chrono::seconds(5), [&] { return int(seen.size()) >= kThreads; });
  };
  doc->RunNoDialogCommand({"反転", HeightTimes(2)}, [&] {
    CPmImage& image = *doc->image;
    MapPixels(image.View(image.basePixels), image.EnsurePlane(image.pixels),
              [&](const BYTE* in, BYTE* out) {
                meet();
                for (int c = 0; c < 3; ++c) out[c] = BYTE(255 - in[c]);
              },
              RowSteps::kEach);
  });

  EXPECT_EQ(int(seen.size()), kThreads);
  EXPECT_EQ(seen.count(mainThread), 0u);  // the main thread makes the row steps
  const std::vector<BYTE> after = CurrentPlane(*doc->image);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < after.size(); ++k) ASSERT_EQ(after[k], BYTE(255 - before[k])) << k;
  EXPECT_EQ(History().back(), "反転");
  EXPECT_TRUE(FrameIsIdle());
}

}  // namespace
