/*
 * Renders each sketch mode's preview by copying the region to the output, running the mode's steps
 * on a work copy, and writing the last step into the output. Ink modes blur, apply the metal
 * curve, find edges, then threshold or level. Sketch modes find edges, blend them with the
 * untouched input, sharpen or spray, then threshold or level.
 */
#include "filters/sketch/sketchpreview.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/blurkernel.h"
#include "filters/common/metaltable.h"
#include "filters/common/previewconvolve.h"
#include "filters/common/spray.h"
#include "filters/sketch/directionalkernel.h"
#include "filters/sketch/sketchlooks.h"

namespace {

// True within 10 pixels of any side: for w = 100, x 0..9 and 90..99.
bool InFrame(int x, int y, int w, int h) { return x < 10 || x >= w - 10 || y < 10 || y >= h - 10; }

template <class PixelFn>
void ForEachPixel(int w, int h, const PixelFn& fn) {
  // Row-major order; k is the pixel's byte offset, computed in size_t so that a large region
  // cannot overflow int.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) fn(x, y, (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3);
}

void EdgeStep(BYTE* work, int w, int h, const SketchControls& c) {
  const auto kernel = BuildDirectionalKernel(c.direction, c.positions[0], c.positions[1], KernelRows::kTopDown);
  // When the direction and sliders build no kernel, the work buffer passes on unchanged.
  if (kernel) PreviewConvolveInverted(work, w, h, kernel->weights.data(), kernel->side, 1);
}

// The unfiltered colour lightened towards white by the edge image's
// luminance; the white frame.
void TraceBlend(const BYTE* raw, const BYTE* edges, BYTE* out, int w, int h) {
  // Edge luminance z of 0 keeps the raw colour and 255 gives white: z = 51 on raw 100 gives (204 x
  // 100 + 255 x 51) / 255 = 131. Each pixel reads only its own edge bytes, and z is taken before
  // any write, so edges and out may be one buffer.
  const float f = 1.0f / 255.0f;
  ForEachPixel(w, h, [&](int x, int y, std::size_t k) {
    const BYTE* e = edges + k;
    const double z = 0.30 * e[2] + 0.59 * e[1] + 0.11 * e[0];
    const float keep = float(255.0 - z);
    BYTE blended[3];
    for (int ch = 0; ch < 3; ++ch)
      blended[ch] = InFrame(x, y, w, h) ? 255 : BYTE(int((keep * raw[k + ch] + 255.0 * z) * f));
    std::memcpy(out + k, blended, 3);
  });
}

// Levels with black point q and white point top (top = 255 - q for the
// clarity, 255 for the density); grey from the unrounded values when asked.
void Levels(const BYTE* work, BYTE* out, int w, int h, int q, double top, bool grey, bool frame) {
  // Black point q maps to 0 and top to 255: q = 50 and top = 205 turn 100 into 82. With clarity
  // 0..100 and density 0..254, top - q never reaches zero.
  const double scale = 255.0 / (top - q);
  ForEachPixel(w, h, [&](int x, int y, std::size_t k) {
    double v[3];
    for (int ch = 0; ch < 3; ++ch) v[ch] = std::clamp((work[k + ch] - q) * scale, 0.0, 255.0);
    if (frame && InFrame(x, y, w, h)) {
      std::memset(out + k, 255, 3);
    } else if (grey) {
      std::memset(out + k, int(0.30 * v[2] + 0.59 * v[1] + 0.11 * v[0]), 3);
    } else {
      for (int ch = 0; ch < 3; ++ch) out[k + ch] = BYTE(v[ch]);
    }
  });
}

void Threshold(const BYTE* work, BYTE* out, int w, int h, int q) {
  ForEachPixel(w, h, [&](int x, int y, std::size_t k) {
    const float y601 = float(0.30 * work[k + 2] + 0.59 * work[k + 1] + 0.11 * work[k]);
    // Only luminance strictly above q is white, so a luminance equal to q turns black.
    std::memset(out + k, InFrame(x, y, w, h) || float(q) < y601 ? 255 : 0, 3);
  });
}

}  // namespace

void PreviewSketch(const BYTE* in, BYTE* out, int w, int h, int mode, const SketchControls& c) {
  if (w <= 0 || h <= 0) return;
  const std::size_t count = std::size_t(w) * std::size_t(h) * 3;
  // Because the region is copied first, a mode outside 0..9 returns it untouched.
  std::memcpy(out, in, count);
  if (mode < kColorInk || mode > kConte) return;
  std::vector<BYTE> work(in, in + count);
  const auto& p = c.positions;
  if (mode <= kBlackInk) {
    // Vagueness 0 skips the blur; 1..5 is the number of passes.
    if (p[2] >= 1 && p[2] <= 5)
      PreviewConvolveRepeated(work.data(), w, h, kBlurLevel5.weights, kBlurLevel5.side, kBlurLevel5.divisor, p[2]);
    // The grey form for ink wash and black ink, as their commands.
    PreviewMetal(work.data(), work.data(), w, h, 80 - p[3], mode != kColorInk);
    EdgeStep(work.data(), w, h, c);
    if (mode == kBlackInk)
      Threshold(work.data(), out, w, h, p[4]);
    else
      Levels(work.data(), out, w, h, p[4], 255.0 - p[4], false, true);
    return;
  }
  EdgeStep(work.data(), w, h, c);
  if (mode == kTrace) {
    TraceBlend(in, work.data(), out, w, h);
    return;
  }
  TraceBlend(in, work.data(), work.data(), w, h);
  if (mode <= kPen) {
    short weights[9];
    int divisor = 1;
    // Pressure 5 gives centre 9 and divisor 1, pressure 1 gives centre 13 and divisor 5; in both
    // the weights sum to the divisor, so flat areas keep their value.
    if (SharpenKernel(p[2], weights, divisor)) PreviewConvolve(work.data(), w, h, weights, 3, divisor);
  } else if (p[2] >= 1) {
    // The spray writes into a copy of work, so it reads only unsprayed pixels; the swap makes the
    // result the next step's input.
    std::vector<BYTE> scattered = work;
    PreviewSpray(work.data(), scattered.data(), w, h, p[2]);
    work.swap(scattered);
  }
  if (mode == kPen || mode == kConte)
    Threshold(work.data(), out, w, h, p[3]);
  else
    Levels(work.data(), out, w, h, p[3], 255.0, mode == kPencil || mode == kCharcoal, false);
}

void PreviewOutline(const BYTE* in, BYTE* out, int width, int height, int direction, int sensitivity, int strength) {
  if (width <= 0 || height <= 0) return;
  std::memcpy(out, in, std::size_t(width) * std::size_t(height) * 3);
  const auto kernel = BuildDirectionalKernel(direction, sensitivity, strength, KernelRows::kTopDown);
  if (kernel) PreviewConvolve(out, width, height, kernel->weights.data(), kernel->side, 1);
}
