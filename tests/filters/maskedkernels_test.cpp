// The hidden commands' kernels and the motion-blur preview.
#include "filters/common/maskedkernels.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "tests/filters/filter_image.h"

namespace {

// Adds the n shorts in an int, so a 121-entry 11 x 11 kernel or a 49-entry 7 x 7 one is summed
// without the total having to fit a short.
int Sum(const short* w, int n) { return std::accumulate(w, w + n, 0); }

// For each of the six directions, the motion-blur weights must add up to the kernel's own divisor,
// so a flat area keeps its value; the ring, corner and column-edge kernels sum to 0 instead.
TEST(MaskedKernels, Weights) {
  for (int d = 0; d < 6; ++d) {
    const Kernel11 k = MotionBlurKernel(d);
    EXPECT_EQ(Sum(k.weights.data(), 121), k.divisor) << d;
    // Index 60 is the centre of the 11 x 11 grid: row 5 x 11 + column 5.
    EXPECT_EQ(k.weights[60], 0) << d;  // never the pixel itself
  }
  // Index 0 is the top-left corner, and index 5 is the middle of the top row.
  EXPECT_EQ(MotionBlurKernel(4).weights[0], 1);    // the corners
  EXPECT_EQ(MotionBlurKernel(5).weights[5], 1);    // the edge midpoints
  EXPECT_EQ(Sum(CrossKernel(10).weights.data(), 121), 21);
  EXPECT_EQ(Sum(RingKernel().data(), 49), 0);
  EXPECT_EQ(Sum(CornerKernel().data(), 49), 0);
  EXPECT_EQ(Sum(ColumnEdgeKernel().weights.data(), 121), 0);
  const std::array<short, 81> disc = DiscKernel();
  EXPECT_EQ(Sum(disc.data(), 81), kDiscDivisor);
  // Entries 0..8 are the disc's top row and 36..44 its middle row (4 x 9 = 36).
  const std::vector<short> row0(disc.begin(), disc.begin() + 9), row4(disc.begin() + 36, disc.begin() + 45);
  EXPECT_EQ(row0, (std::vector<short>{0, 0, 0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(row4, std::vector<short>(9, 1));
}

TEST(MotionBlurPreview, FlatRegionInsideAWhiteFrame) {
  const int w = 14, h = 12;
  const std::vector<BYTE> in(std::size_t(w * h * 3), 77);
  std::vector<BYTE> out(in.size());
  // Because the weights sum to the divisor, a flat 77 stays 77 wherever the 11 x 11 window fits;
  // the 5-pixel border comes out white.
  PreviewMotionBlur(in.data(), out.data(), w, h, MotionBlurKernel(4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // For 14 x 12 this is x 5..8 and y 5..6.
      const bool inner = x >= 5 && x < w - 5 && y >= 5 && y < h - 5;
      EXPECT_EQ(out[std::size_t(y * w + x) * 3], inner ? 77 : 255) << x << ", " << y;
    }
}

// The slanted directions: the preview shows what the command writes, the
// same way round on screen.
TEST(MotionBlurPreview, DiagonalsTheSameWayRoundAsTheCommand) {
  const int n = 23;
  for (int direction = 0; direction < 6; ++direction) {
    FilterImage image(n, n, [](int x, int r) {
      // One lit pixel sits at the centre and one sits off its diagonals, so a slant mirrored top
      // to bottom would put the preview's streaks elsewhere than the command's.
      return (x == 11 && r == 11) || (x == 8 && r == 13) ? Rgb{200, 100, 40} : Rgb{0, 0, 0};
    });
    const Kernel11 k = MotionBlurKernel(direction);
    image.image.Convolve(k.weights.data(), 11, k.divisor);
    const std::vector<BYTE> command = image.AsBuffer(image.image.pixels);
    // After the command, the base plane still holds the input, so it serves as the preview's
    // source.
    const std::vector<BYTE> in = image.AsBuffer(image.image.basePixels);
    std::vector<BYTE> preview(in.size());
    PreviewMotionBlur(in.data(), preview.data(), n, n, k);
    // Only the interior is compared, because the preview whitens the 5-pixel frame.
    for (int y = 5; y < n - 5; ++y)
      for (int x = 5; x < n - 5; ++x)
        for (int c = 0; c < 3; ++c) {
          const std::size_t i = std::size_t(y * n + x) * 3 + std::size_t(c);
          EXPECT_EQ(preview[i], command[i]) << direction << " at " << x << ", " << y;
        }
  }
}

}  // namespace
