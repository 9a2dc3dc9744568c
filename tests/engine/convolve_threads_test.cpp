// The convolutions give the same bytes and row steps on any number of row
// threads: those that read the base plane, and the in-place one, whose rows
// run as a wavefront.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/convolve_reference.h"
#include "tests/engine/thread_equality.h"

namespace {

std::vector<short> RandomKernel(int size, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> weight(-300, 300);
  std::vector<short> kernel(std::size_t(size) * std::size_t(size));
  for (short& w : kernel) w = short(weight(rng));
  return kernel;
}

struct Case {
  const char* what;
  std::vector<short> kernel;
  int size;
  int divisor;
};

int WeightSum(const std::vector<short>& kernel) {
  int sum = 0;
  for (short w : kernel) sum += w;
  return sum;
}

TEST(ConvolveThreads, EveryThreadCountGivesTheOneThreadBytesAndSteps) {
  const Case cases[] = {
      {"blur 3 x 3", reference::BlurKernel(1), 3, WeightSum(reference::BlurKernel(1))},
      {"blur 11 x 11", reference::BlurKernel(5), 11, WeightSum(reference::BlurKernel(5))},
      {"random 5 x 5, negative divisor", RandomKernel(5, 7), 5, -37},
  };
  for (const Case& c : cases) {
    threads::ExpectSameWithEveryThreadCount(std::string(c.what) + " Convolve", [&](CPmImage& image) {
      image.Convolve(c.kernel.data(), c.size, c.divisor);
    });
    threads::ExpectSameWithEveryThreadCount(std::string(c.what) + " ConvolveInverted", [&](CPmImage& image) {
      image.ConvolveInverted(c.kernel.data(), c.size, c.divisor);
    });
  }
}

// The in-place convolution: against the one-thread bytes (the plain row
// loop) on the usual odd sizes and on rows wide enough for several column
// blocks, and against the plain form of the definition on one of them.
TEST(ConvolveOverThreads, EveryThreadCountGivesTheOneThreadBytesAndSteps) {
  std::vector<short> ownLeftZero = RandomKernel(7, 11);
  for (int j = 0; j < 3; ++j) ownLeftZero[std::size_t(3 * 7 + j)] = 0;
  const Case cases[] = {
      {"blur 11 x 11", reference::BlurKernel(5), 11, WeightSum(reference::BlurKernel(5))},
      {"random 5 x 5, negative divisor", RandomKernel(5, 7), 5, -37},
      {"random 7 x 7, no own left weights", ownLeftZero, 7, 50},
      {"random 3 x 3", RandomKernel(3, 5), 3, 9},
  };
  for (const Case& c : cases) {
    // One pass, and three that follow each other (on one thread, three
    // calls of the one pass).
    const std::pair<const char*, std::function<void(CPmImage&)>> methods[] = {
        {" ConvolveOver", [&](CPmImage& image) { image.ConvolveOver(c.kernel.data(), c.size, c.divisor); }},
        {" ConvolveOverRepeated 3",
         [&](CPmImage& image) { image.ConvolveOverRepeated(c.kernel.data(), c.size, c.divisor, 3); }},
    };
    for (const auto& [name, method] : methods) {
      threads::ExpectSameWithEveryThreadCount(std::string(c.what) + name, method);
      unsigned seed = 100;
      // Wide rows of several column blocks, and planes about four radii
      // across, where the frame is done alongside the interior or, below
      // that, after it.
      for (const auto& [width, height] :
           {std::pair{1000, 23}, {397, 41}, {1500, 12}, {20, 20}, {43, 21}, {21, 43}, {19, 60}, {60, 19}}) {
        SCOPED_TRACE(std::string(c.what) + name + " on " + std::to_string(width) + " x " + std::to_string(height));
        const threads::Outcome one = threads::RunOnce(width, height, ++seed, true, 1, method);
        for (const int count : {2, 8})
          EXPECT_TRUE(threads::RunOnce(width, height, seed, true, count, method) == one) << count << " threads";
      }
    }
  }
}

TEST(ConvolveOverThreads, WideRowsOnEightThreadsGiveThePlainFormsBytes) {
  const std::vector<short> kernel = reference::BlurKernel(5);
  const threads::Outcome eight = threads::RunOnce(900, 31, 3, true, 8, [&](CPmImage& image) {
    image.ConvolveOver(kernel.data(), 11, WeightSum(kernel));
  });
  CPmImage image;
  image.width = 900;
  image.height = 31;
  image.bytesPerPixel = 3;
  std::mt19937 rng(3);
  image.basePixels = threads::RandomPlane(image, rng);
  image.overPixels = threads::RandomPlane(image, rng);
  std::vector<BYTE> expected(image.overPixels, image.overPixels + image.PlaneSize());
  reference::Convolve(expected.data(), expected.data(), 900, 31, kernel.data(), 11, WeightSum(kernel), false);
  EXPECT_TRUE(eight.planes[2] == expected);
}

}  // namespace
