#include "filters/tone/resize.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <vector>

#include "tests/filters/failing_new.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
using Method = std::function<void(CPmImage&, int, int)>;

const Method kNearest = [](CPmImage& i, int w, int h) { resize::ResizeNearest(i, w, h); };
const Method kBilinear = [](CPmImage& i, int w, int h) { resize::ResizeBilinear(i, w, h); };
Method Shrink(std::optional<COLORREF> ignore) {
  return [ignore](CPmImage& i, int w, int h) { resize::FineShrink(i, w, h, ignore); };
}

// A picture whose red byte is the column and whose blue byte is the stored row.
FilterImage Grid(int w, int h) {
  return FilterImage(w, h, [](int x, int r) { return Rgb{x, 7, r}; });
}

std::vector<int> RedRow(const FilterImage& f, int r) {
  std::vector<int> row;
  for (int x = 0; x < f.image.width; ++x) row.push_back(f.Current(x, r)[0]);
  return row;
}
std::vector<int> BlueColumn(const FilterImage& f, int x) {
  std::vector<int> column;
  for (int r = 0; r < f.image.height; ++r) column.push_back(f.Current(x, r)[2]);
  return column;
}

TEST(Resize, SourcePositionsNeverReachTheLastColumn) {
  const struct {
    const char* what;
    Method method;
    int from, to;
    std::vector<int> columns;
  } cases[] = {
      {"nearest to the same size", kNearest, 4, 4, {0, 1, 2, 2}},
      {"nearest 3 to 6", kNearest, 3, 6, {0, 0, 1, 1, 1, 2}},
      {"nearest from one column", kNearest, 1, 5, {0, 0, 0, 0, 0}},
      {"bilinear from one column", kBilinear, 1, 5, {0, 0, 0, 0, 0}},
      // Boxes one pixel wide: a point sample at trunc(j * 99 / 50).
      {"fine shrink 100 to 50", Shrink(0xFFFFFF), 100, 50, {0, 1, 3, 5, 7, 9}},
  };
  for (const auto& c : cases) {
    for (bool rows : {false, true}) {
      // The same along the rows: blue carries the stored row.
      FilterImage f = rows ? Grid(2, c.from) : Grid(c.from, 2);
      c.method(f.image, rows ? 2 : c.to, rows ? c.to : 2);
      std::vector<int> got = rows ? BlueColumn(f, 0) : RedRow(f, 0);
      got.resize(c.columns.size());
      EXPECT_EQ(got, c.columns) << c.what << (rows ? " (rows)" : "");
    }
  }
}

TEST(Resize, BilinearApproachesTheLastColumn) {
  FilterImage f({{0, 0, 0}, {100, 100, 100}, {200, 200, 200}});
  resize::ResizeBilinear(f.image, 6, 1);
  EXPECT_EQ(GreyRow(f.image, f.image.pixels, 0), (std::vector<int>{0, 33, 66, 100, 133, 166}));
}

TEST(Resize, BilinearWeighsFourNeighbours) {
  // 3 x 3 to 4 x 4: the position of new pixel (1, 1) is (0.5, 0.5) and of
  // (3, 3) is (1.5, 1.5); each byte truncates the weighted sum.
  FilterImage f(3, 3, [](int x, int r) { return Rgb{10 * x + 90 * r, 1, 255 - 50 * x - 30 * r}; });
  resize::ResizeBilinear(f.image, 4, 4);
  EXPECT_EQ(f.Current(1, 1), (Rgb{50, 1, 215}));
  EXPECT_EQ(f.Current(3, 3), (Rgb{150, 1, 135}));
}

TEST(FineShrink, BoxWidthIsTheReciprocalOfTheStoredScale) {
  // 94 columns to 1: 1 / (1 / 93.0) is just below 93, so the box is 92
  // wide: the mean of columns 0 .. 91 is 45 (with 93 it would be 46).
  FilterImage f = Grid(94, 2);
  resize::FineShrink(f.image, 1, 1, std::nullopt);
  EXPECT_EQ(f.Current(0, 0), (Rgb{45, 7, 0}));
  // 100 to 30: boxes three wide starting at trunc(j * 3.3).
  FilterImage g = Grid(100, 2);
  resize::FineShrink(g.image, 30, 1, std::nullopt);
  EXPECT_EQ(RedRow(g, 0)[0], 1);   // 0, 1, 2
  EXPECT_EQ(RedRow(g, 0)[1], 4);   // 3, 4, 5
  EXPECT_EQ(RedRow(g, 0)[2], 7);   // 6, 7, 8
  EXPECT_EQ(RedRow(g, 0)[3], 10);  // 9, 10, 11
}

TEST(FineShrink, IgnoreColour) {
  // 7 x 2 to 2 x 1: boxes of 3 columns starting at 0 and 3.
  const Rgb white{255, 255, 255};
  const std::vector<Rgb> row = {white, white, white, {30, 60, 90}, white, {90, 0, 30}, white};
  const struct {
    const char* what;
    std::optional<COLORREF> ignore;
    Rgb left, right;
  } cases[] = {
      {"a box of the ignore colour alone gives that colour", 0xFFFFFF, white, {60, 30, 60}},
      {"no ignore colour: white is averaged in", std::nullopt, white, {125, 105, 125}},
      {"another ignore colour", RGB(90, 0, 30), white, {142, 157, 172}},
  };
  for (const auto& c : cases) {
    FilterImage f(7, 2, [&](int x, int) { return row[std::size_t(x)]; });
    resize::FineShrink(f.image, 2, 1, c.ignore);
    EXPECT_EQ(f.Current(0, 0), c.left) << c.what;
    EXPECT_EQ(f.Current(1, 0), c.right) << c.what;
  }
}

TEST(FineShrink, BoxesAreAtLeastOnePixel) {
  // An enlargement or a source one pixel high would make an empty box: it is
  // one pixel, a point sample, never the ignore colour over everything.
  FilterImage f = Grid(3, 1);
  resize::FineShrink(f.image, 5, 1, 0xFFFFFF);
  EXPECT_EQ(RedRow(f, 0), (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST(Resize, NewSizeNewPlaneAndOneRowStepPerNewRow) {
  for (const Method& m : {kNearest, kBilinear, Shrink(0xFFFFFF)}) {
    FilterImage f = FilterImage::Random(9, 7, 3);
    RecordingFrame frame;
    m(f.image, 5, 4);
    EXPECT_EQ(f.image.width, 5);
    EXPECT_EQ(f.image.height, 4);
    EXPECT_EQ(frame.RowSteps(), 4);
    // Stride 16 for width 5: the new plane's padding is zero.
    EXPECT_EQ(PaddingBytes(f.image, f.image.pixels), std::vector<BYTE>(4, 0));
  }
}

TEST(Resize, FailedAllocationLeavesTheImageAsItWas) {
  for (const Method& m : {kNearest, kBilinear, Shrink(0xFFFFFF)}) {
    FilterImage f = FilterImage::Random(9, 7, 3);
    const BYTE* before = f.image.pixels;
    const std::vector<BYTE> bytes = PlaneBytes(f.image, f.image.pixels);
    {
      FailingArrayNew failing(1000);
      EXPECT_THROW(m(f.image, 300, 200), std::bad_alloc);
    }
    EXPECT_EQ(f.image.width, 9);
    EXPECT_EQ(f.image.height, 7);
    EXPECT_EQ(f.image.pixels, before);
    EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), bytes);
  }
}

}  // namespace
