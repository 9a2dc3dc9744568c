// The kernels of the blur family: the blur kernels of levels 1 to 5, the
// sharpen kernels and the nine flow kernels. Weights are stored row by row
// (the weight of row i, column j at i * side + j), as Convolve takes them.
//
// Blur level L: side 2L + 1, each weight the integer nearest to 8 minus the
// cell's distance from the centre, divisor the weights' sum. Sharpen level
// L: side 3, -1 around a centre of 14 - L, divisor 6 - L. Both are symmetric
// about their centre row and column, so the orientation of their rows does
// not matter.
#pragma once

#include <array>

namespace blur {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 5;

// Levels outside 1..5 are taken as the nearest level.
const short* BlurKernel(int level);
int BlurSide(int level);
int BlurDivisor(int level);

const short* SharpenKernel(int level);
constexpr int kSharpenSide = 3;
int SharpenDivisor(int level);

// Flow kernels: direction p (1..9, others taken as the nearest) is a line of
// 11 cells through the centre at (p - 1) * 22.5 degrees from the horizontal
// on the screen, weighted 8 in the centre and one less per cell outward.
//
// The image stores the cell (x, y) (x to the right, y upward on the screen)
// at kernel row 5 + y, since Convolve's kernel row 0 meets the row below
// the target; a preview buffer runs from the top down, so the preview
// stores it at row 5 - y. Both smear along the same line on the screen.
enum class FlowStorage { kImage, kPreview };
constexpr int kFlowSide = 11;
constexpr int kFlowDivisor = 58;
constexpr int kFlowDirections = 9;
const short* FlowKernel(int direction, FlowStorage storage);

}  // namespace blur

namespace blur {

// The custom filter's grid: 121 weights laid out as the pixels around the
// target appear on the screen, row 0 five rows above it, column 0 five
// columns to its left. Each weight keeps its low 16 bits.
constexpr int kCustomSide = 11;
constexpr int kCustomCells = kCustomSide * kCustomSide;
using CustomKernel = std::array<short, kCustomCells>;
// For Convolve, whose kernel row 0 meets the row below: the grid's rows in
// reverse order.
CustomKernel CustomCommandKernel(const int* weights);
// For the top-down preview buffer: the grid as it is.
CustomKernel CustomPreviewKernel(const int* weights);

}  // namespace blur
