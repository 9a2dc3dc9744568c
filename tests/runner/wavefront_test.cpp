// The wavefront runner: a pass that reads what it writes gives the bytes of
// the plain row-by-row loop with any number of threads, block width and
// reach; the steps come on the calling thread in row order; exceptions
// reach the caller. Built into the runner's own test, so that
// ThreadSanitizer watches the row counters too (scripts/test.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/core/rowrunner.h"

namespace {

class WavefrontTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { SetRowThreads(GetParam()); }
  void TearDown() override { SetRowThreads(0); }
};

// A grid rewritten in place, row by row from the top, each cell left to
// right: a cell becomes a mix, in a fixed order, of the cells of `rowReach`
// rows above and below and `reach` columns either side as they are at that
// moment (rewritten above and to the left, old below and to the right).
// Any cell read too early or too late changes the result.
struct Grid {
  int width, height, rowReach, reach;
  std::vector<std::uint32_t> cells;

  Grid(int w, int h, int rows, int columns) : width(w), height(h), rowReach(rows), reach(columns) {
    cells.resize(std::size_t(w) * std::size_t(h));
    std::uint32_t v = 12345;
    for (std::uint32_t& c : cells) c = v = v * 1103515245u + 12345u;
  }
  void Rewrite(int r, int x) {
    std::uint32_t mix = 17;
    for (int i = std::max(r - rowReach, 0); i <= std::min(r + rowReach, height - 1); ++i)
      for (int j = std::max(x - reach, 0); j <= std::min(x + reach, width - 1); ++j)
        mix = mix * 31u + cells[std::size_t(i) * std::size_t(width) + std::size_t(j)];
    cells[std::size_t(r) * std::size_t(width) + std::size_t(x)] = mix;
  }
};

TEST_P(WavefrontTest, GivesThePlainLoopsCellsAndOneStepPerRowInOrderOnTheCallingThread) {
  // width, height, rows read above and below, columns read either side, block
  for (const auto& [w, h, rowReach, reach, block] :
       {std::tuple{1, 1, 1, 1, 1}, {5, 1, 1, 2, 2}, {1, 40, 3, 0, 1}, {37, 29, 1, 1, 4}, {64, 50, 5, 5, 16},
        {200, 33, 2, 5, 7}, {130, 64, 5, 3, 128}, {300, 40, 1, 0, 1}, {9, 9, 4, 20, 3}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ", reach " + std::to_string(rowReach) + "/" +
                 std::to_string(reach) + ", blocks of " + std::to_string(block));
    Grid expected(w, h, rowReach, reach);
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) expected.Rewrite(r, x);
    Grid grid(w, h, rowReach, reach);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::atomic<int>> columnsDone(static_cast<std::size_t>(h));
    std::vector<int> steps;
    std::vector<int> columnsAtStep;
    bool stepsOnCaller = true;
    std::atomic<bool> blocksInOrder{true};
    RunWavefront(
        0, h, w, reach,
        [&] {
          return [&](int r, int first, int last) {
            if (first != columnsDone[std::size_t(r)] || last <= first || last > w) blocksInOrder = false;
            for (int x = first; x < last; ++x) grid.Rewrite(r, x);
            columnsDone[std::size_t(r)] = last;
          };
        },
        [&](int r) {
          steps.push_back(r);
          columnsAtStep.push_back(columnsDone[std::size_t(r)]);
          stepsOnCaller = stepsOnCaller && std::this_thread::get_id() == caller;
        },
        block);
    EXPECT_TRUE(grid.cells == expected.cells);
    EXPECT_TRUE(blocksInOrder);
    std::vector<int> rows(static_cast<std::size_t>(h));
    for (int r = 0; r < h; ++r) rows[std::size_t(r)] = r;
    EXPECT_EQ(steps, rows);
    EXPECT_TRUE(stepsOnCaller);
    // With one thread the step comes before its row, as in a plain loop;
    // with more, once the row is done.
    const bool after = GetParam() > 1 && h > 1;
    EXPECT_EQ(columnsAtStep, std::vector<int>(std::size_t(h), after ? w : 0));
  }
}

// Several passes over the grid, each rewriting it in place after the one
// before; a pass's last block also stirs the whole last row with the row
// `lead` above it (work that needs the whole pass, reading no row the next
// pass may have begun). With the rows read rowReach above and below, a
// pass may follow `lead` >= rowReach rows behind the one before.
TEST_P(WavefrontTest, PassesFollowEachOtherWithThePlainLoopsCellsAndSteps) {
  // width, height, rows read above and below, columns read either side, block, passes, lead
  for (const auto& [w, h, rowReach, reach, block, passes, lead] :
       {std::tuple{37, 29, 1, 1, 4, 3, 1}, {64, 50, 5, 5, 16, 2, 5}, {200, 33, 2, 5, 7, 4, 2}, {9, 9, 4, 20, 3, 3, 4},
        {130, 64, 3, 3, 128, 3, 7}, {50, 1, 1, 1, 8, 3, 1}, {40, 3, 1, 2, 4, 5, 1}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ", reach " + std::to_string(rowReach) + "/" +
                 std::to_string(reach) + ", blocks of " + std::to_string(block) + ", " + std::to_string(passes) +
                 " passes " + std::to_string(lead) + " rows apart");
    auto stir = [w = w, h = h, lead = lead](Grid& g, int pass) {
      const std::size_t above = std::size_t(h - 1 - std::min(lead, h - 1)) * std::size_t(w);
      for (int x = 0; x < w; ++x) {
        std::uint32_t& cell = g.cells[std::size_t(h - 1) * std::size_t(w) + std::size_t(x)];
        cell = cell * 7u + std::uint32_t(pass) + g.cells[above + std::size_t(x)];
      }
    };
    Grid expected(w, h, rowReach, reach);
    for (int p = 0; p < passes; ++p) {
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) expected.Rewrite(r, x);
      stir(expected, p);
    }
    Grid grid(w, h, rowReach, reach);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> steps;
    bool stepsOnCaller = true;
    RunWavefrontPasses(
        passes, 0, h, w, reach, lead,
        [&] {
          return [&](int pass, int r, int first, int last) {
            for (int x = first; x < last; ++x) grid.Rewrite(r, x);
            if (r == h - 1 && last == w) stir(grid, pass);
          };
        },
        [&](int r) {
          steps.push_back(r);
          stepsOnCaller = stepsOnCaller && std::this_thread::get_id() == caller;
        },
        block);
    EXPECT_TRUE(grid.cells == expected.cells);
    std::vector<int> rows;
    for (int p = 0; p < passes; ++p)
      for (int r = 0; r < h; ++r) rows.push_back(r);
    EXPECT_EQ(steps, rows);
    EXPECT_TRUE(stepsOnCaller);
  }
}

TEST_P(WavefrontTest, RowsWithoutColumnsStillHaveTheirSteps) {
  std::vector<int> steps;
  bool computed = false;
  RunWavefront(
      3, 9, 0, 2, [&] { return [&](int, int, int) { computed = true; }; }, [&](int r) { steps.push_back(r); });
  EXPECT_FALSE(computed);
  EXPECT_EQ(steps, (std::vector<int>{3, 4, 5, 6, 7, 8}));
}

TEST_P(WavefrontTest, ABlocksOrAStepsExceptionReachesTheCallerAndTheRunnerStaysUsable) {
  for (const bool inStep : {false, true})
    for (const int failing : {0, 17, 99}) {
      SCOPED_TRACE(std::string(inStep ? "step" : "block") + " of row " + std::to_string(failing));
      auto target = std::make_unique<std::vector<int>>(100 * 50, 0);
      EXPECT_THROW(RunWavefront(
                       0, 100, 50, 3,
                       [&] {
                         return [&](int r, int first, int last) {
                           if (!inStep && r == failing && last == 50) throw std::runtime_error("block");
                           for (int x = first; x < last; ++x) (*target)[std::size_t(r) * 50 + std::size_t(x)] = 1;
                         };
                       },
                       [&](int r) {
                         if (inStep && r == failing) throw std::runtime_error("step");
                       },
                       8),
                   std::runtime_error);
      // No thread is still writing once the exception has arrived.
      target.reset();
      std::vector<int> steps;
      RunWavefront(0, 10, 20, 1, [] { return [](int, int, int) {}; }, [&](int r) { steps.push_back(r); });
      EXPECT_EQ(steps.size(), 10u);
    }
}

// A step's message pump may start another run, and a block may use the
// runners itself: both are computed on their own thread.
TEST_P(WavefrontTest, RunsStartedInsideARunStillComputeEveryRow) {
  std::atomic<int> inner{0};
  std::vector<int> fromStep;
  RunWavefront(
      0, 32, 64, 2,
      [&] {
        return [&](int, int first, int last) {
          RunRows(0, 4, [&](int f, int l, const RowHook&) { inner += (l - f) * (last - first); });
        };
      },
      [&](int r) {
        if (r % 8 == 0) RunWavefront(0, 3, 5, 1, [] { return [](int, int, int) {}; }, [&](int s) { fromStep.push_back(s); });
      },
      16);
  EXPECT_EQ(inner, 32 * 64 * 4);
  EXPECT_EQ(fromStep, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Threads, WavefrontTest, ::testing::Values(1, 2, 8),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
