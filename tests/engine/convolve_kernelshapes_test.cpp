// The convolutions' shortcuts for particular kernels against the plain
// form: kernels whose rows mirror each other (their paired rows are added
// before weighing), line-shaped kernels (zero weights skipped), and
// kernels without negative weights (the in-place pass divides by
// multiplying), each with weights over the whole 16-bit range and divisors
// up to the largest int.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "engine/pmimage.h"
#include "tests/engine/convolve_reference.h"
#include "tests/engine/test_planes.h"

namespace {

enum class Shape { mirrored, line, nonNegative, mirroredNonNegative };

std::vector<short> MakeKernel(Shape shape, int size, std::mt19937& rng, bool small) {
  std::uniform_int_distribution<int> any(small ? -9 : -32768, small ? 9 : 32767), positive(0, small ? 9 : 32767);
  const bool nonNegative = shape == Shape::nonNegative || shape == Shape::mirroredNonNegative;
  std::vector<short> kernel(std::size_t(size * size), 0);
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) {
      short& w = kernel[std::size_t(i * size + j)];
      if (shape == Shape::line) {
        // One cell per row, on a slanted line, and the whole centre row.
        if (j == (i * 3) % size || i == size / 2) w = short(any(rng));
      } else {
        w = short(nonNegative ? positive(rng) : any(rng));
      }
    }
  if (shape == Shape::mirrored || shape == Shape::mirroredNonNegative)
    for (int i = 0; i < size / 2; ++i)
      for (int j = 0; j < size; ++j) kernel[std::size_t((size - 1 - i) * size + j)] = kernel[std::size_t(i * size + j)];
  return kernel;
}

TEST(ConvolveKernelShapes, MatchThePlainForm) {
  struct Size {
    int width, height, kernel;
  };
  const Size sizes[] = {{1, 1, 11}, {3, 3, 11}, {5, 11, 11}, {19, 17, 11}, {33, 14, 7}, {20, 9, 3}, {8, 8, 1}};
  const int divisors[] = {1, 7, 472, 65537, INT_MAX, -3};
  std::mt19937 rng(17);
  for (const Size& s : sizes)
    for (Shape shape : {Shape::mirrored, Shape::line, Shape::nonNegative, Shape::mirroredNonNegative})
      for (int divisor : divisors)
        for (bool small : {true, false}) {
          SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " size " << s.kernel << " shape "
                                          << int(shape) << " divisor " << divisor << " small " << small);
          const std::vector<short> kernel = MakeKernel(shape, s.kernel, rng, small);
          CPmImage image;
          SetSize(image, s.width, s.height);
          image.basePixels = RandomPlane(s.width, s.height, rng);
          image.pixels = RandomPlane(s.width, s.height, rng);
          image.overPixels = RandomPlane(s.width, s.height, rng);
          std::vector<BYTE> over(image.overPixels, image.overPixels + image.PlaneSize());
          std::vector<BYTE> current(image.pixels, image.pixels + image.PlaneSize());
          reference::Convolve(over.data(), over.data(), s.width, s.height, kernel.data(), s.kernel, divisor, false);
          reference::Convolve(image.basePixels, current.data(), s.width, s.height, kernel.data(), s.kernel, divisor,
                              false);
          image.ConvolveOver(kernel.data(), s.kernel, divisor);
          image.Convolve(kernel.data(), s.kernel, divisor);
          ASSERT_EQ(std::vector<BYTE>(image.overPixels, image.overPixels + image.PlaneSize()), over);
          ASSERT_EQ(std::vector<BYTE>(image.pixels, image.pixels + image.PlaneSize()), current);
        }
}

}  // namespace
