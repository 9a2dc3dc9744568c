// The blur family's image methods: the worked values, the agreement of the
// fast forms with the plain ones, the smallest images and the progress steps.
#include "filters/blur/blurmethods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <vector>

#include "engine/pmimage.h"
#include "filters/blur/blurkernels.h"
#include "filters/blur/blurpreview.h"
#include "filters/blur/gaussian.h"
#include "filters/blur/unsharp.h"
#include "tests/filters/blur_reference.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// Black with one grey pixel of value v at (x, r).
FilterImage Spot(int width, int height, int x0, int r0, int v) {
  return FilterImage(width, height, [&](int x, int r) { return x == x0 && r == r0 ? Rgb{v, v, v} : Rgb{0, 0, 0}; });
}

int Grey(const FilterImage& f, int x, int r) { return f.Current(x, r)[0]; }

// ---- worked values ----------------------------------------------------------------

// Blur level 1 of a single 255: 2040 / 64 in the centre, 1785 / 64 around;
// sharpen level 5 of a single 20: 180 in the centre, its neighbours below 0.
TEST(BlurCommands, SinglePixelWorkedValues) {
  struct Case {
    const short* kernel;
    int side, divisor, value, centre, neighbour;
  } cases[] = {{blur::BlurKernel(1), 3, 64, 255, 31, 27}, {blur::SharpenKernel(5), 3, 1, 20, 180, 0}};
  for (const Case& c : cases) {
    FilterImage f = Spot(7, 7, 3, 3, c.value);
    f.Command([&](CPmImage& image) { image.Convolve(c.kernel, c.side, c.divisor); });
    EXPECT_EQ(Grey(f, 3, 3), c.centre);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy) {
          EXPECT_EQ(Grey(f, 3 + dx, 3 + dy), c.neighbour);
        }
    EXPECT_EQ(Grey(f, 0, 0), 0);
  }
}

// o = 200 with b = 100 at amounts 0.1 and 4.0; o = 50 with b = 100 at 4.0.
TEST(Unsharp, AmountWorkedValues) {
  struct Case {
    int position, original, blurred, expected;
  } cases[] = {{1, 200, 100, 210}, {40, 200, 100, 255}, {40, 50, 100, 0}, {1, 100, 100, 100}, {40, 0, 255, 0}};
  for (const Case& c : cases) {
    const float amount = float(c.position * 0.1);
    EXPECT_EQ(blur::UnsharpByte(amount, c.original, c.blurred), c.expected) << c.position << " " << c.original;
    EXPECT_EQ(blur::UnsharpTable(amount)[std::size_t(c.original * 256 + c.blurred)], c.expected);
  }
}

// A uniform picture stays as it is under every level and amount and every
// flow, since each divisor is its kernel's sum. (Not under the gaussian:
// its quotients of rounded double sums may fall just below the byte.)
TEST(BlurCommands, UniformPictureIsUnchanged) {
  auto uniform = [] { return FilterImage(17, 13, [](int, int) { return Rgb{90, 140, 33}; }); };
  const FilterImage original = uniform();
  const std::vector<BYTE> before = original.AsBuffer(original.image.pixels);
  for (int level = 1; level <= 5; ++level)
    for (int position : {1, 17, 40}) {
      FilterImage f = uniform();
      f.Command([&](CPmImage& image) {
        blur::UnsharpMask(image, blur::BlurKernel(level), blur::BlurSide(level), blur::BlurDivisor(level),
                          float(position * 0.1));
      });
      EXPECT_EQ(f.AsBuffer(f.image.pixels), before) << level << " " << position;
    }
  for (int direction = 1; direction <= 9; ++direction) {
    FilterImage f = uniform();
    f.image.Backup();
    blur::FlowBlur(f.image, direction, 2);
    EXPECT_EQ(f.AsBuffer(f.image.pixels), before) << direction;
  }
}

// ---- strong blur and flow ---------------------------------------------------------

// level + 1 in-place passes of the level-5 kernel over the current plane;
// the base plane is neither read nor freed, the over plane is freed.
TEST(StrongBlur, LevelPlusOnePassesInPlace) {
  for (int level : {1, 5}) {
    RecordingFrame frame;
    FilterImage f = FilterImage::Random(23, 19, unsigned(level));
    std::vector<BYTE> expected(f.image.pixels, f.image.pixels + f.image.PlaneSize());
    for (int pass = 0; pass < level + 1; ++pass)
      reference::Convolve(expected.data(), expected.data(), 23, 19, blur::BlurKernel(5), 11, 472, false);
    BYTE* base = f.image.basePixels;
    blur::StrongBlur(f.image, level);
    EXPECT_EQ(std::vector<BYTE>(f.image.pixels, f.image.pixels + f.image.PlaneSize()), expected);
    EXPECT_EQ(f.image.basePixels, base);
    EXPECT_EQ(f.image.overPixels, nullptr);
    EXPECT_EQ(frame.RowSteps(), (level + 1) * (19 - 10));
  }
}

// strength + 1 passes from the base plane, which is freed.
TEST(FlowBlur, StrengthPlusOnePassesFromTheBase) {
  RecordingFrame frame;
  FilterImage f = FilterImage::Random(21, 17, 3);
  std::vector<BYTE> expected(f.image.basePixels, f.image.basePixels + f.image.PlaneSize());
  const short* kernel = blur::FlowKernel(2, blur::FlowStorage::kImage);
  for (int pass = 0; pass < 4; ++pass)
    reference::Convolve(expected.data(), expected.data(), 21, 17, kernel, 11, 58, false);
  blur::FlowBlur(f.image, 2, 3);
  EXPECT_EQ(std::vector<BYTE>(f.image.pixels, f.image.pixels + f.image.PlaneSize()), expected);
  EXPECT_EQ(f.image.basePixels, nullptr);
  EXPECT_EQ(f.image.overPixels, nullptr);
  EXPECT_EQ(frame.RowSteps(), 4 * (17 - 10));
}

// Direction 3 smears along the diagonal that rises to the right on the
// screen, in the command (rows stored bottom-up) and in the preview (rows
// top-down) alike; directions 1 and 9 are the same.
TEST(FlowBlur, DirectionThreeRisesToTheRightOnScreenInCommandAndPreview) {
  const int n = 25, centre = 12;
  FilterImage command = Spot(n, n, centre, centre, 255);
  command.image.Backup();
  blur::FlowBlur(command.image, 3, 1);
  // On the screen, up is a higher stored row.
  EXPECT_GT(Grey(command, centre + 3, centre + 3), 0);
  EXPECT_GT(Grey(command, centre - 3, centre - 3), 0);
  EXPECT_EQ(Grey(command, centre + 3, centre - 3), 0);
  EXPECT_EQ(Grey(command, centre - 3, centre + 3), 0);

  const FilterImage spot = Spot(n, n, centre, centre, 255);
  const std::vector<BYTE> in = spot.AsBuffer(spot.image.pixels);
  std::vector<BYTE> out(in.size());
  blur::PreviewConvolveRepeated(in.data(), out.data(), n, n, blur::FlowKernel(3, blur::FlowStorage::kPreview), 11,
                                58, 2, nullptr);
  auto at = [&](int x, int y) { return out[std::size_t(y * n + x) * 3]; };  // y from the top
  EXPECT_GT(at(centre + 3, centre - 3), 0);
  EXPECT_GT(at(centre - 3, centre + 3), 0);
  EXPECT_EQ(at(centre + 3, centre + 3), 0);
  EXPECT_EQ(at(centre - 3, centre - 3), 0);

  FilterImage one = FilterImage::Random(19, 15, 8), nine = FilterImage::Random(19, 15, 8);
  one.image.Backup();
  nine.image.Backup();
  blur::FlowBlur(one.image, 1, 2);
  blur::FlowBlur(nine.image, 9, 2);
  EXPECT_EQ(one.AsBuffer(one.image.pixels), nine.AsBuffer(nine.image.pixels));
}

// ---- unsharp mask -----------------------------------------------------------------

struct Size {
  int width, height;
};
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class BlurOnSizes : public testing::TestWithParam<Size> {};

// The method (the convolution finished through a table for the blur
// kernels, the plain form for any other) against the plain form, on every
// level and several amounts; the row steps are the interior rows'.
TEST_P(BlurOnSizes, UnsharpMatchesThePlainForm) {
  const Size s = GetParam();
  const short odd[9] = {-1, 2, 0, 3, 5, -2, 1, 0, 4};  // not a blur: b may leave 0..255
  for (int level = 0; level <= 5; ++level)
    for (int position : {1, 7, 40}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " position " << position);
      const short* kernel = level ? blur::BlurKernel(level) : odd;
      const int side = level ? blur::BlurSide(level) : 3, divisor = level ? blur::BlurDivisor(level) : 3;
      const float amount = float(position * 0.1);
      FilterImage f = FilterImage::Random(s.width, s.height, unsigned(level * 100 + position));
      std::vector<BYTE> expected(f.image.pixels, f.image.pixels + f.image.PlaneSize());
      reference::UnsharpMask(f.image.basePixels, expected.data(), s.width, s.height, kernel, side, divisor, amount);
      RecordingFrame frame;
      blur::UnsharpMask(f.image, kernel, side, divisor, amount);
      EXPECT_EQ(std::vector<BYTE>(f.image.pixels, f.image.pixels + f.image.PlaneSize()), expected);
      EXPECT_EQ(frame.RowSteps(), std::max(s.height - (side - 1), 0));
    }
}

// The gaussian against the plain form (every tap evaluated where it is
// used), with one row step per row and then one per column, and the base
// plane left holding the horizontal pass.
TEST_P(BlurOnSizes, GaussianMatchesThePlainForm) {
  const Size s = GetParam();
  for (double sigma : {3.0, 4.0, 11.0}) {
    SCOPED_TRACE(sigma);
    FilterImage f = FilterImage::Random(s.width, s.height, unsigned(sigma));
    std::vector<BYTE> base(f.image.basePixels, f.image.basePixels + f.image.PlaneSize());
    std::vector<BYTE> expected(f.image.pixels, f.image.pixels + f.image.PlaneSize());
    reference::GaussianBlur(base.data(), expected.data(), s.width, s.height, f.image.Stride(), sigma);
    RecordingFrame frame;
    blur::GaussianBlur(f.image, sigma);
    EXPECT_EQ(std::vector<BYTE>(f.image.pixels, f.image.pixels + f.image.PlaneSize()), expected);
    EXPECT_EQ(std::vector<BYTE>(f.image.basePixels, f.image.basePixels + f.image.PlaneSize()), base);
    EXPECT_EQ(frame.RowSteps(), s.width + s.height);
  }
}

// Blur level 5, the strong blur, the flow and the custom filter's
// convolution on the same sizes: the smallest ones must read nothing
// outside their planes.
TEST_P(BlurOnSizes, ConvolutionsAndPipelinesMatchThePlainForm) {
  const Size s = GetParam();
  {
    FilterImage f = FilterImage::Random(s.width, s.height, 98);
    std::vector<BYTE> expected(f.image.pixels, f.image.pixels + f.image.PlaneSize());
    reference::Convolve(f.image.basePixels, expected.data(), s.width, s.height, blur::BlurKernel(5), 11, 472, false);
    f.image.Convolve(blur::BlurKernel(5), 11, 472);
    EXPECT_EQ(std::vector<BYTE>(f.image.pixels, f.image.pixels + f.image.PlaneSize()), expected);
  }
  for (int direction : {1, 2, 3, 5, 6}) {
    FilterImage f = FilterImage::Random(s.width, s.height, unsigned(direction));
    std::vector<BYTE> expected(f.image.basePixels, f.image.basePixels + f.image.PlaneSize());
    for (int pass = 0; pass < 2; ++pass)
      reference::Convolve(expected.data(), expected.data(), s.width, s.height,
                          blur::FlowKernel(direction, blur::FlowStorage::kImage), 11, 58, false);
    blur::FlowBlur(f.image, direction, 1);
    EXPECT_EQ(std::vector<BYTE>(f.image.pixels, f.image.pixels + f.image.PlaneSize()), expected) << direction;
  }
  FilterImage f = FilterImage::Random(s.width, s.height, 99);
  std::vector<BYTE> expected(f.image.pixels, f.image.pixels + f.image.PlaneSize());
  for (int pass = 0; pass < 2; ++pass)
    reference::Convolve(expected.data(), expected.data(), s.width, s.height, blur::BlurKernel(5), 11, 472, false);
  blur::StrongBlur(f.image, 1);
  EXPECT_EQ(std::vector<BYTE>(f.image.pixels, f.image.pixels + f.image.PlaneSize()), expected);

  std::vector<int> grid(121);
  std::mt19937 rng(5);
  for (int& w : grid) w = int(rng() % 21) - 8;
  const blur::CustomKernel kernel = blur::CustomCommandKernel(grid.data());
  FilterImage c = FilterImage::Random(s.width, s.height, 7);
  std::vector<BYTE> custom(c.image.pixels, c.image.pixels + c.image.PlaneSize());
  reference::Convolve(c.image.basePixels, custom.data(), s.width, s.height, kernel.data(), 11, 9, false);
  c.image.Convolve(kernel.data(), 11, 9);
  EXPECT_EQ(std::vector<BYTE>(c.image.pixels, c.image.pixels + c.image.PlaneSize()), custom);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BlurOnSizes,
                         testing::Values(Size{1, 1}, Size{3, 3}, Size{5, 11}, Size{11, 5}, Size{1, 9}, Size{7, 1},
                                         Size{12, 13}, Size{29, 23}, Size{71, 37}));

// ---- gaussian worked cases ----------------------------------------------------------

// The first column of a row averages columns 0..R with the weights for
// k = 0..R renormalised to sum 1; one row, so the vertical pass keeps it.
TEST(Gaussian, FirstColumnRenormalisesTheTapsInside) {
  const double sigma = 3;
  FilterImage f = FilterImage(40, 1, [](int x, int) { return Rgb{x * 6, 255 - x * 6, (x * 37) % 256}; });
  std::vector<BYTE> row(f.image.basePixels, f.image.basePixels + 120);
  f.Command([&](CPmImage& image) { blur::GaussianBlur(image, sigma); });
  for (int c = 0; c < 3; ++c) {
    double sum = 0, total = 0;
    for (int k = 0; k <= 9; ++k) {
      const double g = std::exp(-double(k * k) / 18.0);
      total += g;
      sum += g * row[std::size_t(3 * k + c)];
    }
    EXPECT_EQ(At(f.image, f.image.pixels, 0, 0, c), int(sum / total)) << c;
  }
}

// An image one pixel wide comes out of the horizontal pass unchanged: only
// the vertical pass blurs it.
TEST(Gaussian, OnePixelWideBlursOnlyAlongTheColumn) {
  FilterImage f = FilterImage::Random(1, 30, 4);
  std::vector<BYTE> base(f.image.basePixels, f.image.basePixels + f.image.PlaneSize());
  std::vector<BYTE> expected(base);
  reference::GaussianPass(base.data(), expected.data(), 1, 30, f.image.Stride(), 3, false);
  blur::GaussianBlur(f.image, 3);
  EXPECT_EQ(std::vector<BYTE>(f.image.basePixels, f.image.basePixels + f.image.PlaneSize()), base);
  EXPECT_EQ(std::vector<BYTE>(f.image.pixels, f.image.pixels + f.image.PlaneSize()), expected);
}

TEST(Gaussian, RadiusIsThreeSigmaTruncated) {
  EXPECT_EQ(blur::GaussianWeights(3).size(), 19u);
  EXPECT_EQ(blur::GaussianWeights(100).size(), 601u);
  EXPECT_EQ(blur::GaussianWeights(3)[9], 1.0);
}

}  // namespace
