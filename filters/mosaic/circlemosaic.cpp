#include "filters/mosaic/circlemosaic.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/progress.h"

namespace {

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

  void SquareTile(int cx, int cy) {
    BYTE colour[3] = {0, 0, 0};
    if (!Average(cx, cy, discReach_, colour)) Average(cx, cy, squareReach_, colour);
    Fill(cx, cy, squareReach_, colour);
  }

  void RoundTile(int cx, int cy) {
    // The disc's pixels in the picture are the ones it averages: with none,
    // there is nothing to write either.
    BYTE colour[3];
    if (Average(cx, cy, discReach_, colour)) Fill(cx, cy, discReach_, colour);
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

  void Fill(int cx, int cy, const std::vector<int>& reach, const BYTE colour[3]) {
    ForEachSpan(cx, cy, reach, [&](int y, int first, int last) {
      BYTE* p = target_.Pixel(first, y);
      for (int x = first; x <= last; ++x, p += 3) {
        p[0] = colour[0];
        p[1] = colour[1];
        p[2] = colour[2];
      }
    });
  }

  PixelRows<const BYTE> source_;
  PixelRows<BYTE> target_;
  int radius_;
  std::vector<int> discReach_;
  std::vector<int> squareReach_;
};

}  // namespace

void LayCircleMosaic(PixelRows<const BYTE> source, PixelRows<BYTE> target, int radius, int squareness,
                     CircleMosaicRows rows, const std::function<void()>& rowStep) {
  if (radius < 1) return;
  TileLayer layer(source, target, radius, squareness);
  const int width = target.width, height = target.height;
  const int r = radius;
  const int pitch = 2 * r;
  // Row starts x0: division and remainder truncate toward zero, so a row
  // index of -r counts as even.
  for (int y = rows.squareStart; y < height + pitch; y += pitch) {
    if (rowStep) rowStep();
    for (int x = r * ((y / pitch) % 2 - 1); x < width + pitch; x += pitch) layer.SquareTile(x, y);
  }
  for (int y = rows.roundStart; y < height + pitch; y += pitch) {
    if (rowStep) rowStep();
    for (int x = r * ((y / pitch) % 2); x < width + pitch; x += pitch) layer.RoundTile(x, y);
  }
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
