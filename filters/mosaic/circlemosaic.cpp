#include "filters/mosaic/circlemosaic.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"

namespace {

// The colour a tile writes, and whether it writes anything.
struct TileColour {
  BYTE bgr[3] = {0, 0, 0};
  bool writes = false;
};

class TileLayer {
 public:
  TileLayer(PixelRows<const BYTE> source, PixelRows<BYTE> target, int radius, int squareness)
      : source_(source), target_(target), radius_(radius) {
    // The disc test holds for |dx| <= reach_[dy + r] (-1: for no dx), since
    // dx² grows with |dx|.
    const long long t = (long long)(radius + squareness) * (radius + squareness);
    for (int dy = -radius; dy <= radius; ++dy) {
      int reach = -1;
      while (reach < radius && (long long)(reach + 1) * (reach + 1) + (long long)dy * dy < t) ++reach;
      discReach_.push_back(reach);
    }
    squareReach_.assign(discReach_.size(), radius);
  }

  // A square tile writes its whole square, a round one its disc; the
  // colours come from the source alone.
  const std::vector<int>& Reach(bool round) const { return round ? discReach_ : squareReach_; }

  TileColour SquareColour(int cx, int cy) const {
    TileColour colour;
    if (!Average(cx, cy, discReach_, colour.bgr)) Average(cx, cy, squareReach_, colour.bgr);
    colour.writes = true;
    return colour;
  }

  TileColour RoundColour(int cx, int cy) const {
    // The disc's pixels in the picture are the ones it averages: with none,
    // there is nothing to write either.
    TileColour colour;
    colour.writes = Average(cx, cy, discReach_, colour.bgr);
    return colour;
  }

  // Writes the part of the tile at (cx, cy) that lies in target row y.
  void FillRow(int cx, int cy, int y, const std::vector<int>& reach, const BYTE colour[3]) {
    const int r = reach[std::size_t(y - cy + radius_)];
    const int first = std::max(cx - r, 0);
    const int last = std::min(cx + r, target_.width - 1);
    if (r < 0 || first > last) return;
    BYTE* p = target_.Pixel(first, y);
    for (int x = first; x <= last; ++x, p += 3) {
      p[0] = colour[0];
      p[1] = colour[1];
      p[2] = colour[2];
    }
  }

 private:
  // Calls f(row, first column, last column) for the part of each row of
  // the cell inside the picture, with the columns the reach allows.
  template <typename F>
  void ForEachSpan(int cx, int cy, const std::vector<int>& reach, F f) const {
    const int top = std::min(cy + radius_, target_.height - 1);
    for (int y = std::max(cy - radius_, 0); y <= top; ++y) {
      const int r = reach[std::size_t(y - cy + radius_)];
      const int first = std::max(cx - r, 0);
      const int last = std::min(cx + r, target_.width - 1);
      if (r >= 0 && first <= last) f(y, first, last);
    }
  }

  // The average colour of the cell's pixels within reach; false when it has none.
  bool Average(int cx, int cy, const std::vector<int>& reach, BYTE colour[3]) const {
    long long sum[3] = {0, 0, 0};
    long long count = 0;
    ForEachSpan(cx, cy, reach, [&](int y, int first, int last) {
      const BYTE* p = source_.Pixel(first, y);
      for (int x = first; x <= last; ++x, p += 3) {
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
      }
      count += last - first + 1;
    });
    if (count == 0) return false;
    for (int c = 0; c < 3; ++c) colour[c] = BYTE(int(double(sum[c]) / double(count)));
    return true;
  }

  PixelRows<const BYTE> source_;
  PixelRows<BYTE> target_;
  int radius_;
  std::vector<int> discReach_;
  std::vector<int> squareReach_;
};

// One pass of tiles: rows of tiles from `start` upward, 2r apart, each
// shifted against the next; the tile row through y starts at column
// r * ((y / 2r) % 2 + shift) (division and remainder truncate toward zero,
// so a row through -r counts as even).
//
// The tiles' colours depend on the source alone, so they are found first,
// a row of tiles at a time, with the pass's row step before each row of
// tiles; only then are the tiles written, each target row by itself with
// the tiles that reach it in the pass's order. A pixel thus receives the
// same writes in the same order as when the tiles are laid one by one, and
// keeps the last, while rows of tiles and rows of pixels can be computed on
// several threads.
void LayPass(TileLayer& layer, int width, int height, int radius, int start, int shift, bool round,
             const std::function<void()>& rowStep) {
  const int pitch = 2 * radius;
  const int tileRows = (height + pitch - start + pitch - 1) / pitch;
  if (tileRows <= 0) return;
  auto rowY = [&](int k) { return start + k * pitch; };
  auto firstX = [&](int k) { return radius * ((rowY(k) / pitch) % 2 + shift); };
  // Every row of tiles starts at -r or 0, so each holds at most this many.
  const int perRow = (width + 2 * pitch + pitch - 1) / pitch;
  std::vector<TileColour> colours(std::size_t(tileRows) * std::size_t(perRow));
  RunRows(
      0, tileRows,
      [&](int first, int last, const RowHook& beforeRow) {
        for (int k = first; k < last; ++k) {
          beforeRow(k);
          TileColour* row = &colours[std::size_t(k) * std::size_t(perRow)];
          for (int x = firstX(k), i = 0; x < width + pitch; x += pitch, ++i)
            row[i] = round ? layer.RoundColour(x, rowY(k)) : layer.SquareColour(x, rowY(k));
        }
      },
      [&](int) {
        if (rowStep) rowStep();
      });
  const std::vector<int>& reach = layer.Reach(round);
  RunRows(0, height, [&](int first, int last, const RowHook&) {
    for (int y = first; y < last; ++y) {
      // The rows of tiles whose cells y - r .. y + r reach this row.
      const int lowest = std::max(0, (y - radius - start + pitch - 1) / pitch);
      const int highest = std::min(tileRows - 1, (y + radius - start) / pitch);
      for (int k = lowest; k <= highest; ++k) {
        const TileColour* row = &colours[std::size_t(k) * std::size_t(perRow)];
        for (int x = firstX(k), i = 0; x < width + pitch; x += pitch, ++i)
          if (row[i].writes) layer.FillRow(x, rowY(k), y, reach, row[i].bgr);
      }
    }
  });
}

}  // namespace

void LayCircleMosaic(PixelRows<const BYTE> source, PixelRows<BYTE> target, int radius, int squareness,
                     CircleMosaicRows rows, const std::function<void()>& rowStep) {
  if (radius < 1) return;
  TileLayer layer(source, target, radius, squareness);
  const int width = target.width, height = target.height;
  LayPass(layer, width, height, radius, rows.squareStart, -1, false, rowStep);
  LayPass(layer, width, height, radius, rows.roundStart, 0, true, rowStep);
}

void CircleMosaicPreview(const BYTE* in, BYTE* out, int width, int height, int radius, int squareness) {
  LayCircleMosaic(ConstBufferView(in, width, height), BufferView(out, width, height), radius, squareness,
                  {0, radius}, nullptr);
}

void CPmImage::ApplyCircleMosaic(int radius, int squareness) {
  const int advance = 2 * radius;
  LayCircleMosaic(View(basePixels), EnsurePlane(pixels), radius, squareness, {-radius, 0},
                  [advance] { RowStep(advance); });
}
