#include "filters/art/glasseffect.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"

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

// A block face's values counted as they are gathered, then laid out in
// ascending order: the sorted list without a pass that fills it first.
class AscendingValues {
 public:
  void Clear() { std::fill(std::begin(count_), std::end(count_), 0); }
  void Add(BYTE v, int times = 1) { count_[v] += times; }
  // The sorted values, as many as were added.
  const BYTE* Sorted() {
    sorted_.resize(std::size_t(std::accumulate(std::begin(count_), std::end(count_), 0)));
    BYTE* out = sorted_.data();
    for (int v = 0; v < 256; ++v) out = std::fill_n(out, count_[v], BYTE(v));
    return sorted_.data();
  }

 private:
  int count_[256] = {};
  std::vector<BYTE> sorted_;
};

// Bands of cells overlap: a pixel written by several bands keeps the value
// of the last. Bands run in chunks on the row runner's threads, each chunk
// in order; so that the pixel still ends with the last band's value, a
// chunk leaves alone the pixels that a band after it writes. LaterCover
// holds those pixels for the rows a chunk shares with the bands after it.
class LaterCover {
 public:
  // Marks, over the rows top..bottom of a plane width pixels wide, the
  // pixels that bands from..count-1 write; rowsOf(j) gives band j's first
  // and last row (before clipping), mark(j, y, row) sets row[x] nonzero
  // for each pixel x band j writes on row y. Band rows ascend with j.
  template <class RowsOf, class Mark>
  LaterCover(int from, int count, int top, int bottom, int width, const RowsOf& rowsOf, const Mark& mark)
      : top_(top), bottom_(bottom), width_(width) {
    if (from >= count || top_ > bottom_ || width_ < 1) return;
    cover_.assign(std::size_t(bottom_ - top_ + 1) * std::size_t(width_), 0);
    for (int j = from; j < count; ++j) {
      const auto [first, last] = rowsOf(j);
      if (first > bottom_) break;
      for (int y = std::max(first, top_); y <= std::min(last, bottom_); ++y)
        mark(j, y, cover_.data() + std::size_t(y - top_) * std::size_t(width_));
    }
  }
  // The row's marks, or null when no later band reaches the row.
  const BYTE* Row(int y) const {
    if (cover_.empty() || y < top_ || y > bottom_) return nullptr;
    return cover_.data() + std::size_t(y - top_) * std::size_t(width_);
  }

 private:
  int top_, bottom_, width_;
  std::vector<BYTE> cover_;
};

// A band's scratch memory, used cell after cell.
struct GlassScratch {
  std::vector<BYTE> channel[3];
  std::vector<BYTE> mask;
  std::vector<CPoint> cellA, cellB;
  std::vector<int> t;
};

// The cells of the band at origin row r0, in order; pixels marked in later
// are left alone. Everything by value: the writes through the plane's bytes
// would otherwise make the compiler reload each of them after every store.
void LayGlassBand(const CellPlane plane, const GlassShape shape, const int w, const int l, const GlassRows rows,
                  const int r0, const LaterCover& later, GlassScratch& scratch) {
  for (int x0 = 0; x0 < w + plane.width; x0 += w) {
    // Gather: the pixel, else its point, column or row reflection
    // about the origin, the first that lies in the plane.
    int k = 0;
    for (int y = r0 + rows.gatherFrom; y <= r0 + rows.gatherTo; ++y) {
      for (int x = x0 - w; x < x0 + w; ++x, ++k) {
        const CPoint candidates[4] = {{x, y}, {2 * x0 - x, 2 * r0 - y}, {2 * x0 - x, y}, {x, 2 * r0 - y}};
        // When neither the pixel nor a reflection lies in the plane
        // (a cell wider or longer than the picture on both sides of
        // its origin), the nearest pixel of the plane stands in.
        CPoint from(std::clamp(x, 0, plane.width - 1), std::clamp(y, 0, plane.height - 1));
        for (const CPoint& c : candidates)
          if (Inside(plane, c.x, c.y)) {
            from = c;
            break;
          }
        const BYTE* p = plane.SourceAt(from.x, from.y);
        for (int ch = 0; ch < 3; ++ch) scratch.channel[ch][std::size_t(k)] = p[ch];
      }
    }
    for (auto& c : scratch.channel) SortAscending(c.data(), rows.values);
    GlassCells(shape, x0, r0, w, l, scratch.cellA, scratch.cellB);
    // Fill: A ascending, B descending, by the raster index.
    for (int y = r0; y < r0 + rows.filledRows; ++y) {
      if (y < 0 || y >= plane.height) continue;
      const BYTE* taken = later.Row(y);
      std::fill(scratch.mask.begin(), scratch.mask.end(), BYTE(0));
      MarkPolygonRow(scratch.cellA, y, x0 - w, x0 + w - 1, 1, scratch.mask.data(), scratch.t);
      MarkPolygonRow(scratch.cellB, y, x0 - w, x0 + w - 1, 2, scratch.mask.data(), scratch.t);
      const int rowBase = (y - r0) * 2 * w;
      for (int x = std::max(x0 - w, 0); x < std::min(x0 + w, plane.width); ++x) {
        const BYTE m = scratch.mask[std::size_t(x - (x0 - w))];
        if (!m || (taken && taken[x])) continue;
        const int index = rowBase + (x - (x0 - w));
        const std::size_t e = std::size_t((m & 1) ? index : rows.values - 1 - index);
        BYTE* out = plane.TargetAt(x, y);
        for (int ch = 0; ch < 3; ++ch) out[ch] = scratch.channel[ch][e];
      }
    }
  }
}

}  // namespace

void LayGlass(const CellPlane& plane, GlassShape shape, int w, int l, const std::function<void()>& band) {
  if (w < 1 || l < 1 || plane.width < 1 || plane.height < 1) return;
  const GlassRows rows = RowsOf(shape, w, l);
  if (rows.bandStep < 1) return;
  // Band i's origin row is firstBand + i * bandStep, below l + height.
  const long long span = (long long)l + plane.height - rows.firstBand;
  const int bandCount = int((span + rows.bandStep - 1) / rows.bandStep);
  const auto origin = [&](int i) { return rows.firstBand + i * rows.bandStep; };
  const auto rowsOf = [&](int i) { return std::pair<int, int>(origin(i), origin(i) + rows.filledRows - 1); };
  // The pixels the cells of band i write on row y, in the same cell order.
  const auto markRow = [&](int i, int y, BYTE* row, std::vector<BYTE>& mask, std::vector<CPoint>& cellA,
                           std::vector<CPoint>& cellB, std::vector<int>& t) {
    const int r0 = origin(i);
    for (int x0 = 0; x0 < w + plane.width; x0 += w) {
      GlassCells(shape, x0, r0, w, l, cellA, cellB);
      std::fill(mask.begin(), mask.end(), BYTE(0));
      MarkPolygonRow(cellA, y, x0 - w, x0 + w - 1, 1, mask.data(), t);
      MarkPolygonRow(cellB, y, x0 - w, x0 + w - 1, 2, mask.data(), t);
      for (int x = std::max(x0 - w, 0); x < std::min(x0 + w, plane.width); ++x)
        if (mask[std::size_t(x - (x0 - w))]) row[x] = 1;
    }
  };
  RunRows(
      0, bandCount,
      [&](int firstBand, int lastBand, const RowHook& beforeBand) {
        GlassScratch scratch;
        // Every entry is written for every cell (see the gather).
        for (auto& c : scratch.channel) c.assign(std::size_t(rows.values), 0);
        scratch.mask.assign(std::size_t(2 * w), 0);
        const LaterCover later(lastBand, bandCount, std::max(origin(lastBand), 0),
                               std::min(origin(lastBand - 1) + rows.filledRows - 1, plane.height - 1), plane.width,
                               rowsOf, [&](int j, int y, BYTE* row) {
                                 markRow(j, y, row, scratch.mask, scratch.cellA, scratch.cellB, scratch.t);
                               });
        for (int i = firstBand; i < lastBand; ++i) {
          beforeBand(i);
          LayGlassBand(plane, shape, w, l, rows, origin(i), later, scratch);
        }
      },
      band ? RowHook([&](int) { band(); }) : RowHook());
}

void LayPyramid(const CellPlane& plane, int a, int b, int c, int d, const std::function<void()>& band) {
  if (a < 2 || b < 2) return;
  const std::size_t size = std::size_t(a) * std::size_t(b);
  // Band i's bottom row is -b + i * (b / 2), below the height.
  const int advance = b / 2;
  const int bandCount = int(((long long)plane.height + b + advance - 1) / advance);
  const auto bottomOf = [&](int i) { return -b + i * advance; };
  const auto rowsOf = [&](int i) { return std::pair<int, int>(bottomOf(i), bottomOf(i) + b - 1); };
  const auto firstBlock = [&](int D) { return (a / 2) * ((D / -advance) % 2) - a; };
  const auto facesOf = [&](int K, int D) {
    const CPoint bottom(K + a / 2, D), right(K + a, D + b / 2), top(K + a / 2, D + b), left(K, D + b / 2);
    const CPoint apex(K + c, D + d);
    return std::array<std::array<CPoint, 3>, 4>{
        {{bottom, right, apex}, {left, bottom, apex}, {right, top, apex}, {top, left, apex}}};
  };
  RunRows(
      0, bandCount,
      [&](int firstBand, int lastBand, const RowHook& beforeBand) {
        // Each face holds its gathered values and, up to the block's size,
        // 255s.
        AscendingValues face[4][3];
        std::vector<BYTE> mask(size);
        std::vector<int> t;
        // The blocks of band j on row y: every face's pixels in the plane.
        const LaterCover later(lastBand, bandCount, std::max(bottomOf(lastBand), 0),
                               std::min(bottomOf(lastBand - 1) + b - 1, plane.height - 1), plane.width, rowsOf,
                               [&](int j, int y, BYTE* row) {
                                 const int D = bottomOf(j);
                                 for (int K = firstBlock(D); K < plane.width; K += a) {
                                   const int colFirst = std::max(K, 0), colLast = std::min(K + a - 1, plane.width - 1);
                                   if (colFirst > colLast) continue;
                                   for (const auto& f : facesOf(K, D))
                                     MarkPolygonRow(f, y, colFirst, colLast, 1, row + colFirst, t);
                                 }
                               });
        for (int i = firstBand; i < lastBand; ++i) {
          beforeBand(i);
          const int D = bottomOf(i);
          for (int K = firstBlock(D); K < plane.width; K += a) {
            const auto faces = facesOf(K, D);
            for (auto& f : face)
              for (auto& ch : f) ch.Clear();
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
                for (int ch = 0; ch < 3; ++ch) face[f][ch].Add(p[ch]);
                ++count[f];
              }
            const BYTE* sorted[4][3];
            for (int f = 0; f < 4; ++f)
              for (int ch = 0; ch < 3; ++ch) {
                face[f][ch].Add(255, int(size) - count[f]);
                sorted[f][ch] = face[f][ch].Sorted();
              }
            std::fill(count, count + 4, 0);
            const BYTE* taken = nullptr;
            auto write = [&](int f, int x, int y) {
              if (!(taken && taken[x])) {
                BYTE* out = plane.TargetAt(x, y);
                for (int ch = 0; ch < 3; ++ch) out[ch] = sorted[f][ch][count[f]];
              }
              ++count[f];
            };
            // The lower faces from the bottom row up, the upper ones from
            // the top row down: the darkest values along the block's outer
            // edges.
            for (int y = rowFirst; y <= rowLast; ++y) {
              taken = later.Row(y);
              for (int x = colFirst; x <= colLast; ++x) {
                const BYTE m = maskAt(x, y);
                if (m & 1) write(0, x, y);
                else if (m & 2) write(1, x, y);
              }
            }
            for (int y = rowLast; y >= rowFirst; --y) {
              taken = later.Row(y);
              for (int x = colFirst; x <= colLast; ++x) {
                const BYTE m = maskAt(x, y);
                if (m & 4) write(2, x, y);
                else if (m & 8) write(3, x, y);
              }
            }
          }
        }
      },
      band ? RowHook([&](int) { band(); }) : RowHook());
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
