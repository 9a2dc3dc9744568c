// The border rule of the convolutions: an index outside 0..n-1 is
// reflected without repeating the edge (-1 reads 1, n reads n - 2). An
// image no wider (or higher) than the kernel radius would still land
// outside the plane after one reflection, so the result is finally limited
// to 0..n-1.
#pragma once

#include <algorithm>

inline int ReflectIndex(int i, int n) {
  if (i < 0)
    i = -i;
  else if (i >= n)
    i = 2 * n - 2 - i;
  return std::clamp(i, 0, n - 1);
}
