#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <random>
#include <vector>

#include "engine/pmimage.h"
#include "tests/engine/convolve_reference.h"
#include "tests/engine/test_planes.h"
#include "tests/support/recording_frame.h"

namespace {

enum class Op { normal, inverted, over };

void RunOp(CPmImage& image, Op op, const std::vector<short>& kernel, int size, int divisor) {
  switch (op) {
    case Op::normal: image.Convolve(kernel.data(), size, divisor); break;
    case Op::inverted: image.ConvolveInverted(kernel.data(), size, divisor); break;
    case Op::over: image.ConvolveOver(kernel.data(), size, divisor); break;
  }
}

// Single-channel view of a grey result: the blue byte of every pixel, rows
// listed from stored row 0.
std::vector<std::vector<int>> GreyRows(const CPmImage& image, const BYTE* plane) {
  std::vector<std::vector<int>> rows(size_t(image.height));
  for (int r = 0; r < image.height; ++r)
    for (int x = 0; x < image.width; ++x) {
      const BYTE* p = plane + r * image.Stride() + 3 * x;
      EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << "pixel " << x << "," << r << " is not grey";
      rows[size_t(r)].push_back(p[0]);
    }
  return rows;
}

std::vector<short> CentreKernel(int size, short weight) {
  std::vector<short> kernel(size_t(size) * size, 0);
  kernel[size_t(size * size / 2)] = weight;
  return kernel;
}

struct RandomCase {
  int width, height, size;
};
void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " size " << c.size; }

class ConvolveMatchesPlainForm : public testing::TestWithParam<RandomCase> {};

// Every byte of the plane, padding included, against the pixel-by-pixel
// form, for the three operations, with kernels of small weights (results
// inside 0..255), of the full 16-bit range (results limited at both ends),
// and with positive, negative, very large and the never-used zero divisors.
TEST_P(ConvolveMatchesPlainForm, OnRandomImagesAndKernels) {
  const RandomCase c = GetParam();
  std::mt19937 rng(unsigned(c.width * 1000 + c.height * 10 + c.size));
  std::uniform_int_distribution<int> small(-20, 40), full(-32768, 32767), divisors(-3000, 3000);
  const int wideDivisors[] = {1 << 20, 12345679, INT_MAX, INT_MIN};
  for (int round = 0; round < 10; ++round) {
    std::vector<short> kernel(static_cast<std::size_t>(c.size * c.size));
    for (auto& w : kernel) w = short(round % 2 ? full(rng) : small(rng));
    int sum = 0;
    for (short w : kernel) sum += w;
    const int divisor = round == 0   ? (sum == 0 ? 1 : sum)
                        : round == 1 ? -1
                        : round == 5 ? 0
                        : round >= 6 ? wideDivisors[round - 6]
                                     : divisors(rng);
    for (Op op : {Op::normal, Op::inverted, Op::over}) {
      SCOPED_TRACE(testing::Message() << "round " << round << " op " << int(op) << " divisor " << divisor);
      CPmImage image;
      SetSize(image, c.width, c.height);
      image.basePixels = RandomPlane(c.width, c.height, rng);
      // The current plane starts absent in one round (allocated zero-filled)
      // and full of noise in the others (its padding must survive).
      if (round != 2) image.pixels = RandomPlane(c.width, c.height, rng);
      image.overPixels = RandomPlane(c.width, c.height, rng);

      std::vector<BYTE> expected =
          op == Op::over ? PlaneBytes(image, image.overPixels)
                         : (image.pixels ? PlaneBytes(image, image.pixels) : std::vector<BYTE>(image.PlaneSize(), 0));
      if (op == Op::over)
        reference::Convolve(expected.data(), expected.data(), c.width, c.height, kernel.data(), c.size, divisor, false);
      else
        reference::Convolve(image.basePixels, expected.data(), c.width, c.height, kernel.data(), c.size, divisor,
                            op == Op::inverted);
      const std::vector<BYTE> base = PlaneBytes(image, image.basePixels);

      RunOp(image, op, kernel, c.size, divisor);
      ASSERT_EQ(PlaneBytes(image, op == Op::over ? image.overPixels : image.pixels), expected);
      EXPECT_EQ(PlaneBytes(image, image.basePixels), base);
    }
  }
}

// Odd shapes: single pixels and lines, images smaller than the kernel
// (border passes overlapping, indices limited to the plane), widths that
// leave a remainder after whole vector steps, and larger ones.
INSTANTIATE_TEST_SUITE_P(Shapes, ConvolveMatchesPlainForm,
                         testing::Values(RandomCase{1, 1, 3}, RandomCase{1, 1, 11}, RandomCase{2, 7, 3},
                                         RandomCase{3, 3, 11}, RandomCase{13, 5, 5}, RandomCase{1, 9, 5},
                                         RandomCase{9, 1, 3}, RandomCase{7, 6, 11}, RandomCase{6, 13, 11},
                                         RandomCase{4, 4, 1}, RandomCase{17, 23, 11}, RandomCase{37, 29, 3},
                                         RandomCase{40, 31, 7}, RandomCase{64, 48, 11}));

// Kernel row 0 meets the stored row below: its column 1 alone copies to
// each pixel the one directly below it on screen; the bottom row reflects
// and reads stored row 1, the top row reads the row under it.
TEST(Convolve, KernelRowZeroColumnOneCopiesThePixelBelow) {
  CPmImage image;
  SetSize(image, 2, 4);
  image.basePixels = GreyPlane(2, 4, [](int x, int r) { return 10 * (r + 1) + x; });
  const std::vector<short> kernel = {0, 1, 0, 0, 0, 0, 0, 0, 0};
  image.Convolve(kernel.data(), 3, 1);
  const std::vector<std::vector<int>> expected = {{20, 21}, {10, 11}, {20, 21}, {30, 31}};
  EXPECT_EQ(GreyRows(image, image.pixels), expected);
}

// The identity kernel reproduces the base plane; a zero divisor, which no
// caller passes, divides by 1.
TEST(Convolve, IdentityKernelReproducesTheBase) {
  for (int divisor : {1, 0}) {
    CPmImage image;
    SetSize(image, 5, 3);
    std::mt19937 rng(7);
    image.basePixels = RandomPlane(5, 3, rng);
    const std::vector<short> kernel = CentreKernel(3, 1);
    image.Convolve(kernel.data(), 3, divisor);
    std::vector<BYTE> base = PlaneBytes(image, image.basePixels);
    for (int r = 0; r < 3; ++r) std::fill_n(base.begin() + r * image.Stride() + 15, 1, BYTE(0));  // padding
    EXPECT_EQ(PlaneBytes(image, image.pixels), base) << "divisor " << divisor;
  }
}

TEST(Convolve, ZeroSumKernelOnAUniformImageGivesBlackAndInvertedWhite) {
  const std::vector<short> kernel = {-1, -1, -1, -1, 8, -1, -1, -1, -1};
  for (auto [op, value] : {std::pair{Op::normal, 0}, std::pair{Op::inverted, 255}}) {
    CPmImage image;
    SetSize(image, 4, 4);
    image.basePixels = GreyPlane(4, 4, [](int, int) { return 137; });
    RunOp(image, op, kernel, 3, 1);
    EXPECT_EQ(GreyRows(image, image.pixels), std::vector<std::vector<int>>(4, std::vector<int>(4, value)));
  }
}

// The quotient truncates toward zero before the result is limited to
// 0..255; the inverted form subtracts the quotient from 255 first.
TEST(Convolve, SumsAreDividedTowardZeroThenLimited) {
  struct Case {
    int value;
    short weight;
    int divisor;
    int plain, inverted;
  };
  const Case cases[] = {
      {5, -1, 2, 0, 255},    // -5 / 2 = -2
      {5, -1, -2, 2, 253},   // -5 / -2 = 2
      {7, 1, 2, 3, 252},     // 7 / 2 = 3
      {7, 1, -2, 0, 255},    // 7 / -2 = -3
      {255, 2, 1, 255, 0},   // 510
      {200, 3, 4, 150, 105}, // 600 / 4
  };
  for (const Case& c : cases) {
    for (Op op : {Op::normal, Op::inverted}) {
      CPmImage image;
      SetSize(image, 3, 3);
      image.basePixels = GreyPlane(3, 3, [&](int, int) { return c.value; });
      RunOp(image, op, CentreKernel(3, c.weight), 3, c.divisor);
      const int expected = op == Op::normal ? c.plain : c.inverted;
      EXPECT_EQ(GreyRows(image, image.pixels), std::vector<std::vector<int>>(3, std::vector<int>(3, expected)))
          << c.value << " * " << c.weight << " / " << c.divisor;
    }
  }
}

// One row step per row of the interior pass: height - 2E, none when the
// kernel is taller than the image.
TEST(Convolve, StepsOncePerInteriorRow) {
  struct Case {
    int width, height, size, steps;
  };
  const Case cases[] = {{4, 5, 3, 3}, {4, 5, 5, 1}, {3, 3, 11, 0}, {2, 12, 11, 2}, {30, 1, 1, 1}, {1, 7, 3, 5}};
  for (const Case& c : cases) {
    for (Op op : {Op::normal, Op::inverted, Op::over}) {
      RecordingFrame frame;
      CPmImage image;
      SetSize(image, c.width, c.height);
      image.basePixels = GreyPlane(c.width, c.height, [](int x, int r) { return x + r; });
      image.overPixels = GreyPlane(c.width, c.height, [](int x, int r) { return x * r; });
      RunOp(image, op, CentreKernel(c.size, 1), c.size, 1);
      EXPECT_EQ(frame.RowSteps(), c.steps) << c.width << "x" << c.height << " size " << c.size << " op " << int(op);
      EXPECT_EQ(frame.pos, c.steps);
    }
  }
}

// An in-place convolution reads the pixels it has already written, in the
// order of the nine passes. The kernel copies each pixel's left neighbour
// (the bottom-left corner pixel reflects to column 1). Plain convolution
// shifts the rows by one; in place, the interior pass carries column 0
// across its rows, the top-right corner runs before the top strip and so
// still sees the old 23, and the top-left corner runs last.
TEST(ConvolveOver, ReadsItsOwnOutputInPassOrder) {
  const std::vector<short> kernel = {0, 0, 0, 1, 0, 0, 0, 0, 0};
  auto source = [](int x, int r) { return 10 * r + x + 1; };
  CPmImage image;
  SetSize(image, 4, 3);
  image.basePixels = GreyPlane(4, 3, source);
  image.overPixels = GreyPlane(4, 3, source);

  image.Convolve(kernel.data(), 3, 1);
  const std::vector<std::vector<int>> shifted = {{2, 1, 2, 3}, {12, 11, 12, 13}, {22, 21, 22, 23}};
  EXPECT_EQ(GreyRows(image, image.pixels), shifted);

  image.ConvolveOver(kernel.data(), 3, 1);
  const std::vector<std::vector<int>> inPlace = {{2, 2, 2, 2}, {11, 11, 11, 11}, {21, 21, 21, 23}};
  EXPECT_EQ(GreyRows(image, image.overPixels), inPlace);
}

TEST(ConvolveOver, KeepsAUniformPlaneWhenTheWeightsSumToTheDivisor) {
  struct Case {
    int level, divisor, width, height;
  };
  const Case cases[] = {{2, 156, 12, 11}, {5, 472, 25, 23}, {5, 472, 3, 3}, {1, 64, 1, 1}};
  for (const Case& c : cases) {
    const std::vector<short> kernel = reference::BlurKernel(c.level);
    int sum = 0;
    for (short w : kernel) sum += w;
    ASSERT_EQ(sum, c.divisor);
    CPmImage image;
    SetSize(image, c.width, c.height);
    image.overPixels = MakePlane(c.width, c.height, [&](int k) {
      const int x3 = k % image.Stride();
      return BYTE(x3 >= 3 * c.width ? 0 : x3 % 3 == 0 ? 40 : x3 % 3 == 1 ? 100 : 200);
    });
    const std::vector<BYTE> before = PlaneBytes(image, image.overPixels);
    image.ConvolveOver(kernel.data(), 2 * c.level + 1, c.divisor);
    EXPECT_EQ(PlaneBytes(image, image.overPixels), before) << "level " << c.level << " " << c.width << "x" << c.height;
  }
}

// Planes no wider or higher than the kernel radius: the reflected index is
// limited to the plane. In a single row every kernel row reads row 0;
// across 3 columns a 3 x 3 window reflects at both ends.
TEST(Convolve, ImagesSmallerThanTheKernelRadiusStayInsideThePlane) {
  const std::vector<short> box(9, 1);
  CPmImage image;
  SetSize(image, 3, 1);
  const int values[] = {9, 18, 36};
  image.basePixels = GreyPlane(3, 1, [&](int x, int) { return values[x]; });
  image.Convolve(box.data(), 3, 9);
  EXPECT_EQ(GreyRows(image, image.pixels), (std::vector<std::vector<int>>{{15, 21, 24}}));

  // A single pixel under the largest blur keeps its value.
  const std::vector<short> blur = reference::BlurKernel(5);
  for (Op op : {Op::normal, Op::inverted, Op::over}) {
    CPmImage one;
    SetSize(one, 1, 1);
    one.basePixels = GreyPlane(1, 1, [](int, int) { return 77; });
    one.overPixels = GreyPlane(1, 1, [](int, int) { return 77; });
    RunOp(one, op, blur, 11, 472);
    EXPECT_EQ(GreyRows(one, op == Op::over ? one.overPixels : one.pixels)[0][0], op == Op::inverted ? 178 : 77);
  }
}

}  // namespace
