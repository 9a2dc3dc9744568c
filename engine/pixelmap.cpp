/*
 * Builds the per-channel offset tables and the channel means that the over-plane tints and
 * averages use, both on the header's row helpers.
 */
#include "engine/pixelmap.h"

#include "engine/truncate.h"

ChannelTables OffsetTables(int blue, int green, int red) {
  const int offsets[3] = {blue, green, red};
  return ChannelTables::PerChannel([&](int c, int v) { return OffsetByte(BYTE(v), offsets[c]); });
}

std::array<std::int64_t, 3> ChannelMeans(PixelRows<const BYTE> rows) {
  std::array<std::int64_t, 3> sum{0, 0, 0};
  if (!rows.data || rows.width <= 0 || rows.height <= 0) return sum;
  VisitPixels(rows, [&](const BYTE* p) {
    for (std::size_t c = 0; c < 3; ++c) sum[c] += p[c];
  });
  // A 64-bit count keeps width times height from overflowing int.
  const std::int64_t count = std::int64_t(rows.width) * rows.height;
  for (auto& s : sum) s /= count;
  return sum;
}
