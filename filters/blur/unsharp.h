// The unsharp mask's arithmetic, shared by the image method and its preview.
#pragma once

#include <array>

#include "platform/core/wintypes.h"

namespace blur {

// v = (a + 1) * o - a * b in double precision from the float amount a, with
// o the original byte and b the blurred value (not limited), truncated
// toward zero and limited to 0..255.
inline BYTE UnsharpByte(float amount, int original, long long blurred) {
  const double a = amount;
  const double v = (a + 1) * original - a * double(blurred);
  return BYTE(v >= 255 ? 255 : v > 0 ? int(v) : 0);
}

// The same for every original and blurred value 0..255: index o * 256 + b.
std::array<BYTE, 65536> UnsharpTable(float amount);

// The unsharp mask of base into current (width x height pixels, rows
// Stride24(width) apart): b is the convolution sum of the kernel divided
// by divisor exactly as Convolve computes it (same orientation, same
// reflected borders, limited to the plane), but not limited to 0..255.
// rowStep, when set, runs before each row whose kernel window lies inside
// the image (the interior rows), as Convolve steps.
void UnsharpMaskPlanes(const BYTE* base, BYTE* current, int width, int height, const short* kernel, int side,
                       int divisor, float amount, void (*rowStep)());

// True when every blurred value of this kernel lies in 0..255 (weights not
// negative, their sum at most the divisor, sums inside 32 bits): then b is
// exactly what Convolve stores, and the mask can be finished from its result.
bool BlurredStaysInRange(const short* kernel, int side, int divisor);

}  // namespace blur
