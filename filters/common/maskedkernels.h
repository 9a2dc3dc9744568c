// The kernels of the hidden masked commands and the motion-blur dialog's
// preview. Kernel row 0 meets the row below on screen (the convolution
// reads stored rows, which run upward).
#pragma once

#include <array>

#include "platform/core/wintypes.h"

struct Kernel11 {
  std::array<short, 121> weights{};
  int divisor = 1;
};

// The motion blur of direction 0 "水平", 1 "垂直", 2 "右斜め", 3 "左斜め",
// 4 "縦横四方" (the four corners), 5 "斜め四方" (the four edge midpoints):
// the mean of two or four pixels five rows and/or columns away. An index
// outside 0..5 gives an empty kernel.
Kernel11 MotionBlurKernel(int direction);
// 1 on both diagonals (21 cells); divisor 10 for the sparse blur, 21 for the mesh.
Kernel11 CrossKernel(int divisor);
// The 7 x 7 ring: -1 on the outer ring, 24 at the centre (49 weights used).
std::array<short, 49> RingKernel();
// The first outline pass of 32876: column 0 all -1, column 10 all +1.
Kernel11 ColumnEdgeKernel();
// 32877's 7 x 7 kernel: 1 at the four corners, -4 at the centre.
std::array<short, 49> CornerKernel();

// The 9 x 9 disc of the disc blurs: 57 ones, divided by 57.
std::array<short, 81> DiscKernel();
constexpr int kDiscDivisor = 57;

// The motion-blur preview over a buffer of the preview control's size
// (rows top-down, packed; pixels beyond the region black): every output
// pixel starts white, the pixels five or more from every side get the
// kernel's sum over the input divided by divisor (truncated, limited to
// 0..255). Kernel row 0 meets the row below on screen, as in the command,
// so the slanted directions look the same way round in both.
void PreviewMotionBlur(const BYTE* in, BYTE* out, int width, int height, const Kernel11& kernel);
