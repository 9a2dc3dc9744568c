#include "filters/blur/blurpreview.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "filters/blur/gaussian.h"
#include "filters/blur/unsharp.h"

namespace blur {
namespace {

// The kernel's non-zero weights with the offset, in buffer bytes, of the
// byte each one meets from the target's byte: kernel row i is i - c rows
// down the buffer, column j is j - c pixels to the right. The sums are
// exact integers (121 weights of 16 bits times a byte stay inside 32 bits),
// so leaving out the zeros and the order of the terms change nothing.
struct Tap {
  std::ptrdiff_t offset;
  int weight;
};

std::vector<Tap> Taps(const short* kernel, int side, int width) {
  const int c = (side - 1) / 2;
  std::vector<Tap> taps;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j)
      if (kernel[i * side + j] != 0)
        taps.push_back({(std::ptrdiff_t(i - c) * width + (j - c)) * 3, kernel[i * side + j]});
  return taps;
}

inline int Sum(const BYTE* at, const std::vector<Tap>& taps) {
  int sum = 0;
  for (const Tap& tap : taps) sum += tap.weight * at[tap.offset];
  return sum;
}

inline BYTE Limit(int v) { return BYTE(std::clamp(v, 0, 255)); }

void Range(IPreviewProgress* progress, int upper) {
  if (progress) {
    progress->SetRange(0, upper);
    progress->SetPos(0);
  }
}
void Step(IPreviewProgress* progress) {
  if (progress) progress->OffsetPos(1);
}
void End(IPreviewProgress* progress, int pos) {
  if (progress) progress->SetPos(pos);
}

std::size_t Bytes(int width, int height) { return std::size_t(width) * std::size_t(height) * 3; }

// The interior of the region, row by row from the top: calls pixel(offset
// of the pixel's first byte) for x, y in c .. size - c - 1, after step(y).
template <typename RowStart, typename Pixel>
void ForInterior(int width, int height, int side, RowStart rowStart, Pixel pixel) {
  const int c = (side - 1) / 2;
  for (int y = c; y < height - c; ++y) {
    rowStart();
    for (int x = c; x < width - c; ++x) pixel((std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3);
  }
}

// One pass from in to out over the interior, the ring white:
// finish(original byte, sum) gives each computed byte.
template <typename Finish>
void SinglePass(const BYTE* in, BYTE* out, int width, int height, const short* kernel, int side,
                IPreviewProgress* progress, Finish finish) {
  Range(progress, height);
  std::memset(out, 255, Bytes(width, height));
  const std::vector<Tap> taps = Taps(kernel, side, width);
  ForInterior(
      width, height, side, [&] { Step(progress); },
      [&](std::size_t k) {
        for (int c = 0; c < 3; ++c) out[k + c] = finish(in[k + c], Sum(in + k + c, taps));
      });
  End(progress, height);
}

}  // namespace

void PreviewConvolve(const BYTE* in, BYTE* out, int width, int height, const short* kernel, int side, int divisor,
                     IPreviewProgress* progress) {
  if (width <= 0 || height <= 0) return;
  if (divisor == 0) {
    std::memcpy(out, in, Bytes(width, height));
    return;
  }
  SinglePass(in, out, width, height, kernel, side, progress, [&](BYTE, int sum) { return Limit(sum / divisor); });
}

void PreviewConvolveRepeated(const BYTE* in, BYTE* out, int width, int height, const short* kernel, int side,
                             int divisor, int repeats, IPreviewProgress* progress) {
  if (width <= 0 || height <= 0) return;
  if (divisor == 0) divisor = 1;  // never passed: every caller's divisor is its kernel's sum
  Range(progress, repeats * height);
  std::memset(out, 255, Bytes(width, height));
  std::vector<BYTE> source(in, in + Bytes(width, height));
  const std::vector<Tap> taps = Taps(kernel, side, width);
  for (int pass = 0; pass < repeats; ++pass)
    ForInterior(
        width, height, side, [&] { Step(progress); },
        [&](std::size_t k) {
          BYTE v[3];
          for (int c = 0; c < 3; ++c) v[c] = Limit(Sum(source.data() + k + c, taps) / divisor);
          for (int c = 0; c < 3; ++c) out[k + c] = source[k + c] = v[c];
        });
  End(progress, repeats * height);
}

void PreviewUnsharp(const BYTE* in, BYTE* out, int width, int height, const short* kernel, int side, int divisor,
                    float amount, IPreviewProgress* progress) {
  if (width <= 0 || height <= 0) return;
  if (divisor == 0) divisor = 1;  // never passed: the blur kernels' divisors are their sums
  SinglePass(in, out, width, height, kernel, side, progress,
             [&](BYTE original, int sum) { return UnsharpByte(amount, original, sum / divisor); });
}

void PreviewGaussian(const BYTE* in, BYTE* out, int width, int height, double sigma) {
  if (width <= 0 || height <= 0) return;
  const std::vector<double> weights = GaussianWeights(sigma);
  const std::ptrdiff_t stride = std::ptrdiff_t(width) * 3;
  std::vector<BYTE> across(Bytes(width, height));
  GaussianRows(in, across.data(), width, height, stride, weights, nullptr);
  GaussianColumns(across.data(), out, width, height, stride, weights, nullptr);
}

}  // namespace blur
