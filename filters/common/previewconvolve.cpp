#include "filters/common/previewconvolve.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

enum class Finish { kPlain, kInverted, kRepeated };

void ConvolveBuffer(BYTE* buffer, int w, int h, const short* kernel, int size, int divisor, int passes, Finish finish) {
  if (w <= 0 || h <= 0 || divisor == 0) return;
  const std::size_t count = std::size_t(w) * std::size_t(h) * 3;
  std::vector<std::int16_t> source(buffer, buffer + count);
  std::vector<std::int32_t> result(count, 255);
  const int d = (size - 1) / 2;
  for (int pass = 0; pass < passes; ++pass)
    for (int y = d; y < h - d; ++y)
      for (int x = d; x < w - d; ++x)
        for (int c = 0; c < 3; ++c) {
          std::int32_t sum = 0;
          for (int i = 0; i < size; ++i) {
            const std::int16_t* row = source.data() + (std::size_t(y - d + i) * std::size_t(w) + std::size_t(x - d)) * 3 + c;
            for (int j = 0; j < size; ++j) sum += kernel[i * size + j] * row[3 * j];
          }
          const std::int32_t q = sum / divisor;
          const std::size_t k = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3 + c;
          if (finish == Finish::kRepeated) {
            result[k] = std::clamp(q, 0, 255);
            source[k] = std::int16_t(result[k]);
          } else {
            result[k] = finish == Finish::kInverted ? 255 - q : q;
          }
        }
  for (std::size_t k = 0; k < count; ++k) buffer[k] = BYTE(std::clamp(result[k], 0, 255));
}

}  // namespace

void PreviewConvolveRepeated(BYTE* buffer, int width, int height, const short* kernel, int size, int divisor,
                             int passes) {
  ConvolveBuffer(buffer, width, height, kernel, size, divisor, passes, Finish::kRepeated);
}
void PreviewConvolveInverted(BYTE* buffer, int width, int height, const short* kernel, int size, int divisor) {
  ConvolveBuffer(buffer, width, height, kernel, size, divisor, 1, Finish::kInverted);
}
void PreviewConvolve(BYTE* buffer, int width, int height, const short* kernel, int size, int divisor) {
  ConvolveBuffer(buffer, width, height, kernel, size, divisor, 1, Finish::kPlain);
}

