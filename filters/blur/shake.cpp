/*
 * Blends each base row with its partner row shiftY rows away and shiftX columns back, and writes
 * the result into the current plane.
 */
#include "filters/blur/shake.h"

#include <cstring>

#include "platform/core/progress.h"

void Shake(const BYTE* base, BYTE* current, int width, int height, std::size_t stride, int shiftX, int shiftY,
           bool rowSteps) {
  for (int y = 0; y < height; ++y) {
    if (rowSteps) RowStep();
    // The sum is done in 64 bits, so a huge shift cannot overflow.
    const long long partner = (long long)y + shiftY;
    if (partner < 0 || partner >= height) continue;
    const BYTE* own = base + std::size_t(y) * stride;
    const BYTE* other = base + std::size_t(partner) * stride;
    BYTE* out = current + std::size_t(y) * stride;
    for (int x = 0; x < width; ++x) {
      const long long column = (long long)x - shiftX;
      if (column < 0 || column >= width) {
        std::memcpy(out + 3 * x, own + 3 * x, 3);
        continue;
      }
      // Each channel takes the truncated mean, so 200 and 101 give 150.
      for (int c = 0; c < 3; ++c) out[3 * x + c] = BYTE((own[3 * x + c] + other[3 * column + c]) / 2);
    }
  }
}
