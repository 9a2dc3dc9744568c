/*
 * Implements the resampling in resize.h. Scale turns a new index into a source position, and
 * Replace builds a plane of the new size with a fill lambda that reads the image's base plane,
 * then swaps it in. The nearest, bilinear and box-average fills each report one row step per new
 * row. The size dialogs' arithmetic follows at the end.
 */
#include "filters/tone/resize.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/planes.h"
#include "engine/pmimage.h"
#include "platform/core/progress.h"

namespace resize {
namespace {

// New index -> source position along one axis: i / (n' / (n - 1)).
class Scale {
 public:
  // Example: W = 4 and W' = 6 give s = 2, so columns 0..5 map to 0, 0.5, … 2.5; source column 3 is
  // never reached. A source of size 0 or 1 maps everything to 0.
  Scale(int sourceSize, int newSize) : single_(sourceSize <= 1), s_(single_ ? 0.0 : double(newSize) / (sourceSize - 1)) {}
  double Position(int i) const { return single_ ? 0.0 : i / s_; }
  // trunc(1 / s), the reciprocal of the stored double; at least 1.
  int Box() const {
    // Example: W = 100 and W' = 10 give s = 10/99 and 1/s = 9.9, so the box is 9; an enlargement
    // (s > 1) or a single-pixel source gives 0, raised to 1.
    const int box = single_ ? 0 : int(1 / s_);
    return box < 1 ? 1 : box;
  }

 private:
  bool single_;
  double s_;
};

BYTE* NewPlane(int width, int height) {
  // The trailing () zero-fills the plane; a negative height allocates nothing instead of wrapping
  // around.
  return new BYTE[std::size_t(Stride24(width)) * std::size_t(height > 0 ? height : 0)]();
}

// Fills a new plane of the new size with fill(base, width, height, plane)
// and only then swaps it in and gives the image the new size.
template <class FillFn>
void Replace(CPmImage& image, int newWidth, int newHeight, const FillFn& fill) {
  // If the allocation or fill throws, the unique_ptr frees the plane before pixels is touched.
  // fill reads basePixels, so the old current plane can be deleted afterwards.
  std::unique_ptr<BYTE[]> plane(NewPlane(newWidth, newHeight));
  fill(image.basePixels, image.width, image.height, plane.get());
  delete[] image.pixels;
  image.pixels = plane.release();
  image.width = newWidth;
  image.height = newHeight;
}

}  // namespace

void ResizeNearest(CPmImage& image, int newWidth, int newHeight) {
  Replace(image, newWidth, newHeight, [&](const BYTE* base, int w, int h, BYTE* target) {
    const Scale sx(w, newWidth), sy(h, newHeight);
    std::vector<int> columns(std::size_t(newWidth > 0 ? newWidth : 0));
    // Column offsets are computed once and rounded by adding 0.5. Example: position 1.5 becomes
    // pixel 2, byte offset 6.
    for (int j = 0; j < newWidth; ++j) columns[std::size_t(j)] = 3 * int(sx.Position(j) + 0.5);
    for (int i = 0; i < newHeight; ++i) {
      RowStep();
      // Positions stay below n − 1, so rounding reaches the last row at most.
      const BYTE* in = PlaneRow(base, w, int(sy.Position(i) + 0.5));
      BYTE* out = PlaneRow(target, newWidth, i);
      for (int j = 0; j < newWidth; ++j, out += 3) std::memcpy(out, in + columns[std::size_t(j)], 3);
    }
  });
}

void ResizeBilinear(CPmImage& image, int newWidth, int newHeight) {
  Replace(image, newWidth, newHeight, [&](const BYTE* base, int w, int h, BYTE* target) {
    const Scale sx(w, newWidth), sy(h, newHeight);
    struct Column {
      int x0, x1;  // byte offsets of the left and right neighbours
      double fx;
    };
    std::vector<Column> columns(std::size_t(newWidth > 0 ? newWidth : 0));
    for (int j = 0; j < newWidth; ++j) {
      const double xx = sx.Position(j);
      const int x0 = int(xx);
      // The right neighbour of a one-pixel source has weight 0: the edge
      // pixel stands in for it.
      columns[std::size_t(j)] = {3 * x0, 3 * (x0 + 1 < w ? x0 + 1 : x0), xx - x0};
    }
    for (int i = 0; i < newHeight; ++i) {
      RowStep();
      const double yy = sy.Position(i);
      const int y0 = int(yy);
      const double fy = yy - y0;
      const BYTE* row0 = PlaneRow(base, w, y0);
      // At the last row, or with a one-pixel-high source, the lower row stands in for the upper
      // one, as the columns do at 307.
      const BYTE* row1 = PlaneRow(base, w, y0 + 1 < h ? y0 + 1 : y0);
      BYTE* out = PlaneRow(target, newWidth, i);
      for (const Column& col : columns) {
        const double fx = col.fx;
        // The four weights add up to 1; the sum is truncated, not rounded. Example: fx = 0.5, fy =
        // 0, neighbours 10 and 11 give 10.5, stored as 10.
        const double w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
        const BYTE* p00 = row0 + col.x0;
        const BYTE* p10 = row0 + col.x1;
        const BYTE* p01 = row1 + col.x0;
        const BYTE* p11 = row1 + col.x1;
        for (int c = 0; c < 3; ++c)
          *out++ = BYTE(int(w00 * p00[c] + w10 * p10[c] + w01 * p01[c] + w11 * p11[c]));
      }
    }
  });
}

void ShrinkByBoxes(const BYTE* source, int width, int height, BYTE* target, int targetWidth, int targetHeight,
                   std::optional<COLORREF> ignore) {
  const Scale sx(width, targetWidth), sy(height, targetHeight);
  const int bw = sx.Box(), bh = sy.Box();
  // The ignore colour is stored as blue, green, red to match the stored pixel bytes; it is only
  // compared with when ignore is set.
  const BYTE skip[3] = {GetBValue(ignore.value_or(0)), GetGValue(ignore.value_or(0)), GetRValue(ignore.value_or(0))};
  for (int i = 0; i < targetHeight; ++i) {
    RowStep();
    const int y0 = int(sy.Position(i));
    BYTE* out = PlaneRow(target, targetWidth, i);
    for (int j = 0; j < targetWidth; ++j, out += 3) {
      const int x0 = int(sx.Position(j));
      // 64-bit sums cannot overflow, however large the box.
      std::int64_t sum[3] = {0, 0, 0};
      std::int64_t count = 0;
      // The box is clipped at the source's right and top edges, so boxes near the end average
      // fewer pixels.
      for (int y = y0; y < y0 + bh && y < height; ++y) {
        const BYTE* p = PlaneRow(source, width, y) + 3 * x0;
        for (int x = x0; x < x0 + bw && x < width; ++x, p += 3) {
          if (ignore && p[0] == skip[0] && p[1] == skip[1] && p[2] == skip[2]) continue;
          sum[0] += p[0];
          sum[1] += p[1];
          sum[2] += p[2];
          ++count;
        }
      }
      if (count == 0 && ignore) {
        std::memcpy(out, skip, 3);
        continue;
      }
      // An empty box without an ignore colour divides zero sums by 1, giving black; averages are
      // truncated.
      const std::int64_t n = count == 0 ? 1 : count;
      for (int c = 0; c < 3; ++c) out[c] = BYTE(sum[c] / n);
    }
  }
}

void FineShrink(CPmImage& image, int newWidth, int newHeight, std::optional<COLORREF> ignore) {
  Replace(image, newWidth, newHeight, [&](const BYTE* base, int w, int h, BYTE* target) {
    ShrinkByBoxes(base, w, h, target, newWidth, newHeight, ignore);
  });
}

int TypedSize(const std::string& text) {
  // Only the first 9 characters are read, so the number fits an int. Example: "12345678901" gives
  // 123456789.
  const std::string first = text.substr(0, 9);
  return int(std::strtol(first.c_str(), nullptr, 10));
}

int KeepAspect(int typed, int from, int to) {
  if (from == 0) return 0;
  // Example: typed 300 with from 400 and to 200 gives 150. The product is 64-bit, so 9-digit input
  // cannot overflow, and a negative result is clamped to 0.
  const std::int64_t value = std::int64_t(typed) * to / from;
  return int(std::clamp<std::int64_t>(value, 0, kMaxSize));
}

}  // namespace resize
