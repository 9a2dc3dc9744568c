// What the mosaics of beads, bars, facets, weaves and piles share: a plane
// of blue, green, red pixels seen through its size and row stride, the
// clipped sum of a rectangle of it, and the byte clamps their shading uses.
//
// The same routines serve the image (stored rows bottom-up, padded rows)
// and the dialogs' preview buffers (rows top-down, packed): a routine works
// in the plane's own row order, and says where the two differ.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

#include "platform/core/wintypes.h"

namespace mosaic {

struct Plane {
  const BYTE* source;  // read: the base plane or the unchanged copy of the region
  BYTE* target;        // written: the current plane or the output buffer
  int width;
  int height;
  int stride;  // bytes from one row to the next

  std::size_t Offset(int x, int y) const { return std::size_t(y) * std::size_t(stride) + std::size_t(x) * 3; }
  bool Inside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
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

inline AreaSum SumArea(const Plane& plane, int x0, int y0, int x1, int y1) {
  AreaSum area;
  const int left = std::max(x0, 0), right = std::min(x1, plane.width - 1);
  const int bottom = std::max(y0, 0), top = std::min(y1, plane.height - 1);
  if (left > right || bottom > top) return area;
  for (int y = bottom; y <= top; ++y) {
    const BYTE* p = plane.source + plane.Offset(left, y);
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
inline Plane PreviewPlane(const BYTE* in, BYTE* out, int width, int height) {
  if (width > 0 && height > 0) std::copy(in, in + std::size_t(width) * std::size_t(height) * 3, out);
  return {in, out, width, height, 3 * width};
}

inline BYTE ClampToByte(int v) { return BYTE(v < 0 ? 0 : v > 255 ? 255 : v); }

}  // namespace mosaic
