// The blur family's kernel tables against the rules that define them.
#include "filters/blur/blurkernels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <vector>

#include "tests/engine/convolve_reference.h"

namespace {

int Sum(const short* kernel, int cells) { return std::accumulate(kernel, kernel + cells, 0); }

// Each blur level: 8 minus the distance, rounded, with its sum as the divisor.
TEST(BlurKernels, FollowTheDistanceRuleWithTheirSumsAsDivisors) {
  const int divisors[] = {64, 156, 264, 376, 472};
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    const int side = 2 * level + 1;
    ASSERT_EQ(blur::BlurSide(level), side);
    EXPECT_EQ(std::vector<short>(blur::BlurKernel(level), blur::BlurKernel(level) + side * side),
              reference::BlurKernel(level));
    EXPECT_EQ(blur::BlurDivisor(level), divisors[level - 1]);
    EXPECT_EQ(Sum(blur::BlurKernel(level), side * side), divisors[level - 1]);
  }
}

TEST(SharpenKernels, CentreFourteenMinusLevelAmongMinusOnes) {
  for (int level = 1; level <= 5; ++level) {
    const short* k = blur::SharpenKernel(level);
    const std::vector<short> expected = {-1, -1, -1, -1, short(14 - level), -1, -1, -1, -1};
    EXPECT_EQ(std::vector<short>(k, k + 9), expected) << level;
    EXPECT_EQ(blur::SharpenDivisor(level), 6 - level);
    EXPECT_EQ(Sum(k, 9), 6 - level);
  }
}

// The cells of each direction, as (x right, y up) on the screen, for t = 1..5.
struct FlowCase {
  int direction;
  int cells[5][2];
};
const FlowCase kFlowCases[] = {
    {1, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},      {2, {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
    {3, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},      {4, {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
    {5, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},      {6, {{0, 1}, {-1, 2}, {-1, 3}, {-2, 4}, {-2, 5}}},
    {7, {{-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-5, 5}}}, {8, {{-1, 0}, {-2, 1}, {-3, 1}, {-4, 2}, {-5, 2}}},
    {9, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
};

// The image keeps the cell (x, y) at row 5 + y, the preview at row 5 - y;
// both weigh the line 8 in the centre and one less per cell outward.
TEST(FlowKernels, LinesOfElevenCellsStoredForTheImageAndThePreview) {
  for (const FlowCase& c : kFlowCases) {
    SCOPED_TRACE(c.direction);
    std::vector<short> image(121, 0), preview(121, 0);
    image[60] = preview[60] = 8;
    for (int t = 1; t <= 5; ++t)
      for (int s : {1, -1}) {
        const int x = s * c.cells[t - 1][0], y = s * c.cells[t - 1][1];
        image[std::size_t((5 + y) * 11 + 5 + x)] = short(8 - t);
        preview[std::size_t((5 - y) * 11 + 5 + x)] = short(8 - t);
      }
    const short* k = blur::FlowKernel(c.direction, blur::FlowStorage::kImage);
    const short* p = blur::FlowKernel(c.direction, blur::FlowStorage::kPreview);
    EXPECT_EQ(std::vector<short>(k, k + 121), image);
    EXPECT_EQ(std::vector<short>(p, p + 121), preview);
    EXPECT_EQ(Sum(k, 121), blur::kFlowDivisor);
  }
}

// The command's kernel is the grid upside down; the preview's is the grid;
// each weight keeps its low 16 bits.
TEST(CustomKernels, CommandReversesTheRowsPreviewKeepsThem) {
  std::vector<int> grid(121);
  for (int k = 0; k < 121; ++k) grid[std::size_t(k)] = k;
  grid[0] = 65536 + 7;
  grid[120] = -65536 - 3;
  const blur::CustomKernel command = blur::CustomCommandKernel(grid.data());
  const blur::CustomKernel preview = blur::CustomPreviewKernel(grid.data());
  EXPECT_EQ(preview[0], 7);
  EXPECT_EQ(preview[120], -3);
  EXPECT_EQ(command[10 * 11], 7);  // the grid's top-left cell, in the kernel's last row
  EXPECT_EQ(command[10], -3);      // the grid's bottom-right cell, in the kernel's first row
  for (int i = 0; i < 11; ++i)
    for (int j = 1; j < 10; ++j) EXPECT_EQ(command[std::size_t(i * 11 + j)], (10 - i) * 11 + j);
}

}  // namespace
