// The row runner: every row computed once, the steps on the calling thread
// in row order after their rows, exceptions brought back to the caller, and
// runs started from a step or a band done on one thread. Built alone, so
// that ThreadSanitizer can watch it (scripts/test.sh).
#include "platform/core/rowrunner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

class RowThreadsTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { SetRowThreads(GetParam()); }
  void TearDown() override { SetRowThreads(0); }
};

// What a run did to each row: how often it was computed and on which
// thread, and whether its step came after its work.
struct Log {
  explicit Log(int rows) : computed(std::size_t(rows)), onCaller(std::size_t(rows)) {}
  std::vector<std::atomic<int>> computed;
  std::vector<std::atomic<bool>> onCaller;
  std::vector<int> steps;
  std::vector<bool> stepAfterRow;
  std::vector<bool> stepOnCaller;
};

void RunLogged(Log& log, int begin, int end, int minBand = 1) {
  const std::thread::id caller = std::this_thread::get_id();
  RunRows(
      begin, end,
      [&](int first, int last, const RowHook& beforeRow) {
        EXPECT_LE(begin, first);
        EXPECT_LT(first, last);
        EXPECT_LE(last, end);
        for (int r = first; r < last; ++r) {
          beforeRow(r);
          log.onCaller[std::size_t(r)] = std::this_thread::get_id() == caller;
          ++log.computed[std::size_t(r)];
        }
      },
      [&](int r) {
        log.steps.push_back(r);
        log.stepAfterRow.push_back(log.computed[std::size_t(r)] == 1);
        log.stepOnCaller.push_back(std::this_thread::get_id() == caller);
      },
      minBand);
}

TEST_P(RowThreadsTest, EveryRowOnceAndOneStepPerRowInOrderOnTheCallingThread) {
  for (const auto& [begin, end, minBand] : {std::tuple{0, 0, 1}, {0, 1, 1}, {3, 4, 1}, {0, 7, 1}, {2, 101, 1},
                                            {0, 1000, 1}, {0, 1000, 11}, {5, 37, 100}}) {
    SCOPED_TRACE(std::to_string(begin) + ".." + std::to_string(end) + " bands of " + std::to_string(minBand));
    Log log(end);
    RunLogged(log, begin, end, minBand);
    std::vector<int> expected;
    for (int r = 0; r < end; ++r) {
      EXPECT_EQ(log.computed[std::size_t(r)], r >= begin ? 1 : 0) << "row " << r;
      if (r >= begin) expected.push_back(r);
    }
    EXPECT_EQ(log.steps, expected);
    EXPECT_EQ(log.stepOnCaller, std::vector<bool>(expected.size(), true));
    // With one thread the step comes before its row, as in a plain loop;
    // with more, after it.
    EXPECT_EQ(log.stepAfterRow, std::vector<bool>(expected.size(), GetParam() > 1 && end - begin > minBand &&
                                                                      end - begin > 1));
  }
}

TEST_P(RowThreadsTest, RowsRunOnTheCallingThreadOnlyWithOneThread) {
  Log log(1000);
  RunLogged(log, 0, 1000);
  for (int r = 0; r < 1000; ++r) EXPECT_EQ(log.onCaller[std::size_t(r)], GetParam() == 1) << "row " << r;
}

TEST_P(RowThreadsTest, ABandsExceptionReachesTheCallerAndTheRunnerStaysUsable) {
  for (const int failing : {0, 17, 999}) {
    std::atomic<int> computed{0};
    EXPECT_THROW(RunRows(0, 1000,
                         [&](int first, int last, const RowHook& beforeRow) {
                           for (int r = first; r < last; ++r) {
                             beforeRow(r);
                             if (r == failing) throw std::runtime_error("row");
                             ++computed;
                           }
                         },
                         [](int) {}),
                 std::runtime_error);
    EXPECT_LT(computed, 1000);
    Log log(50);
    RunLogged(log, 0, 50);
    EXPECT_EQ(log.steps.size(), 50u);
  }
}

TEST_P(RowThreadsTest, AStepsExceptionReachesTheCallerAfterTheBandsStop) {
  auto target = std::make_unique<std::vector<int>>(1000, 0);
  EXPECT_THROW(RunRows(
                   0, 1000,
                   [&](int first, int last, const RowHook& beforeRow) {
                     for (int r = first; r < last; ++r) {
                       beforeRow(r);
                       (*target)[std::size_t(r)] = 1;
                     }
                   },
                   [](int r) {
                     if (r == 500) throw std::runtime_error("step");
                   }),
               std::runtime_error);
  // No band is still writing once the exception has arrived.
  target.reset();
  Log log(10);
  RunLogged(log, 0, 10);
  EXPECT_EQ(log.steps.size(), 10u);
}

// A step's message pump may start another operation's rows, and a band may
// use the runner itself: both are computed on their own thread.
TEST_P(RowThreadsTest, RunsStartedInsideARunStillComputeEveryRow) {
  std::atomic<int> inner{0};
  std::vector<int> fromStep;
  RunRows(
      0, 64,
      [&](int first, int last, const RowHook& beforeRow) {
        for (int r = first; r < last; ++r) {
          beforeRow(r);
          RunRows(0, 8, [&](int f, int l, const RowHook&) { inner += l - f; });
        }
      },
      [&](int r) {
        if (r % 16 == 0)
          RunRows(
              0, 4,
              [](int f, int l, const RowHook& before) {
                for (int s = f; s < l; ++s) before(s);
              },
              [&](int s) { fromStep.push_back(s); });
      });
  EXPECT_EQ(inner, 64 * 8);
  EXPECT_EQ(fromStep, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}));
}

// A random loop's rows: every row draws the numbers the serial loop draws
// for it (including rows whose count is 0), from wherever the process-wide
// generator stood, and the generator ends where the serial loop leaves it.
TEST_P(RowThreadsTest, RandomRowsDrawTheSerialLoopsNumbers) {
  for (const int draws : {0, 1, 3}) {
    const int rows = 37, begin = 5;
    pm::srand(99);
    pm::rand();
    const unsigned start = pm::RandState();
    std::vector<std::vector<int>> serial(std::size_t(rows + begin));
    for (int r = begin; r < begin + rows; ++r)
      for (int i = 0; i < draws; ++i) serial[std::size_t(r)].push_back(pm::rand());
    const int after = pm::rand();

    pm::srand(start);
    std::vector<std::vector<int>> banded(std::size_t(rows + begin));
    std::vector<int> steps;
    RunRandomRows(
        begin, begin + rows, std::uint64_t(draws),
        [&](int first, int last, const RowHook& beforeRow, pm::RandSequence& random) {
          for (int r = first; r < last; ++r) {
            beforeRow(r);
            for (int i = 0; i < draws; ++i) banded[std::size_t(r)].push_back(random.Next());
          }
        },
        [&](int r) { steps.push_back(r); });
    EXPECT_EQ(banded, serial) << draws;
    EXPECT_EQ(pm::rand(), after) << draws;
    EXPECT_EQ(steps.size(), std::size_t(rows));
  }
}

INSTANTIATE_TEST_SUITE_P(Threads, RowThreadsTest, ::testing::Values(1, 2, 8),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(RowThreads, ZeroSelectsTheHardwaresConcurrency) {
  SetRowThreads(3);
  EXPECT_EQ(RowThreads(), 3);
  SetRowThreads(0);
  EXPECT_EQ(RowThreads(), std::max(1, int(std::thread::hardware_concurrency())));
}

// Not under the sanitizers: their runtimes' own locks, held by a thread at
// the moment of the fork, can stop a child from starting threads at all.
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
// A process forked after the pool has started (a saver run in a child with
// lower limits, say) has none of the pool's threads: its runs must still
// compute every row instead of waiting for workers that do not exist, and
// it must end cleanly however it ends, its static destructors included
// (exit, or a return from main), whether it ran rows or not.
TEST(RowThreads, AForkedChildRunsOnThreadsOfItsOwnAndEndsCleanly) {
  struct Case {
    const char* name;
    bool runsRows;
    bool quickExit;  // _exit, which skips the static destructors
  };
  const Case cases[] = {
      {"runs rows, _exit", true, true},
      {"runs rows, exit", true, false},
      {"runs nothing, exit", false, false},
  };
  SetRowThreads(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> before(64);
    RunRows(0, 64, [&](int first, int last, const RowHook&) {
      for (int r = first; r < last; ++r) before[std::size_t(r)] = r;
    });
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(20);  // a child that waits for the parent's workers dies here
      int code = 0;
      if (c.runsRows) {
        std::vector<std::atomic<int>> rows(64);
        RunRows(0, 64, [&](int first, int last, const RowHook&) {
          for (int r = first; r < last; ++r) ++rows[std::size_t(r)];
        });
        for (const auto& row : rows)
          if (row != 1) code = 1;
      }
      if (c.quickExit) ::_exit(code);
      std::exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  SetRowThreads(0);
}
#endif

}  // namespace
