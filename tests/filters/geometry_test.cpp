#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "tests/filters/failing_new.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
using Method = void (*)(CPmImage&);
using Grid = std::vector<std::vector<int>>;  // labels by stored row (bottom first), then column

// Pixel (x, r) carries the label 10 * r + x + 1 as blue, label + 100 as
// green and label + 200 as red, so a pixel moved whole keeps its label.
FilterImage Labelled(int width, int height) {
  return FilterImage(width, height, [](int x, int r) {
    const int label = 10 * r + x + 1;
    return Rgb{label + 200, label + 100, label};
  });
}

// The label of every pixel of the current plane; -1 for a pixel whose
// bytes do not belong together.
Grid Labels(const FilterImage& f) {
  Grid grid;
  for (int r = 0; r < f.image.height; ++r) {
    grid.emplace_back();
    for (int x = 0; x < f.image.width; ++x) {
      const Rgb p = f.Current(x, r);
      grid.back().push_back(p[0] == p[2] + 200 && p[1] == p[2] + 100 ? p[2] : -1);
    }
  }
  return grid;
}

const struct {
  const char* what;
  Method method;
  Grid after;  // of the 3 x 2 image {{1, 2, 3}, {11, 12, 13}}
} kRearrangements[] = {
    {"flip horizontal", [](CPmImage& i) { i.FlipHorizontal(); }, {{3, 2, 1}, {13, 12, 11}}},
    {"flip vertical", [](CPmImage& i) { i.FlipVertical(); }, {{11, 12, 13}, {1, 2, 3}}},
    {"flip both", [](CPmImage& i) { i.FlipBoth(); }, {{13, 12, 11}, {3, 2, 1}}},
    {"rotate 180", [](CPmImage& i) { i.Rotate180(); }, {{13, 12, 11}, {3, 2, 1}}},
    // The top-left corner (11) moves to the top-right; the old bottom row
    // read left to right becomes the new left column read top down.
    {"rotate clockwise", [](CPmImage& i) { i.Rotate90Clockwise(); }, {{3, 13}, {2, 12}, {1, 11}}},
    // The top-left corner moves to the bottom-left.
    {"rotate counter-clockwise", [](CPmImage& i) { i.Rotate90CounterClockwise(); }, {{11, 1}, {12, 2}, {13, 3}}},
    // Cells with x + r odd take the mirror; the middle column is its own.
    {"half flip horizontal", [](CPmImage& i) { i.HalfFlipHorizontal(); }, {{1, 2, 3}, {13, 12, 11}}},
    {"half flip vertical", [](CPmImage& i) { i.HalfFlipVertical(); }, {{1, 12, 3}, {1, 12, 3}}},
    {"half flip both", [](CPmImage& i) { i.HalfFlipBoth(); }, {{1, 12, 3}, {3, 12, 1}}},
};

TEST(Geometry, RearrangesWholePixels) {
  for (const auto& c : kRearrangements) {
    FilterImage f = Labelled(3, 2);
    c.method(f.image);
    EXPECT_EQ(Labels(f), c.after) << c.what;
  }
}

TEST(Geometry, OneRowStepPerWrittenRow) {
  // 5 x 3: the same-size methods write 3 rows, the quarter turns 5.
  for (const auto& c : kRearrangements) {
    FilterImage f = Labelled(5, 3);
    RecordingFrame frame;
    c.method(f.image);
    const bool turned = c.after.size() == 3;  // the quarter turns make 3 rows of the 3 x 2 image
    const int rows = f.image.height;
    EXPECT_EQ(rows, turned ? 5 : 3) << c.what;
    EXPECT_EQ(frame.RowSteps(), rows) << c.what;
    EXPECT_EQ(frame.pos, rows) << c.what;
  }
}

TEST(Geometry, QuarterTurnsSwapTheSizeAndMakeAFreshPlane) {
  for (Method turn : {Method([](CPmImage& i) { i.Rotate90Clockwise(); }),
                      Method([](CPmImage& i) { i.Rotate90CounterClockwise(); })}) {
    FilterImage f = Labelled(5, 3);
    turn(f.image);
    EXPECT_EQ(f.image.width, 3);
    EXPECT_EQ(f.image.height, 5);
    // Stride 12 for width 3: the padding of the new plane is zero.
    EXPECT_EQ(PaddingBytes(f.image, f.image.pixels), std::vector<BYTE>(15, 0));
  }
}

TEST(Geometry, SameSizeMethodsAllocateAMissingCurrentPlane) {
  for (const auto& c : kRearrangements) {
    FilterImage kept = Labelled(3, 2);
    c.method(kept.image);
    FilterImage fresh = Labelled(3, 2);
    delete[] fresh.image.pixels;
    fresh.image.pixels = nullptr;
    c.method(fresh.image);
    EXPECT_EQ(Labels(fresh), Labels(kept)) << c.what;
  }
}

// Runs the methods one after the other as commands do (each backs up the
// result of the previous one) and returns the final image's pixels (the
// padding differs: a quarter turn makes a fresh zero-filled plane).
std::vector<BYTE> AfterCommands(const std::vector<Method>& methods, int* width = nullptr, int* height = nullptr) {
  FilterImage f = FilterImage::Random(5, 3, 7);
  for (Method m : methods) f.Command(m);
  if (width) *width = f.image.width;
  if (height) *height = f.image.height;
  return f.AsBuffer(f.image.pixels);
}

TEST(Geometry, TurnsComposeToTheIdentityAndToHalfTurns) {
  const Method cw = [](CPmImage& i) { i.Rotate90Clockwise(); };
  const Method ccw = [](CPmImage& i) { i.Rotate90CounterClockwise(); };
  const Method half = [](CPmImage& i) { i.Rotate180(); };
  const Method flipBoth = [](CPmImage& i) { i.FlipBoth(); };
  const std::vector<BYTE> start = AfterCommands({});
  int w = 0, h = 0;
  EXPECT_EQ(AfterCommands({cw, ccw}, &w, &h), start);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(AfterCommands({ccw, cw}), start);
  EXPECT_EQ(AfterCommands({cw, cw, cw, cw}), start);
  EXPECT_EQ(AfterCommands({cw, cw}), AfterCommands({half}));
  EXPECT_EQ(AfterCommands({ccw, ccw}), AfterCommands({half}));
  EXPECT_EQ(AfterCommands({flipBoth}), AfterCommands({half}));
  EXPECT_EQ(AfterCommands({half, half}), start);
}

TEST(Geometry, HalfMirrorsTwice) {
  const Method halfH = [](CPmImage& i) { i.HalfFlipHorizontal(); };
  const Method halfV = [](CPmImage& i) { i.HalfFlipVertical(); };
  const Method halfBoth = [](CPmImage& i) { i.HalfFlipBoth(); };
  // Odd width: the second pass restores the image. Even width: it changes nothing.
  for (int width : {5, 4}) {
    FilterImage once = FilterImage::Random(width, 3, 11), twice = FilterImage::Random(width, 3, 11);
    const std::vector<BYTE> start = PlaneBytes(once.image, once.image.pixels);
    once.Command(halfH);
    twice.Command(halfH);
    twice.Command(halfH);
    EXPECT_EQ(PlaneBytes(twice.image, twice.image.pixels),
              width % 2 ? start : PlaneBytes(once.image, once.image.pixels))
        << width;
  }
  // The same along the rows: height 3 (odd) restores the image.
  FilterImage f = FilterImage::Random(4, 3, 12);
  const std::vector<BYTE> start = PlaneBytes(f.image, f.image.pixels);
  f.Command(halfV);
  f.Command(halfV);
  EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), start);
  // The bottom-left pixel never moves.
  for (Method m : {halfH, halfV, halfBoth}) {
    FilterImage g = Labelled(4, 4);
    m(g.image);
    EXPECT_EQ(Labels(g)[0][0], 1);
  }
}

TEST(Geometry, OnePixelStaysAsItIs) {
  for (const auto& c : kRearrangements) {
    FilterImage f = Labelled(1, 1);
    c.method(f.image);
    EXPECT_EQ(Labels(f), (Grid{{1}})) << c.what;
  }
}

TEST(Geometry, ATurnThatCannotAllocateLeavesTheImageWhole) {
  for (Method turn : {Method([](CPmImage& i) { i.Rotate90Clockwise(); }),
                      Method([](CPmImage& i) { i.Rotate90CounterClockwise(); })}) {
    FilterImage f = Labelled(5, 3);
    const BYTE* plane = f.image.pixels;
    const std::vector<BYTE> before = PlaneBytes(f.image, f.image.pixels);
    RecordingFrame frame;
    {
      FailingArrayNew failing(Stride24(3) * 5);
      EXPECT_THROW(turn(f.image), std::bad_alloc);
    }
    EXPECT_EQ(f.image.width, 5);
    EXPECT_EQ(f.image.height, 3);
    EXPECT_EQ(f.image.pixels, plane);
    EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), before);
    EXPECT_NE(f.image.basePixels, nullptr);
    EXPECT_EQ(frame.RowSteps(), 0);
  }
}

}  // namespace
