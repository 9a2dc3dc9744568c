/*
 * Implements the metal tone curve and its two passes over blue, green, red rows. An optional grey
 * pass works in place, then a second pass looks up each byte in the transfer table. PreviewMetal
 * copies the input into a work buffer first, so the grey pass never alters in, and then maps the
 * work buffer into out.
 */
#include "filters/common/metaltable.h"

#include <cstdlib>
#include <vector>

#include "engine/luminance.h"
#include "engine/pixelmap.h"
#include "engine/truncate.h"
#include "platform/core/progress.h"

MetalTable MetalTransfer(int amount) {
  MetalTable table;
  // With amount 10, v = 0 gives 255 - 36 = 219 and v = 36 gives 255. With amount 70, v = 0 gives
  // 255 - 252 = 3.
  for (int v = 0; v < 256; ++v) table[std::size_t(v)] = BYTE(255 - (std::abs(v % 73 - 36) * amount) / 10);
  return table;
}

BYTE MetalGrey(const BYTE* p) { return LimitToByte(LuminanceRedLast(p)); }

namespace {
RowSteps Steps(bool rowSteps) { return rowSteps ? RowSteps::kEach : RowSteps::kNone; }
}  // namespace

void MetalGreyPass(BYTE* rows, int width, int height, std::size_t stride, bool rowSteps) {
  const PixelRows<BYTE> plane{rows, width, height, stride};
  // Input and output are the same plane. The grey is computed from in before any of the three
  // bytes are assigned, so the pixel is read intact.
  MapPixels(plane, plane, [](const BYTE* in, BYTE* out) { out[0] = out[1] = out[2] = MetalGrey(in); },
            Steps(rowSteps));
}

void MetalMap(const BYTE* in, BYTE* out, int width, int height, std::size_t stride, int amount, bool rowSteps) {
  const MetalTable t = MetalTransfer(amount);
  MapChannels(PixelRows<const BYTE>{in, width, height, stride}, PixelRows<BYTE>{out, width, height, stride},
              ChannelTables::Same([&](int v) { return t[std::size_t(v)]; }), Steps(rowSteps));
}

void PreviewMetal(const BYTE* in, BYTE* out, int width, int height, int amount, bool grey) {
  if (width <= 0 || height <= 0) return;
  const std::size_t stride = std::size_t(width) * 3;
  // The copy is what lets in and out be the same buffer: both passes then read only work.
  std::vector<BYTE> work(in, in + stride * std::size_t(height));
  if (grey) MetalGreyPass(work.data(), width, height, stride, false);
  MetalMap(work.data(), out, width, height, stride, amount, false);
}
