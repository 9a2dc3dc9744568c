/*
 * Builds the blur family's kernels and hands out pointers into static storage, so a returned
 * pointer stays valid after the call. Blur levels 1 to 4 are fixed tables and level 5 is the
 * engine's kernel. The sharpen and flow kernels are computed once, on the first call of their
 * getter, into function-local statics. Levels are clamped to 1..5 and directions to 1..9 before
 * indexing. The custom grid is copied out in two row orders: reversed for the image's Convolve,
 * and as it is for the top-down preview.
 */
#include "filters/blur/blurkernels.h"

#include <algorithm>
#include <array>

#include "engine/blurkernel.h"

namespace blur {
namespace {

// clang-format off
constexpr short kBlur1[] = {
    7, 7, 7,
    7, 8, 7,
    7, 7, 7,
};
constexpr short kBlur2[] = {
    5, 6, 6, 6, 5,
    6, 7, 7, 7, 6,
    6, 7, 8, 7, 6,
    6, 7, 7, 7, 6,
    5, 6, 6, 6, 5,
};
constexpr short kBlur3[] = {
    4, 4, 5, 5, 5, 4, 4,
    4, 5, 6, 6, 6, 5, 4,
    5, 6, 7, 7, 7, 6, 5,
    5, 6, 7, 8, 7, 6, 5,
    5, 6, 7, 7, 7, 6, 5,
    4, 5, 6, 6, 6, 5, 4,
    4, 4, 5, 5, 5, 4, 4,
};
constexpr short kBlur4[] = {
    2, 3, 4, 4, 4, 4, 4, 3, 2,
    3, 4, 4, 5, 5, 5, 4, 4, 3,
    4, 4, 5, 6, 6, 6, 5, 4, 4,
    4, 5, 6, 7, 7, 7, 6, 5, 4,
    4, 5, 6, 7, 8, 7, 6, 5, 4,
    4, 5, 6, 7, 7, 7, 6, 5, 4,
    4, 4, 5, 6, 6, 6, 5, 4, 4,
    3, 4, 4, 5, 5, 5, 4, 4, 3,
    2, 3, 4, 4, 4, 4, 4, 3, 2,
};
// clang-format on

// Level 5 is the engine's shared kernel, which every 11 x 11 blur uses.
constexpr const short* kBlurKernels[] = {kBlur1, kBlur2, kBlur3, kBlur4, kBlurLevel5Weights};
// Each divisor is its table's weight sum. For example, level 1 has eight 7s and one 8, which gives
// 64, so a flat area keeps its value.
constexpr int kBlurDivisors[] = {64, 156, 264, 376, kBlurLevel5.divisor};

// Out-of-range levels snap to the nearest end: 0 gives 1, and 7 gives 5.
int Level(int level) { return std::clamp(level, kMinLevel, kMaxLevel); }

struct SharpenKernels {
  // Indexed by level - 1. Each kernel is 3 x 3 with the centre at index 4.
  std::array<std::array<short, 9>, kMaxLevel> kernels;
  SharpenKernels() {
    for (int level = kMinLevel; level <= kMaxLevel; ++level) {
      auto& k = kernels[std::size_t(level - 1)];
      k.fill(-1);
      // The weight sum is 14 - L - 8 = 6 - L, which equals SharpenDivisor. For example, level 1
      // has a centre of 13, a sum of 5 and a divisor of 5.
      k[4] = short(14 - level);
    }
  }
};

// The cells (x, y) for t = 1..5 of each direction, x to the right and y
// upward on the screen; the cells for t = -1..-5 are their reflections
// through the centre. Direction 9 repeats direction 1.
struct Cell {
  int x, y;
};
constexpr Cell kFlowCells[kFlowDirections][5] = {
    {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
    {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}},
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
    {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}},
    {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}},
    {{0, 1}, {-1, 2}, {-1, 3}, {-2, 4}, {-2, 5}},
    {{-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-5, 5}},
    {{-1, 0}, {-2, 1}, {-3, 1}, {-4, 2}, {-5, 2}},
    {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
};

struct FlowKernels {
  static constexpr int kCells = kFlowSide * kFlowSide;
  // Value-initialised, so every cell off the direction's line stays 0.
  std::array<std::array<short, kCells>, kFlowDirections> image{}, preview{};
  FlowKernels() {
    for (int p = 0; p < kFlowDirections; ++p) {
      auto put = [&](int x, int y, int weight) {
        // The column is 5 + x in both storages, and only the row flips. For example, cell (0, 1)
        // lands at image index 6 * 11 + 5 = 71 and at preview index 4 * 11 + 5 = 49.
        image[std::size_t(p)][std::size_t((5 + y) * kFlowSide + 5 + x)] = short(weight);
        preview[std::size_t(p)][std::size_t((5 - y) * kFlowSide + 5 + x)] = short(weight);
      };
      put(0, 0, 8);
      // Weights run 7 down to 3 on both sides, so the sum is 8 + 2 * (7 + 6 + 5 + 4 + 3) = 58,
      // which equals kFlowDivisor.
      for (int t = 1; t <= 5; ++t) {
        const Cell cell = kFlowCells[p][t - 1];
        put(cell.x, cell.y, 8 - t);
        put(-cell.x, -cell.y, 8 - t);
      }
    }
  }
};

}  // namespace

const short* BlurKernel(int level) { return kBlurKernels[Level(level) - 1]; }
int BlurSide(int level) { return 2 * Level(level) + 1; }
int BlurDivisor(int level) { return kBlurDivisors[Level(level) - 1]; }

const short* SharpenKernel(int level) {
  static const SharpenKernels sharpen;
  return sharpen.kernels[std::size_t(Level(level) - 1)].data();
}
int SharpenDivisor(int level) { return 6 - Level(level); }

const short* FlowKernel(int direction, FlowStorage storage) {
  static const FlowKernels flow;
  // Clamped before indexing: direction 0 uses 1, and direction 12 uses 9.
  const std::size_t p = std::size_t(std::clamp(direction, 1, kFlowDirections) - 1);
  return (storage == FlowStorage::kImage ? flow.image[p] : flow.preview[p]).data();
}

}  // namespace blur

namespace blur {

CustomKernel CustomCommandKernel(const int* weights) {
  CustomKernel kernel;
  for (int i = 0; i < kCustomSide; ++i)
    for (int j = 0; j < kCustomSide; ++j)
      kernel[std::size_t(i * kCustomSide + j)] = short(weights[(kCustomSide - 1 - i) * kCustomSide + j]);
  return kernel;
}

CustomKernel CustomPreviewKernel(const int* weights) {
  CustomKernel kernel;
  // Same order as the grid, with the same 16-bit truncation.
  for (int k = 0; k < kCustomCells; ++k) kernel[std::size_t(k)] = short(weights[k]);
  return kernel;
}

}  // namespace blur
