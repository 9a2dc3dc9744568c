// What the mosaics of beads, bars, facets, weaves and piles share: the
// plane they read and the one they write (the engine's row views), the
// clipped sum of a rectangle, and the byte clamps their shading uses.
//
// The same routines serve the image (stored rows bottom-up, padded rows)
// and the dialogs' preview buffers (rows top-down, packed): a routine works
// in the plane's own row order, and says where the two differ.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

#include "engine/planes.h"
#include "platform/core/wintypes.h"

namespace mosaic {

// What a routine reads (the base plane or the unchanged copy of the
// region) and writes (the current plane or the output buffer): two views
// of the same size and row order.
struct SourceTarget {
  PixelRows<const BYTE> source;
  PixelRows<BYTE> target;
};

// The progress step made before a row (band, column) of cells, advancing the
// bar by the given amount; empty in the previews, which have no progress.
using BandStep = std::function<void(int advance)>;

// Channel sums of the pixels of columns x0..x1, rows y0..y1 (inclusive) that
// lie in the plane, and how many there are. Nothing outside is read.
struct AreaSum {
  long long sum[3] = {0, 0, 0};
  long long count = 0;

  // Each channel's mean in double precision, not truncated; 0 over no pixel.
  double Mean(int c) const { return count > 0 ? double(sum[c]) / double(count) : 0.0; }
};

inline AreaSum SumArea(PixelRows<const BYTE> plane, int x0, int y0, int x1, int y1) {
  AreaSum area;
  const int left = std::max(x0, 0), right = std::min(x1, plane.width - 1);
  const int bottom = std::max(y0, 0), top = std::min(y1, plane.height - 1);
  if (left > right || bottom > top) return area;
  for (int y = bottom; y <= top; ++y) {
    const BYTE* p = plane.Pixel(left, y);
    for (int x = left; x <= right; ++x, p += 3) {
      area.sum[0] += p[0];
      area.sum[1] += p[1];
      area.sum[2] += p[2];
    }
  }
  area.count = (long long)(right - left + 1) * (top - bottom + 1);
  return area;
}

// A shaded value truncated toward zero, kept in 16 bits as the shading
// arithmetic keeps it, and clamped to a byte. The callers' values lie well
// inside 16 bits; the limit before the conversion only keeps it defined.
inline BYTE ShadeToByte(double v) {
  if (!(v > -32768.0)) return 0;
  if (v > 32767.0) return 255;
  const short s = short(int(v));
  return BYTE(s < 0 ? 0 : s > 255 ? 255 : s);
}

// A packed top-down preview buffer: out starts as a copy of in, so what a
// routine does not write keeps the region's own colour.
inline SourceTarget PreviewPlane(const BYTE* in, BYTE* out, int width, int height) {
  if (width > 0 && height > 0) std::copy(in, in + std::size_t(width) * std::size_t(height) * 3, out);
  return {ConstBufferView(in, width, height), BufferView(out, width, height)};
}

inline BYTE ClampToByte(int v) { return BYTE(v < 0 ? 0 : v > 255 ? 255 : v); }

}  // namespace mosaic
