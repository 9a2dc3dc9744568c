// The loops of the image methods that work pixel by pixel, shared by every
// filter family and by the dialogs' previews, so that a preview runs the
// very loop and pixel routine of its command.
//
// A pixel routine is called as fn(in, out) with the input and output pixel
// (three bytes each, blue, green, red). It reads its input pixel completely
// before writing the output, so input and output may be the same pixel.
#pragma once

#include <array>
#include <cstdint>

#include "engine/planes.h"
#include "platform/core/progress.h"
#include "platform/core/wintypes.h"

// Whether a loop makes the per-row progress step (RowStep) before each row.
enum class RowSteps { kNone, kEach };

// Runs row(r) for r = 0 .. height - 1 in that order, with the row step
// before each row when asked. Every row-by-row loop below goes through here;
// the rows it runs must not depend on one another.
template <class RowFn>
void ForEachRow(int height, RowSteps steps, const RowFn& row) {
  for (int r = 0; r < height; ++r) {
    if (steps == RowSteps::kEach) RowStep();
    row(r);
  }
}

// out(x, r) = fn(in(x, r)) for every pixel of target; source has at least
// target's size and may be the same rows. Padding is never written.
template <class PixelFn>
void MapPixels(PixelRows<const BYTE> source, PixelRows<BYTE> target, const PixelFn& fn, RowSteps steps) {
  ForEachRow(target.height, steps, [&](int r) {
    const BYTE* in = source.Row(r);
    BYTE* out = target.Row(r);
    for (int x = 0; x < target.width; ++x, in += 3, out += 3) fn(in, out);
  });
}

// A pixel routine whose every output byte depends only on the same
// channel's input byte: one table of 256 entries per channel.
struct ChannelTables {
  std::array<std::array<BYTE, 256>, 3> table{};  // blue, green, red
  std::array<bool, 3> writes{true, true, true};  // a channel left out keeps its byte

  // table[c][v] = fn(c, v) for channels c = 0 (blue), 1 (green), 2 (red).
  template <class ByteFn>
  static ChannelTables PerChannel(const ByteFn& fn) {
    ChannelTables tables;
    for (int c = 0; c < 3; ++c)
      for (int v = 0; v < 256; ++v) tables.table[std::size_t(c)][std::size_t(v)] = fn(c, v);
    return tables;
  }
  // The same table fn(v) for all three channels.
  template <class ByteFn>
  static ChannelTables Same(const ByteFn& fn) {
    std::array<BYTE, 256> one;
    for (int v = 0; v < 256; ++v) one[std::size_t(v)] = fn(v);
    ChannelTables tables;
    tables.table = {one, one, one};
    return tables;
  }

  void operator()(const BYTE* in, BYTE* out) const {
    const BYTE b = in[0], g = in[1], r = in[2];
    if (writes[0]) out[0] = table[0][b];
    if (writes[1]) out[1] = table[1][g];
    if (writes[2]) out[2] = table[2][r];
  }
};

// Adds an offset per channel with OffsetByte.
ChannelTables OffsetTables(int blue, int green, int red);

inline void MapChannels(PixelRows<const BYTE> source, PixelRows<BYTE> target, const ChannelTables& tables,
                        RowSteps steps) {
  MapPixels(source, target, tables, steps);
}

// Calls fn(pixel) for every pixel, row 0 first, in order and without row
// steps: for counts and sums, which must not run in parallel.
template <class VisitFn>
void VisitPixels(PixelRows<const BYTE> rows, const VisitFn& fn) {
  for (int r = 0; r < rows.height; ++r) {
    const BYTE* p = rows.Row(r);
    for (int x = 0; x < rows.width; ++x, p += 3) fn(p);
  }
}

// The mean of each channel (blue, green, red): 64-bit sums divided by the
// pixel count and truncated; 0 for missing or empty rows.
std::array<std::int64_t, 3> ChannelMeans(PixelRows<const BYTE> rows);
