// One brightness value of a pixel (bytes blue, green, red) in double
// precision. The weights are 0.30 R, 0.59 G and 0.11 B, but the filters
// add them in different orders, and the order changes the result: the grey
// pixel (23, 23, 23) gives 22.999999999999996 with red added last and
// exactly 23 with blue added last. Each filter names the order it uses.
// A sum of two terms does not depend on their order, so what tells the
// forms apart is the term added last.
#pragma once

#include "platform/core/wintypes.h"

// (0.11 B + 0.59 G) + 0.30 R: the usual form (grayscale, two levels, the
// grey passes of the metal looks, the spray outline).
inline double LuminanceRedLast(const BYTE* bgr) { return (0.11 * bgr[0] + 0.59 * bgr[1]) + 0.30 * bgr[2]; }

// (0.30 R + 0.59 G) + 0.11 B, which is also 0.11 B + (0.30 R + 0.59 G) and
// (0.59 G + 0.30 R) + 0.11 B: the hue rules and the brightness classes.
inline double LuminanceBlueLast(const BYTE* bgr) { return (0.30 * bgr[2] + 0.59 * bgr[1]) + 0.11 * bgr[0]; }

// (0.11 B + 0.59 G) + 0.33 R: the red-heavy form of two edge filters, whose
// weights add up to 1.03 (white gives 262.65).
inline double LuminanceRedLast033(const BYTE* bgr) { return (0.11 * bgr[0] + 0.59 * bgr[1]) + 0.33 * bgr[2]; }
