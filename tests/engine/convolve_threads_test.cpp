// The convolutions that read the base plane give the same bytes and row
// steps on any number of row threads.
#include <gtest/gtest.h>

#include <random>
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

int WeightSum(const std::vector<short>& kernel) {
  int sum = 0;
  for (short w : kernel) sum += w;
  return sum;
}

TEST(ConvolveThreads, EveryThreadCountGivesTheOneThreadBytesAndSteps) {
  struct Case {
    const char* what;
    std::vector<short> kernel;
    int size;
    int divisor;
  };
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

}  // namespace
