/*
 * Builds fixed convolution kernels as flat weight arrays and runs the motion-blur preview's
 * convolution. Most kernels are 11 x 11 grids indexed row * 11 + column; the others are 7 x 7 and
 * 9 x 9 arrays. Kernel11 starts all zero with divisor 1, so each builder sets only its non-zero
 * cells and, where needed, the divisor. PreviewMotionBlur reads in unchanged and writes a separate
 * out, leaving an uncomputed border white.
 */
#include "filters/common/maskedkernels.h"

#include <algorithm>
#include <cstddef>

namespace {

// Sets the single weight at (row, column) to 1.
void Set(Kernel11& k, int row, int column) { k.weights[std::size_t(row * 11 + column)] = 1; }

}  // namespace

Kernel11 MotionBlurKernel(int direction) {
  Kernel11 k;
  switch (direction) {
    // Comma operators chain the setters in one statement per direction. Row 5 at columns 0 and 10
    // is the pair of pixels five columns either side of the centre (5, 5).
    case 0: Set(k, 5, 0), Set(k, 5, 10), k.divisor = 2; break;
    case 1: Set(k, 0, 5), Set(k, 10, 5), k.divisor = 2; break;
    case 2: Set(k, 0, 0), Set(k, 10, 10), k.divisor = 2; break;
    case 3: Set(k, 0, 10), Set(k, 10, 0), k.divisor = 2; break;
    case 4: Set(k, 0, 0), Set(k, 0, 10), Set(k, 10, 0), Set(k, 10, 10), k.divisor = 4; break;
    case 5: Set(k, 0, 5), Set(k, 5, 0), Set(k, 5, 10), Set(k, 10, 5), k.divisor = 4; break;
    default: break;
  }
  return k;
}

Kernel11 CrossKernel(int divisor) {
  Kernel11 k;
  // The centre (5, 5) lies on both diagonals and is set twice, so 21 cells hold 1 rather than 22.
  for (int i = 0; i < 11; ++i) Set(k, i, i), Set(k, i, 10 - i);
  k.divisor = divisor;
  return k;
}

std::array<short, 49> RingKernel() {
  std::array<short, 49> k{};
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j)
      if (i == 0 || i == 6 || j == 0 || j == 6) k[std::size_t(i * 7 + j)] = -1;
  // The 24 ring cells of -1 and the centre's 24 sum to 0.
  k[3 * 7 + 3] = 24;
  return k;
}

Kernel11 ColumnEdgeKernel() {
  Kernel11 k;
  for (int i = 0; i < 11; ++i) {
    k.weights[std::size_t(i * 11)] = -1;
    k.weights[std::size_t(i * 11 + 10)] = 1;
  }
  return k;
}

std::array<short, 49> CornerKernel() {
  std::array<short, 49> k{};
  k[0] = k[6] = k[42] = k[48] = 1;
  // The four corner ones and the centre's -4 also sum to 0.
  k[3 * 7 + 3] = -4;
  return k;
}

std::array<short, 81> DiscKernel() {
  // Each row's half-width: 1, 2, 3, 4, 4, 4, 3, 2, 1.
  constexpr int kHalf[9] = {1, 2, 3, 4, 4, 4, 3, 2, 1};
  std::array<short, 81> k{};
  for (int i = 0; i < 9; ++i)
    for (int j = 4 - kHalf[i]; j <= 4 + kHalf[i]; ++j) k[std::size_t(i * 9 + j)] = 1;
  return k;
}

void PreviewMotionBlur(const BYTE* in, BYTE* out, int width, int height, const Kernel11& kernel) {
  if (width <= 0 || height <= 0) return;
  // The buffer is filled white first, so the five-pixel frame the loop never reaches stays white.
  std::fill(out, out + std::size_t(width) * height * 3, BYTE(255));
  const int a = 5;
  // A zero divisor is taken as 1 rather than divided by.
  const int divisor = kernel.divisor == 0 ? 1 : kernel.divisor;
  // Keeping x and y at least a from every side keeps the whole 11 x 11 window inside the buffer.
  for (int y = a; y < height - a; ++y)
    for (int x = a; x < width - a; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int kr = 0; kr < 11; ++kr) {
          // Kernel row kr meets the buffer row kr - a below this one on
          // screen: buffer rows run downward.
          const BYTE* row = in + (std::size_t(y + a - kr) * width + std::size_t(x - a)) * 3 + c;
          for (int kc = 0; kc < 11; ++kc) sum += kernel.weights[std::size_t(kr * 11 + kc)] * row[3 * kc];
        }
        // Division truncates toward zero before the clamp; for example, a sum of 301 over divisor
        // 2 gives 150.
        out[(std::size_t(y) * width + x) * 3 + c] = BYTE(std::clamp(sum / divisor, 0, 255));
      }
}
