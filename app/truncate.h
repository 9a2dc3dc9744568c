// Window and thumbnail coordinates from double-precision products and
// quotients: truncated toward zero, limited to the int range first (a
// quotient by a tiny scale can leave it), and 0 for a value that is not a
// number.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

inline int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}
