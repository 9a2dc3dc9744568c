// The directional kernels and the vagueness blur: the kernels' screen
// pattern and their array layout for planes and buffers, the combinations
// that build none, the traced edges of hand fixtures, and pictures smaller
// than the kernels.
#include "filters/sketch/directionalkernel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/blurkernel.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

std::vector<short> Weights(const DirectionalKernel& k) {
  return {k.weights.begin(), k.weights.begin() + k.side * k.side};
}

struct KernelCase {
  int direction, sensitivity, strength;
  std::vector<short> bottomUp;  // array rows from row 0 (the bottom row on screen)
};

TEST(DirectionalKernel, ArrayRowsForPlanesAndBuffers) {
  const KernelCase cases[] = {
      // "上", L 2, s 1
      {1, 2, 1, {0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      // "上", L 2, s 2
      {1, 2, 2, {0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
      // "左上", L 1, s 1
      {0, 1, 1, {0, 0, -1, 0, 0, 0, 1, 0, 0}},
      // "右", L 1, s 1
      {5, 1, 1, {0, 0, 0, -1, 0, 1, 0, 0, 0}},
      // "右下", L 1, s 1
      {8, 1, 1, {0, 0, 1, 0, 0, 0, -1, 0, 0}},
  };
  for (const KernelCase& c : cases) {
    SCOPED_TRACE(c.direction);
    const auto planes = BuildDirectionalKernel(c.direction, c.sensitivity, c.strength, KernelRows::kBottomUp);
    const auto buffers = BuildDirectionalKernel(c.direction, c.sensitivity, c.strength, KernelRows::kTopDown);
    ASSERT_TRUE(planes && buffers);
    EXPECT_EQ(Weights(*planes), c.bottomUp);
    // The buffers' array: the same rows, top row first.
    std::vector<short> topDown;
    const int n = planes->side;
    for (int row = n - 1; row >= 0; --row)
      topDown.insert(topDown.end(), c.bottomUp.begin() + row * n, c.bottomUp.begin() + (row + 1) * n);
    EXPECT_EQ(Weights(*buffers), topDown);
  }
}

TEST(DirectionalKernel, EveryAcceptedKernelHasTwoSNonZeroCellsOnOneLine) {
  int accepted = 0;
  for (int d = -2; d <= 10; ++d)
    for (int L = -1; L <= 7; ++L)
      for (int s = -1; s <= 7; ++s) {
        const auto k = BuildDirectionalKernel(d, L, s, KernelRows::kBottomUp);
        const bool valid = d >= 0 && d <= 8 && d != 4 && L >= 1 && L <= 5 && s >= 1 && s <= L;
        ASSERT_EQ(bool(k), valid) << d << " " << L << " " << s;
        if (!k) continue;
        ++accepted;
        int nonZero = 0, sum = 0;
        for (short w : Weights(*k)) {
          nonZero += w != 0;
          sum += w;
        }
        EXPECT_EQ(k->side, 2 * L + 1);
        EXPECT_EQ(nonZero, 2 * s);
        EXPECT_EQ(sum, 0);
        EXPECT_EQ(k->weights[std::size_t(L * k->side + L)], 0);
      }
  EXPECT_EQ(accepted, 120);
}

// A picture whose rows (stored row r) or columns are bright on one side.
FilterImage Halves(bool horizontal, int bright, int dark) {
  return FilterImage(6, 6, [=](int x, int r) {
    const int v = horizontal ? (r >= 3 ? bright : dark) : (x < 3 ? bright : dark);
    return Rgb{v, v, v};
  });
}

std::vector<int> Greys(FilterImage& image) {
  std::vector<int> out;
  for (int r = 5; r >= 0; --r)
    for (int x = 0; x < 6; ++x) out.push_back(image.Current(x, r)[0]);
  return out;
}

struct TraceCase {
  bool horizontal;
  int direction;
  std::vector<int> screen;  // greys, top row first
};

TEST(DirectionalKernel, TracesTheEdgeWhoseBrighterSideFacesTheDirection) {
  // bright 200, dark 50: the two lines next to the edge get 255 - 150.
  const TraceCase cases[] = {
      {true, 1, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 105, 105, 105, 105, 105, 105,
                 105, 105, 105, 105, 105, 105, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
      {true, 7, std::vector<int>(36, 255)},
      {false, 3, {255, 255, 105, 105, 255, 255, 255, 255, 105, 105, 255, 255, 255, 255, 105, 105, 255, 255,
                  255, 255, 105, 105, 255, 255, 255, 255, 105, 105, 255, 255, 255, 255, 105, 105, 255, 255}},
      {false, 5, std::vector<int>(36, 255)},
  };
  for (const TraceCase& c : cases) {
    FilterImage image = Halves(c.horizontal, 200, 50);
    ApplyDirectionalKernel(image.image, c.direction, 1, 1);
    EXPECT_EQ(Greys(image), c.screen) << c.direction;
  }
}

TEST(DirectionalKernel, RejectedCombinationsAndUniformPictures) {
  for (const auto& [d, L, s] : {std::tuple{4, 2, 1}, {-1, 2, 1}, {1, 3, 4}, {1, 0, 0}, {1, 6, 1}, {1, 2, 0}}) {
    FilterImage image = FilterImage::Random(12, 12, 3);
    std::fill(image.image.pixels, image.image.pixels + image.image.PlaneSize(), BYTE(7));
    const auto before = PlaneBytes(image.image, image.image.pixels);
    RecordingFrame frame;
    ApplyDirectionalKernel(image.image, d, L, s);
    EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), before);
    EXPECT_EQ(frame.RowSteps(), 0);
  }
  FilterImage uniform(12, 12, [](int, int) { return Rgb{90, 20, 240}; });
  RecordingFrame frame;
  ApplyDirectionalKernel(uniform.image, 2, 5, 5);
  EXPECT_EQ(frame.RowSteps(), 12 - 10);
  for (int r = 0; r < 12; ++r)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(uniform.Current(x, r), (Rgb{255, 255, 255}));
}

TEST(BlurByVagueness, PassesAndPicturesItKeeps) {
  FilterImage image = FilterImage::Random(14, 13, 4);
  image.image.CopyCurrentToOver();
  const auto before = PlaneBytes(image.image, image.image.overPixels);
  for (int v : {0, -1, 6}) {
    BlurByVagueness(image.image, v);
    EXPECT_EQ(PlaneBytes(image.image, image.image.overPixels), before);
  }
  // Two passes are two in-place blurs in a row.
  FilterImage reference = FilterImage::Random(14, 13, 4);
  reference.image.CopyCurrentToOver();
  for (int pass = 0; pass < 2; ++pass)
    reference.image.ConvolveOver(kBlurLevel5.weights, kBlurLevel5.side, kBlurLevel5.divisor);
  RecordingFrame frame;
  BlurByVagueness(image.image, 2);
  EXPECT_EQ(frame.RowSteps(), 2 * (13 - 10));
  EXPECT_EQ(PlaneBytes(image.image, image.image.overPixels), PlaneBytes(reference.image, reference.image.overPixels));

  FilterImage uniform(12, 11, [](int, int) { return Rgb{1, 128, 255}; });
  uniform.image.CopyCurrentToOver();
  const auto flat = PlaneBytes(uniform.image, uniform.image.overPixels);
  BlurByVagueness(uniform.image, 5);
  EXPECT_EQ(PlaneBytes(uniform.image, uniform.image.overPixels), flat);
}

// Pictures of five pixels or less on a side: the reflected indices are
// kept in the plane, so nothing outside is read or written (run under the
// sanitizers), and the padding keeps its bytes.
TEST(DirectionalKernel, SmallPicturesStayInThePlane) {
  for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {5, 5}, {7, 1}, {1, 6}}) {
    FilterImage image = FilterImage::Random(w, h, 5);
    image.image.CopyCurrentToOver();
    ApplyDirectionalKernel(image.image, 8, 5, 5);
    BlurByVagueness(image.image, 5);
    for (const BYTE* plane : {image.image.pixels, image.image.overPixels})
      for (BYTE b : PaddingBytes(image.image, plane)) EXPECT_EQ(b, FilterImage::kPadding);
  }
}

}  // namespace
