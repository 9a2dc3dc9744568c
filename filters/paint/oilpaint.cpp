#include "filters/paint/oilpaint.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/luminance.h"
#include "filters/common/spraymodes.h"
#include "platform/core/rowrunner.h"

namespace {

// Row or column i + d of a window centred on i in 0..n-1: outside, the
// mirror image through the centre (i - d); on a picture smaller than the
// window even that can lie outside, and is then held at the edge.
inline int ThroughCentre(int i, int d, int n) {
  int j = i + d;
  if (j < 0 || j >= n) j = i - d;
  return std::clamp(j, 0, n - 1);
}

// A rectangle of work: rows and columns first..last-1.
struct Pass {
  int rowFirst, rowLast, columnFirst, columnLast;
};

// The five passes, cut to the picture. Their rows number 3 x height on a
// picture at least 2r + 2 each way; each pass reflects only where its
// windows can leave the picture, which the rule above does by itself.
std::array<Pass, 5> Passes(int width, int height, int r) {
  std::array<Pass, 5> passes = {{
      {r, height - r - 1, r, width - r - 1},
      {0, r, r, width - r - 1},
      {height - r - 1, height, r, width - r - 1},
      {0, height, 0, r},
      {0, height, width - r - 1, width},
  }};
  for (Pass& p : passes) {
    p.rowFirst = std::max(p.rowFirst, 0);
    p.rowLast = std::min(p.rowLast, height);
    p.columnFirst = std::max(p.columnFirst, 0);
    p.columnLast = std::min(p.columnLast, width);
  }
  return passes;
}

// One band's scratch: the window's rows and columns, its classes, and how
// often each class occurs (all zero between pixels).
class Window {
 public:
  Window(int radius, const PixelRows<const BYTE>& in, const std::vector<BYTE>& classes)
      : r_(radius),
        side_(2 * radius + 1),
        in_(in),
        classes_(classes),
        rows_(std::size_t(side_), 0),
        columns_(std::size_t(side_), 0),
        samples_(std::size_t(side_) * std::size_t(side_), 0) {}

  void SetRow(int y) {
    for (int d = -r_; d <= r_; ++d) rows_[std::size_t(d + r_)] = ThroughCentre(y, d, in_.height);
  }

  // The pixel of column x on the row last set: the three bytes it takes.
  const BYTE* Source(int x, int y) {
    for (int d = -r_; d <= r_; ++d) columns_[std::size_t(d + r_)] = ThroughCentre(x, d, in_.width);
    std::size_t k = 0;
    for (const int row : rows_) {
      const BYTE* line = classes_.data() + std::size_t(row) * std::size_t(in_.width);
      for (const int column : columns_) {
        const BYTE c = line[column];
        samples_[k++] = c;
        ++count_[c];
      }
    }
    // The first sample whose class is strictly more frequent than any met
    // before: the first pixel of the most frequent class, the class met
    // first winning a tie.
    std::size_t best = 0;
    int bestCount = 0;
    for (std::size_t i = 0; i < k; ++i)
      if (count_[samples_[i]] > bestCount) {
        bestCount = count_[samples_[i]];
        best = i;
      }
    for (std::size_t i = 0; i < k; ++i) count_[samples_[i]] = 0;
    if (bestCount <= 1) return in_.Pixel(x, y);
    return in_.Pixel(columns_[best % std::size_t(side_)], rows_[best / std::size_t(side_)]);
  }

 private:
  int r_;
  int side_;
  const PixelRows<const BYTE>& in_;
  const std::vector<BYTE>& classes_;
  std::vector<int> rows_;
  std::vector<int> columns_;
  std::vector<BYTE> samples_;
  std::array<int, 256> count_{};
};

}  // namespace

void OilPaint(PixelRows<const BYTE> in, PixelRows<BYTE> out, int radius, int step,
              const std::function<void()>& rowStep) {
  if (radius < 1 || step < 1 || in.width <= 0 || in.height <= 0) return;
  const int width = in.width;
  std::vector<BYTE> classes(std::size_t(width) * std::size_t(in.height));
  RunRows(0, in.height, [&](int first, int last, const RowHook&) {
    for (int y = first; y < last; ++y) {
      const BYTE* p = in.Row(y);
      BYTE* c = classes.data() + std::size_t(y) * std::size_t(width);
      for (int x = 0; x < width; ++x, p += 3) c[x] = BYTE(int(LuminanceBlueLast(p)) / step);
    }
  });
  for (const Pass& pass : Passes(width, in.height, radius)) {
    RunRows(
        pass.rowFirst, pass.rowLast,
        [&](int first, int last, const RowHook& beforeRow) {
          Window window(radius, in, classes);
          for (int y = first; y < last; ++y) {
            beforeRow(y);
            window.SetRow(y);
            for (int x = pass.columnFirst; x < pass.columnLast; ++x) {
              const BYTE* s = window.Source(x, y);
              BYTE* d = out.Pixel(x, y);
              d[0] = s[0];
              d[1] = s[1];
              d[2] = s[2];
            }
          }
        },
        [&](int) {
          if (rowStep) rowStep();
        });
  }
}

void PreviewOilPainting(const BYTE* in, BYTE* out, int width, int height, int radius, int step) {
  OilPaint(ConstBufferView(in, width, height), BufferView(out, width, height), radius, step);
}

void RegisterOilPaintPreview() {
  spray::RegisterSprayPreview(11, [](const BYTE* in, BYTE* out, int w, int h, const spray::SprayArgs& a) {
    PreviewOilPainting(in, out, w, h, a.position1, a.position2);
  });
}
