// Conversions of computed values to integers and bytes: truncated toward
// zero, and limited first wherever the value may leave the target's range,
// since converting a double outside the int range (or a NaN) is undefined.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/core/wintypes.h"

// Window and thumbnail coordinates from double-precision products and
// quotients: limited to the int range (a quotient by a tiny scale can leave
// it), 0 for a value that is not a number.
inline int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

// A pixel result: above 255 gives 255, below 0 (and NaN) gives 0, anything
// else is truncated. Truncating first and limiting the integer gives the
// same byte for every number, so this serves both orders.
inline BYTE LimitToByte(double value) {
  if (value > 255) return 255;
  if (!(value >= 0)) return 0;
  return BYTE(int(value));
}

// An integer result limited to 0..255.
inline BYTE ClampToByte(int value) { return BYTE(std::clamp(value, 0, 255)); }

// byte + offset in 16-bit signed arithmetic (the sum wraps to -32768..32767),
// limited to 0..255.
inline BYTE OffsetByte(BYTE value, int offset) {
  const std::int16_t sum = std::int16_t(std::uint16_t(value + offset));
  return BYTE(std::clamp<std::int16_t>(sum, 0, 255));
}
