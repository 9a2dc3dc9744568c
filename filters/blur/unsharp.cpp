/*
 * Applies an unsharp mask to a 24-bit image, where each byte becomes UnsharpByte of its original
 * value and its blurred value. UnsharpMask first asks BlurredStaysInRange whether every blurred
 * value of the kernel fits 0..255. If so, it lets Convolve write the blur into pixels and maps
 * each original/blurred pair through a 65536-entry table. Otherwise UnsharpMaskPlanes recomputes
 * the convolution itself, so the unlimited blurred value reaches UnsharpByte. Both paths read
 * basePixels and write pixels.
 */
#include "filters/blur/unsharp.h"

#include <algorithm>
#include <cstdint>

#include "engine/borderrule.h"
#include "engine/pmimage.h"
#include "filters/blur/blurmethods.h"
#include "platform/core/progress.h"

namespace blur {
// Entry o * 256 + b holds UnsharpByte(amount, o, b); for example, original 200 with blurred 100
// sits at index 51300.
std::array<BYTE, 65536> UnsharpTable(float amount) {
  std::array<BYTE, 65536> table;
  for (int o = 0; o < 256; ++o)
    for (int b = 0; b < 256; ++b) table[std::size_t(o * 256 + b)] = UnsharpByte(amount, o, b);
  return table;
}

// A negative weight could push a blurred value below 0, so it fails at once. With non-negative
// weights summing to at most divisor, the largest blurred value is 255 * sum / divisor <= 255. The
// sum is kept in long long so a large kernel cannot overflow before the checks.
bool BlurredStaysInRange(const short* kernel, int side, int divisor) {
  long long sum = 0;
  for (int k = 0; k < side * side; ++k) {
    if (kernel[k] < 0) return false;
    sum += kernel[k];
  }
  return divisor > 0 && sum <= divisor && sum * 255 <= INT32_MAX;
}

void UnsharpMaskPlanes(const BYTE* base, BYTE* current, int width, int height, const short* kernel, int side,
                       int divisor, float amount, void (*rowStep)()) {
  if (width <= 0 || height <= 0) return;
  if (divisor == 0) divisor = 1;  // never passed; taken as 1, as Convolve takes it
  // e is the kernel's reach on each side: side 5 gives 2, so rows r - 2 .. r + 2 are read.
  const int e = (side - 1) / 2;
  const int stride = Stride24(width);
  for (int r = 0; r < height; ++r) {
    // Only rows whose window needs no reflection take a step, which gives height - 2e steps in
    // all.
    if (rowStep && r >= e && r < height - e) rowStep();
    for (int x = 0; x < width; ++x) {
      std::uint32_t sum[3] = {0, 0, 0};  // 32-bit sums, wrapping as Convolve's do
      for (int i = 0; i < side; ++i) {
        // ReflectIndex folds rows past either edge back into the plane, so the window never reads
        // outside base.
        const BYTE* row = base + std::ptrdiff_t(ReflectIndex(r + i - e, height)) * stride;
        for (int j = 0; j < side; ++j) {
          const BYTE* p = row + 3 * ReflectIndex(x + j - e, width);
          for (int c = 0; c < 3; ++c) sum[c] += std::uint32_t(kernel[i * side + j] * int(p[c]));
        }
      }
      const BYTE* o = base + std::ptrdiff_t(r) * stride + 3 * x;
      BYTE* out = current + std::ptrdiff_t(r) * stride + 3 * x;
      // The wrapped sum is read back as a signed 32-bit value before dividing, so a negative
      // blurred value stays negative and UnsharpByte raises the result instead.
      for (int c = 0; c < 3; ++c) out[c] = UnsharpByte(amount, o[c], (long long)std::int32_t(sum[c]) / divisor);
    }
  }
}

void UnsharpMask(CPmImage& image, const short* kernel, int side, int divisor, float amount) {
  if (!image.basePixels || image.width <= 0 || image.height <= 0) return;
  if (!BlurredStaysInRange(kernel, side, divisor)) {
    // This path writes into pixels itself, so it allocates a zeroed plane when none exists.
    if (!image.pixels) image.pixels = new BYTE[image.PlaneSize()]();
    UnsharpMaskPlanes(image.basePixels, image.pixels, image.width, image.height, kernel, side, divisor, amount,
                      [] { RowStep(); });
    return;
  }
  // Every blurred value lies in 0..255, so Convolve's limited result is the
  // blurred value itself; the mask is then one table look-up per byte.
  image.Convolve(kernel, side, divisor);
  const std::array<BYTE, 65536> table = UnsharpTable(amount);
  const int stride = image.Stride();
  for (int r = 0; r < image.height; ++r) {
    const BYTE* o = image.basePixels + std::ptrdiff_t(r) * stride;
    BYTE* v = image.pixels + std::ptrdiff_t(r) * stride;
    // v holds the blurred byte and is overwritten by the masked one: original 200 with blurred 100
    // reads entry 51300.
    for (int m = 0; m < 3 * image.width; ++m) v[m] = table[std::size_t(o[m]) * 256 + v[m]];
  }
}

}  // namespace blur

void CPmImage::ApplyUnsharpMask(const short* kernel, int side, int divisor, float amount) {
  blur::UnsharpMask(*this, kernel, side, divisor, amount);
}
