#include "filters/art/glasseffect.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/progress.h"

namespace {

// Sorts count bytes ascending. Sorted bytes are the same whatever the sort,
// so a counting sort gives the image's quicksort's result in linear time.
void SortAscending(BYTE* values, int count) {
  int histogram[256] = {};
  for (int k = 0; k < count; ++k) ++histogram[values[k]];
  BYTE* out = values;
  for (int v = 0; v < 256; ++v) out = std::fill_n(out, histogram[v], BYTE(v));
}

bool Inside(const CellPlane& plane, int x, int y) { return x >= 0 && x < plane.width && y >= 0 && y < plane.height; }

struct GlassRows {
  int firstBand;
  int bandStep;
  int gatherFrom;  // relative to the band row
  int gatherTo;    // inclusive
  int values;      // per channel
  int filledRows;
};

GlassRows RowsOf(GlassShape shape, int w, int l) {
  switch (shape) {
    case GlassShape::kTriangles: return {0, l, 0, l - 1, 2 * w * l, l};
    case GlassShape::kRhombi: return {-l, l, -2 * l, -1, 4 * w * l, l + l / 2};
    case GlassShape::kHexagons: break;
  }
  return {-(l / 3), 4 * l / 3 - 1, -l, l - 1, 4 * w * l, l + 2 * l / 3};
}

// The two cells of a band row and origin, A first.
void GlassCells(GlassShape shape, int x0, int r0, int w, int l, std::vector<CPoint>& a, std::vector<CPoint>& b) {
  const int hw = w / 2, hl = l / 2, l3 = l / 3, l23 = 2 * l / 3;
  switch (shape) {
    case GlassShape::kTriangles:
      a = {{x0, r0}, {x0 + w, r0}, {x0 + hw, r0 + l}};
      b = {{x0, r0}, {x0 + hw, r0 + l}, {x0 - hw, r0 + l}};
      return;
    case GlassShape::kRhombi:
      a = {{x0 + hw, r0}, {x0 + w, r0 + hl}, {x0 + hw, r0 + l}, {x0, r0 + hl}};
      b = {{x0, r0 + hl}, {x0 + hw, r0 + l}, {x0, r0 + l + hl}, {x0 - hw, r0 + l}};
      return;
    case GlassShape::kHexagons:
      a = {{x0 + hw, r0}, {x0 + w, r0 + l3}, {x0 + w, r0 + l23}, {x0 + hw, r0 + l}, {x0, r0 + l23}, {x0, r0 + l3}};
      b = a;
      for (CPoint& p : b) p = CPoint(p.x - hw, p.y + l23);
      return;
  }
}

}  // namespace

void LayGlass(const CellPlane& plane, GlassShape shape, int w, int l, const std::function<void()>& band) {
  if (w < 1 || l < 1 || plane.width < 1 || plane.height < 1) return;
  const GlassRows rows = RowsOf(shape, w, l);
  if (rows.bandStep < 1) return;
  // Every entry is written for every cell (see the gather).
  std::vector<BYTE> channel[3];
  for (auto& c : channel) c.assign(std::size_t(rows.values), 0);
  std::vector<BYTE> mask(std::size_t(2 * w));
  std::vector<CPoint> cellA, cellB;
  std::vector<int> t;
  for (int r0 = rows.firstBand; r0 < l + plane.height; r0 += rows.bandStep) {
    if (band) band();
    for (int x0 = 0; x0 < w + plane.width; x0 += w) {
      // Gather: the pixel, else its point, column or row reflection about
      // the origin, the first that lies in the plane.
      int k = 0;
      for (int y = r0 + rows.gatherFrom; y <= r0 + rows.gatherTo; ++y) {
        for (int x = x0 - w; x < x0 + w; ++x, ++k) {
          const CPoint candidates[4] = {{x, y}, {2 * x0 - x, 2 * r0 - y}, {2 * x0 - x, y}, {x, 2 * r0 - y}};
          // When neither the pixel nor a reflection lies in the plane (a
          // cell wider or longer than the picture on both sides of its
          // origin), the nearest pixel of the plane stands in.
          CPoint from(std::clamp(x, 0, plane.width - 1), std::clamp(y, 0, plane.height - 1));
          for (const CPoint& c : candidates)
            if (Inside(plane, c.x, c.y)) {
              from = c;
              break;
            }
          const BYTE* p = plane.SourceAt(from.x, from.y);
          for (int ch = 0; ch < 3; ++ch) channel[ch][std::size_t(k)] = p[ch];
        }
      }
      for (auto& c : channel) SortAscending(c.data(), rows.values);
      GlassCells(shape, x0, r0, w, l, cellA, cellB);
      // Fill: A ascending, B descending, by the raster index.
      for (int y = r0; y < r0 + rows.filledRows; ++y) {
        if (y < 0 || y >= plane.height) continue;
        std::fill(mask.begin(), mask.end(), BYTE(0));
        MarkPolygonRow(cellA, y, x0 - w, x0 + w - 1, 1, mask.data(), t);
        MarkPolygonRow(cellB, y, x0 - w, x0 + w - 1, 2, mask.data(), t);
        const int rowBase = (y - r0) * 2 * w;
        for (int x = std::max(x0 - w, 0); x < std::min(x0 + w, plane.width); ++x) {
          const BYTE m = mask[std::size_t(x - (x0 - w))];
          if (!m) continue;
          const int index = rowBase + (x - (x0 - w));
          const std::size_t e = std::size_t((m & 1) ? index : rows.values - 1 - index);
          BYTE* out = plane.TargetAt(x, y);
          for (int ch = 0; ch < 3; ++ch) out[ch] = channel[ch][e];
        }
      }
    }
  }
}

void LayPyramid(const CellPlane& plane, int a, int b, int c, int d, const std::function<void()>& band) {
  if (a < 2 || b < 2) return;
  const std::size_t size = std::size_t(a) * std::size_t(b);
  std::vector<BYTE> face[4][3];
  std::vector<BYTE> mask(size);
  std::vector<int> t;
  for (int D = -b; D < plane.height; D += b / 2) {
    if (band) band();
    const int parity = (D / -(b / 2)) % 2;
    for (int K = (a / 2) * parity - a; K < plane.width; K += a) {
      const CPoint bottom(K + a / 2, D), right(K + a, D + b / 2), top(K + a / 2, D + b), left(K, D + b / 2);
      const CPoint apex(K + c, D + d);
      const std::array<std::array<CPoint, 3>, 4> faces = {
          {{bottom, right, apex}, {left, bottom, apex}, {right, top, apex}, {top, left, apex}}};
      for (auto& f : face)
        for (auto& ch : f) ch.assign(size, 255);
      std::fill(mask.begin(), mask.end(), BYTE(0));
      const int rowFirst = std::max(D, 0), rowLast = std::min(D + b - 1, plane.height - 1);
      const int colFirst = std::max(K, 0), colLast = std::min(K + a - 1, plane.width - 1);
      if (colFirst > colLast) continue;
      for (int y = rowFirst; y <= rowLast; ++y)
        for (int f = 0; f < 4; ++f)
          MarkPolygonRow(faces[std::size_t(f)], y, K, K + a - 1, BYTE(1 << f), &mask[std::size_t(y - D) * a], t);
      auto maskAt = [&](int x, int y) { return mask[std::size_t(y - D) * a + std::size_t(x - K)]; };
      // Gather into the first face that holds the pixel.
      int count[4] = {0, 0, 0, 0};
      for (int y = rowFirst; y <= rowLast; ++y)
        for (int x = colFirst; x <= colLast; ++x) {
          const BYTE m = maskAt(x, y);
          if (!m) continue;
          const int f = m & 1 ? 0 : m & 2 ? 1 : m & 4 ? 2 : 3;
          const BYTE* p = plane.SourceAt(x, y);
          for (int ch = 0; ch < 3; ++ch) face[f][ch][std::size_t(count[f])] = p[ch];
          ++count[f];
        }
      for (auto& f : face)
        for (auto& ch : f) SortAscending(ch.data(), int(size));
      std::fill(count, count + 4, 0);
      auto write = [&](int f, int x, int y) {
        BYTE* out = plane.TargetAt(x, y);
        for (int ch = 0; ch < 3; ++ch) out[ch] = face[f][ch][std::size_t(count[f])];
        ++count[f];
      };
      // The lower faces from the bottom row up, the upper ones from the top
      // row down: the darkest values along the block's outer edges.
      for (int y = rowFirst; y <= rowLast; ++y)
        for (int x = colFirst; x <= colLast; ++x) {
          const BYTE m = maskAt(x, y);
          if (m & 1) write(0, x, y);
          else if (m & 2) write(1, x, y);
        }
      for (int y = rowLast; y >= rowFirst; --y)
        for (int x = colFirst; x <= colLast; ++x) {
          const BYTE m = maskAt(x, y);
          if (m & 4) write(2, x, y);
          else if (m & 8) write(3, x, y);
        }
    }
  }
}

void GlassPreview(const BYTE* in, BYTE* out, int width, int height, GlassShape shape, int cellWidth, int cellLength) {
  LayGlass({in, out, width, height, 3 * width}, shape, cellWidth, cellLength, nullptr);
}

void PyramidPreview(const BYTE* in, BYTE* out, int width, int height, int blockWidth, int blockLength, int apexX,
                    int apexY) {
  LayPyramid({in, out, width, height, 3 * width}, blockWidth, blockLength, apexX, apexY, nullptr);
}

namespace {
void LayImageGlass(const CellPlane& plane, GlassShape shape, int width, int length) {
  LayGlass(plane, shape, width, length, [length] { RowStep(length); });
}
}  // namespace

void CPmImage::ApplyGlassTriangles(int width, int length) {
  if (!pixels) pixels = NewPlane();
  LayImageGlass({basePixels, pixels, this->width, height, Stride()}, GlassShape::kTriangles, width, length);
}

void CPmImage::ApplyGlassDiamonds(int width, int length) {
  if (!pixels) pixels = NewPlane();
  LayImageGlass({basePixels, pixels, this->width, height, Stride()}, GlassShape::kRhombi, width, length);
}

void CPmImage::ApplyGlassHexagons(int width, int length) {
  if (!pixels) pixels = NewPlane();
  LayImageGlass({basePixels, pixels, this->width, height, Stride()}, GlassShape::kHexagons, width, length);
}

void CPmImage::ApplyPyramid(int blockWidth, int blockLength, int apexX, int apexY) {
  if (!pixels) pixels = NewPlane();
  const int advance = blockLength / 2;
  LayPyramid({basePixels, pixels, width, height, Stride()}, blockWidth, blockLength, apexX, apexY,
             [advance] { RowStep(advance); });
}
