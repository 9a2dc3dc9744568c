#include "filters/common/previewconvolve.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/rowrunner.h"

namespace {

enum class Finish { kPlain, kInverted };

// One pass from the buffer's bytes, every interior pixel reading only the
// bytes before the pass.
void ConvolveOnce(BYTE* buffer, int w, int h, const short* kernel, int size, int divisor, Finish finish) {
  if (w <= 0 || h <= 0 || divisor == 0) return;
  const std::size_t count = std::size_t(w) * std::size_t(h) * 3;
  const std::vector<std::int16_t> source(buffer, buffer + count);
  std::vector<std::int32_t> result(count, 255);
  const int d = (size - 1) / 2;
  for (int y = d; y < h - d; ++y)
    for (int x = d; x < w - d; ++x)
      for (int c = 0; c < 3; ++c) {
        std::int32_t sum = 0;
        for (int i = 0; i < size; ++i) {
          const std::int16_t* row = source.data() + (std::size_t(y - d + i) * std::size_t(w) + std::size_t(x - d)) * 3 + c;
          for (int j = 0; j < size; ++j) sum += kernel[i * size + j] * row[3 * j];
        }
        const std::int32_t q = sum / divisor;
        result[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3 + c] = finish == Finish::kInverted ? 255 - q : q;
      }
  for (std::size_t k = 0; k < count; ++k) buffer[k] = BYTE(std::clamp(result[k], 0, 255));
}

}  // namespace

// Within a pass, row y reads the rows above as this pass left them and the
// rows below as they were before it. Every weight outside the row's own
// left half is summed for a block of the row at once, and only the left
// neighbours, rewritten a moment before, are added pixel by pixel in order.
// The sums are exact integers, so the order of the terms gives the bytes of
// the pixel-by-pixel form. Since a pixel reads d columns either side, the
// rows run as a wavefront on the row runner's threads, each a few blocks
// behind the row above (one thread: one block per row, a plain loop).
void PreviewConvolveRepeated(BYTE* buffer, int width, int height, const short* kernel, int size, int divisor,
                             int passes) {
  if (width <= 0 || height <= 0 || divisor == 0) return;
  const std::size_t stride = std::size_t(width) * 3;
  const std::size_t count = stride * std::size_t(height);
  std::vector<std::int32_t> bytes(buffer, buffer + count);
  const int d = (size - 1) / 2;
  const int first = d, last = width - d;  // interior columns first .. last - 1
  const std::size_t span = last > first ? std::size_t(last - first) * 3 : 0;
  // Without a pass, or without an interior, the whole buffer turns white.
  const bool computed = passes > 0 && span > 0 && height > 2 * d;
  auto worker = [&] {
    auto sums = std::make_shared<std::vector<std::int32_t>>();
    return [&, sums](int y, int from, int to) {
      // Interior columns first + from .. first + to - 1.
      const std::size_t n = std::size_t(to - from) * 3;
      sums->assign(n, 0);
      const std::size_t x0 = std::size_t(first + from);
      for (int i = 0; i < size; ++i)
        for (int j = i == d ? d : 0; j < size; ++j) {
          const std::int32_t weight = kernel[i * size + j];
          if (weight == 0) continue;
          const std::int32_t* __restrict in = bytes.data() + std::size_t(y - d + i) * stride + (x0 - d + j) * 3;
          std::int32_t* __restrict out = sums->data();
          for (std::size_t k = 0; k < n; ++k) out[k] += weight * in[k];
        }
      std::int32_t* row = bytes.data() + std::size_t(y) * stride + x0 * 3;
      const short* own = kernel + d * size;
      for (std::size_t k = 0; k < n; ++k) {
        std::int32_t sum = (*sums)[k];
        for (int j = 0; j < d; ++j) sum += own[j] * row[std::ptrdiff_t(k) - 3 * std::ptrdiff_t(d - j)];
        row[k] = std::clamp(sum / divisor, 0, 255);
      }
    };
  };
  if (computed)
    for (int pass = 0; pass < passes; ++pass) RunWavefront(d, height - d, last - first, d, worker, {}, 128);
  // The frame the passes never reach shows white.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool inside = computed && y >= d && y < height - d && x >= first && x < last;
      BYTE* out = buffer + std::size_t(y) * stride + std::size_t(x) * 3;
      const std::int32_t* in = bytes.data() + std::size_t(y) * stride + std::size_t(x) * 3;
      for (int c = 0; c < 3; ++c) out[c] = inside ? BYTE(in[c]) : BYTE(255);
    }
}
void PreviewConvolveInverted(BYTE* buffer, int width, int height, const short* kernel, int size, int divisor) {
  ConvolveOnce(buffer, width, height, kernel, size, divisor, Finish::kInverted);
}
void PreviewConvolve(BYTE* buffer, int width, int height, const short* kernel, int size, int divisor) {
  ConvolveOnce(buffer, width, height, kernel, size, divisor, Finish::kPlain);
}
