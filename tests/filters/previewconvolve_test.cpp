// The in-place preview blur against its plain form, pixel by pixel in
// order: kernels with zeros and negative weights, regions with and without
// an interior, and no pass at all.
#include "filters/common/previewconvolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/core/rowrunner.h"

namespace {

std::vector<BYTE> PlainRepeated(std::vector<BYTE> bytes, int w, int h, const std::vector<short>& kernel, int size,
                                int divisor, int passes) {
  const int d = (size - 1) / 2;
  std::vector<int> result(bytes.size(), 255);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = d; y < h - d; ++y)
      for (int x = d; x < w - d; ++x)
        for (int c = 0; c < 3; ++c) {
          int sum = 0;
          for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
              sum += kernel[std::size_t(i * size + j)] * bytes[std::size_t(((y - d + i) * w + x - d + j) * 3 + c)];
          const std::size_t k = std::size_t((y * w + x) * 3 + c);
          result[k] = std::clamp(sum / divisor, 0, 255);
          bytes[k] = BYTE(result[k]);
        }
  return std::vector<BYTE>(result.begin(), result.end());
}

TEST(PreviewConvolveRepeated, MatchesThePlainForm) {
  std::mt19937 rng(5);
  struct Case {
    int size, divisor, passes, w, h;
  };
  const Case cases[] = {{3, 9, 1, 7, 5},    {3, 4, 3, 12, 9},   {5, 20, 2, 13, 11}, {11, 472, 5, 30, 23},
                        {11, 60, 2, 11, 11}, {11, 472, 1, 10, 40}, {5, 7, 0, 9, 9},   {3, -5, 2, 6, 6}};
  for (const Case& c : cases) {
    std::vector<short> kernel(std::size_t(c.size * c.size));
    for (short& k : kernel) k = short(int(rng() % 13) - 4);  // zeros and negatives among them
    std::vector<BYTE> buffer(std::size_t(c.w * c.h * 3));
    for (BYTE& b : buffer) b = BYTE(rng());
    const std::vector<BYTE> expected = PlainRepeated(buffer, c.w, c.h, kernel, c.size, c.divisor, c.passes);
    PreviewConvolveRepeated(buffer.data(), c.w, c.h, kernel.data(), c.size, c.divisor, c.passes);
    EXPECT_EQ(buffer, expected) << c.size << " " << c.passes << " " << c.w << " x " << c.h;
  }
}

// Rows wide enough for several column blocks run as a wavefront on the row
// runner's threads: every thread count gives the plain form's bytes.
TEST(PreviewConvolveRepeated, EveryThreadCountGivesThePlainFormsBytes) {
  std::mt19937 rng(9);
  struct Case {
    int size, divisor, passes, w, h;
  };
  const Case cases[] = {{11, 472, 3, 700, 25}, {5, 31, 2, 301, 40}, {3, -7, 2, 1000, 9}};
  for (const Case& c : cases) {
    std::vector<short> kernel(std::size_t(c.size * c.size));
    for (short& k : kernel) k = short(int(rng() % 13) - 4);
    std::vector<BYTE> buffer(std::size_t(c.w * c.h * 3));
    for (BYTE& b : buffer) b = BYTE(rng());
    const std::vector<BYTE> expected = PlainRepeated(buffer, c.w, c.h, kernel, c.size, c.divisor, c.passes);
    for (const int threads : {1, 2, 8}) {
      SetRowThreads(threads);
      std::vector<BYTE> out(buffer);
      PreviewConvolveRepeated(out.data(), c.w, c.h, kernel.data(), c.size, c.divisor, c.passes);
      SetRowThreads(0);
      EXPECT_EQ(out, expected) << c.size << " " << c.w << " x " << c.h << ", " << threads << " threads";
    }
  }
}

}  // namespace
