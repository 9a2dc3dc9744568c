#include "filters/paint/painting.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "filters/common/scatter.h"
#include "platform/core/rowrunner.h"

namespace {

inline bool Inside(int x, int y, int width, int height) {
  return unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height);
}

// The pixel a window cell reads under the border rule.
inline const BYTE* BorderCell(const PixelRows<const BYTE>& in, int x, int y, int dx, int dy) {
  const int w = in.width, h = in.height;
  if (Inside(x + dx, y + dy, w, h)) return in.Pixel(x + dx, y + dy);
  if (Inside(x - dx, y - dy, w, h)) return in.Pixel(x - dx, y - dy);
  if (Inside(x - dx, y + dy, w, h)) return in.Pixel(x - dx, y + dy);
  if (Inside(x + dx, y - dy, w, h)) return in.Pixel(x + dx, y - dy);
  return in.Pixel(std::clamp(x - dx, 0, w - 1), std::clamp(y - dy, 0, h - 1));
}

// Pictures narrower or lower than 2r: each window gathered under the
// border rule and its three channels put in order.
void RankBySorting(const PixelRows<const BYTE>& in, const PixelRows<BYTE>& out, int r, int rank,
                   const std::function<void()>& rowStep) {
  const std::size_t n = std::size_t(2 * r + 1) * std::size_t(2 * r + 1);
  RunRows(
      0, in.height,
      [&](int first, int last, const RowHook& beforeRow) {
        std::array<std::vector<BYTE>, 3> values;
        for (std::vector<BYTE>& v : values) v.assign(n, 0);
        for (int y = first; y < last; ++y) {
          beforeRow(y);
          for (int x = 0; x < in.width; ++x) {
            std::size_t k = 0;
            for (int dy = -r; dy <= r; ++dy)
              for (int dx = -r; dx <= r; ++dx, ++k) {
                const BYTE* p = BorderCell(in, x, y, dx, dy);
                for (int c = 0; c < 3; ++c) values[std::size_t(c)][k] = p[c];
              }
            BYTE* d = out.Pixel(x, y);
            for (int c = 0; c < 3; ++c) {
              std::vector<BYTE>& v = values[std::size_t(c)];
              std::nth_element(v.begin(), v.begin() + rank, v.end());
              d[c] = v[std::size_t(rank)];
            }
          }
        }
      },
      [&](int) {
        if (rowStep) rowStep();
      });
}

// Window counts of one row's run from left to right, one channel at a
// time: how often each value occurs, in 256 fine and 16 coarse bins, and
// where the rank was last found (its coarse bin and the count of values
// below that bin), so that a step to the next pixel only adjusts.
//
// On a picture at least 2r wide and high the border rule gathers, in some
// order, the window's rows y + d (y - d where y + d is outside) crossed with
// its columns x + d (x - d where outside): the same values as the rule,
// and a rank depends on the values alone. Moving one pixel right in the
// middle of a row then drops one column and adds one.
class RunningCounts {
 public:
  RunningCounts(const PixelRows<const BYTE>& in, int r, int rank)
      : in_(in), r_(r), rank_(rank), rows_(std::size_t(2 * r + 1)) {}

  void Row(const PixelRows<BYTE>& out, int y) {
    for (int d = -r_; d <= r_; ++d) {
      const int row = Inside(0, y + d, 1, in_.height) ? y + d : y - d;
      rows_[std::size_t(d + r_)] = in_.Row(row);
    }
    for (int c = 0; c < 3; ++c) Channel(out.Row(y) + c, c);
  }

 private:
  int Column(int x, int d) const { return Inside(x + d, 0, in_.width, 1) ? x + d : x - d; }

  void Channel(BYTE* o, int c) {
    std::array<std::uint16_t, 256> fine{};
    std::array<std::uint16_t, 16> coarse{};
    int bin = 0, below = 0;
    const BYTE* const* rows = rows_.data();
    const int side = 2 * r_ + 1, width = in_.width, rank = rank_;
    const auto change = [&](int column, int by) {
      const std::size_t offset = 3 * std::size_t(column) + std::size_t(c);
      for (int i = 0; i < side; ++i) {
        const int v = rows[i][offset];
        fine[std::size_t(v)] = std::uint16_t(fine[std::size_t(v)] + by);
        coarse[std::size_t(v >> 4)] = std::uint16_t(coarse[std::size_t(v >> 4)] + by);
        below += (v >> 4) < bin ? by : 0;
      }
    };
    for (int d = -r_; d <= r_; ++d) change(Column(0, d), 1);
    for (int x = 0; x < width; ++x) {
      if (x > 0) {
        if (x - 1 - r_ >= 0 && x + r_ < width) {
          change(x - 1 - r_, -1);
          change(x + r_, 1);
        } else {
          for (int d = -r_; d <= r_; ++d) change(Column(x - 1, d), -1);
          for (int d = -r_; d <= r_; ++d) change(Column(x, d), 1);
        }
      }
      while (below > rank) below -= coarse[std::size_t(--bin)];
      while (below + coarse[std::size_t(bin)] <= rank) below += coarse[std::size_t(bin++)];
      // Within the bin, from whichever end is nearer the rank.
      const std::uint16_t* f = fine.data() + 16 * bin;
      int v, count;
      if (2 * (rank - below) < coarse[std::size_t(bin)]) {
        v = 0;
        count = below;
        while (count + f[v] <= rank) count += f[v++];
      } else {
        count = below + coarse[std::size_t(bin)];  // values up to the bin's end
        v = 15;
        while (count - f[v] > rank) count -= f[v--];
      }
      o[3 * std::size_t(x)] = BYTE(16 * bin + v);
    }
  }

  const PixelRows<const BYTE>& in_;
  int r_;
  int rank_;
  std::vector<const BYTE*> rows_;
};

}  // namespace

int WindowRank(int radius, int rank) {
  const int n = (2 * radius + 1) * (2 * radius + 1);
  return std::clamp(rank, 0, n - 1);
}

void RankFilter(PixelRows<const BYTE> in, PixelRows<BYTE> out, int radius, int rank,
                const std::function<void()>& rowStep) {
  if (radius < 1 || in.width <= 0 || in.height <= 0) return;
  rank = WindowRank(radius, rank);
  if (in.width < 2 * radius || in.height < 2 * radius) {
    RankBySorting(in, out, radius, rank, rowStep);
    return;
  }
  RunRows(
      0, in.height,
      [&](int first, int last, const RowHook& beforeRow) {
        RunningCounts counts(in, radius, rank);
        for (int y = first; y < last; ++y) {
          beforeRow(y);
          counts.Row(out, y);
        }
      },
      [&](int) {
        if (rowStep) rowStep();
      });
}

void PreviewPainting(const BYTE* in, BYTE* out, int width, int height, int radius, int rank) {
  RankFilter(ConstBufferView(in, width, height), BufferView(out, width, height), radius, rank);
}

void PreviewWashi(const BYTE* in, BYTE* out, int width, int height, int radius, int rank, int roughness) {
  if (width <= 0 || height <= 0) return;
  std::vector<BYTE> scattered(in, in + std::size_t(width) * 3 * std::size_t(height));
  ScatterUniform(BufferPlanes(in, scattered.data(), width, height), roughness, false);
  RankFilter(ConstBufferView(scattered.data(), width, height), BufferView(out, width, height), radius, rank);
}

RoughnessRange WashiRoughness(int width, int height) {
  const int longer = std::max(width, height) / 10;
  const int m = std::max(longer, 2);
  return {2, m, std::max(m / 10, 2)};
}
