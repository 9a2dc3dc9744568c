// The blur family's previews: against their plain forms, against the
// commands where the two agree, and their progress.
#include "filters/blur/blurpreview.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "filters/blur/blurkernels.h"
#include "filters/blur/blurmethods.h"
#include "tests/filters/blur_reference.h"
#include "tests/filters/filter_image.h"

namespace {

class RecordingProgress : public blur::IPreviewProgress {
 public:
  void SetRange(int lower, int upper) override { log.push_back("range " + std::to_string(lower) + " " + std::to_string(upper)); }
  void SetPos(int pos) override { log.push_back("pos " + std::to_string(pos)); }
  void OffsetPos(int by) override { steps += by; }
  std::vector<std::string> log;
  int steps = 0;
};

std::vector<BYTE> RandomBuffer(int width, int height, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<BYTE> buffer(std::size_t(width * height * 3));
  for (BYTE& b : buffer) b = BYTE(rng());
  return buffer;
}

struct Region {
  int width, height, side;
};

// Random kernels (zeros, negative weights, full 16-bit weights) and
// divisors on regions larger and smaller than the kernel, once and repeated.
TEST(PreviewConvolve, MatchesThePlainForm) {
  const Region regions[] = {{1, 1, 3}, {4, 9, 11}, {10, 10, 11}, {11, 11, 11}, {12, 14, 11}, {31, 17, 3}, {9, 8, 5}};
  std::mt19937 rng(3);
  for (const Region& g : regions)
    for (int round = 0; round < 6; ++round) {
      SCOPED_TRACE(testing::Message() << g.width << "x" << g.height << " side " << g.side << " round " << round);
      std::vector<short> kernel(std::size_t(g.side * g.side));
      for (short& w : kernel) w = short(round % 2 ? int(rng() % 65536) - 32768 : int(rng() % 7) - 2);
      const int divisor = round % 3 == 0 ? -7 : int(rng() % 3000) + 1;
      const std::vector<BYTE> in = RandomBuffer(g.width, g.height, unsigned(round));
      std::vector<BYTE> out(in), expected(in.size());
      blur::PreviewConvolve(in.data(), out.data(), g.width, g.height, kernel.data(), g.side, divisor, nullptr);
      reference::PreviewConvolve(in, expected, g.width, g.height, kernel.data(), g.side, divisor, 1, false);
      EXPECT_EQ(out, expected);
      for (int repeats : {1, 3}) {
        blur::PreviewConvolveRepeated(in.data(), out.data(), g.width, g.height, kernel.data(), g.side, divisor,
                                      repeats, nullptr);
        reference::PreviewConvolve(in, expected, g.width, g.height, kernel.data(), g.side, divisor, repeats, true);
        EXPECT_EQ(out, expected) << repeats;
      }
    }
}

// Range 0..h (r x h repeated) from 0, one step per interior row (and pass),
// then the end of the range.
TEST(PreviewConvolve, ProgressStepsTheInteriorRows) {
  const std::vector<BYTE> in = RandomBuffer(20, 16, 1);
  std::vector<BYTE> out(in);
  struct Case {
    int repeats;
    std::vector<std::string> log;
    int steps;
  } cases[] = {{0, {"range 0 16", "pos 0", "pos 16"}, 6}, {3, {"range 0 48", "pos 0", "pos 48"}, 18}};
  for (const Case& c : cases) {
    RecordingProgress progress;
    if (c.repeats == 0)
      blur::PreviewConvolve(in.data(), out.data(), 20, 16, blur::BlurKernel(5), 11, 472, &progress);
    else
      blur::PreviewConvolveRepeated(in.data(), out.data(), 20, 16, blur::BlurKernel(5), 11, 472, c.repeats,
                                    &progress);
    EXPECT_EQ(progress.log, c.log);
    EXPECT_EQ(progress.steps, c.steps);
  }
  RecordingProgress progress;
  blur::PreviewUnsharp(in.data(), out.data(), 20, 16, blur::BlurKernel(2), 5, 156, 0.5f, &progress);
  EXPECT_EQ(progress.log, (std::vector<std::string>{"range 0 16", "pos 0", "pos 16"}));
  EXPECT_EQ(progress.steps, 12);
}

// The whole picture as the region: away from the white ring the previews
// of blur, sharpen and unsharp show the command's bytes; the gaussian has
// no ring and agrees everywhere.
TEST(Previews, AgreeWithTheirCommandsInsideTheRing) {
  const int w = 23, h = 19;
  struct Case {
    const char* name;
    int ring;
    std::function<void(CPmImage&)> command;
    std::function<void(const BYTE*, BYTE*)> preview;
  };
  const Case cases[] = {
      {"blur 4", 4, [](CPmImage& i) { i.Convolve(blur::BlurKernel(4), 9, 376); },
       [](const BYTE* in, BYTE* out) { blur::PreviewConvolve(in, out, w, h, blur::BlurKernel(4), 9, 376, nullptr); }},
      {"sharpen 2", 1, [](CPmImage& i) { i.Convolve(blur::SharpenKernel(2), 3, 4); },
       [](const BYTE* in, BYTE* out) { blur::PreviewConvolve(in, out, w, h, blur::SharpenKernel(2), 3, 4, nullptr); }},
      {"unsharp 3", 3, [](CPmImage& i) { blur::UnsharpMask(i, blur::BlurKernel(3), 7, 264, 2.5f); },
       [](const BYTE* in, BYTE* out) { blur::PreviewUnsharp(in, out, w, h, blur::BlurKernel(3), 7, 264, 2.5f, nullptr); }},
      {"gaussian 3", 0, [](CPmImage& i) { blur::GaussianBlur(i, 3); },
       [](const BYTE* in, BYTE* out) { blur::PreviewGaussian(in, out, w, h, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterImage f = FilterImage::Random(w, h, 11);
    const std::vector<BYTE> in = f.AsBuffer(f.image.basePixels);
    std::vector<BYTE> out(in);
    c.preview(in.data(), out.data());
    f.Command(c.command);
    const std::vector<BYTE> command = f.AsBuffer(f.image.pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool ring = x < c.ring || y < c.ring || x >= w - c.ring || y >= h - c.ring;
        for (int ch = 0; ch < 3; ++ch) {
          const std::size_t k = std::size_t(y * w + x) * 3 + ch;
          ASSERT_EQ(out[k], ring ? 255 : command[k]) << x << "," << y;
        }
      }
  }
}

// A 1 in the grid's top-left cell alone copies to each pixel the one five
// rows up and five columns left on the screen, in the command (through
// Convolve, rows reversed) and in the preview alike.
TEST(CustomFilter, TopLeftCellCopiesThePixelFiveUpAndFiveLeft) {
  std::vector<int> grid(121, 0);
  grid[0] = 1;
  const int w = 16, h = 14;
  FilterImage f = FilterImage::Random(w, h, 21);
  const std::vector<BYTE> in = f.AsBuffer(f.image.basePixels);
  std::vector<BYTE> preview(in);
  blur::PreviewConvolve(in.data(), preview.data(), w, h, blur::CustomPreviewKernel(grid.data()).data(), 11, 1,
                        nullptr);
  f.Command([&](CPmImage& image) { image.Convolve(blur::CustomCommandKernel(grid.data()).data(), 11, 1); });
  const std::vector<BYTE> command = f.AsBuffer(f.image.pixels);
  for (int y = 5; y < h - 5; ++y)  // rows from the top
    for (int x = 5; x < w - 5; ++x)
      for (int c = 0; c < 3; ++c) {
        const BYTE source = in[std::size_t((y - 5) * w + x - 5) * 3 + c];
        ASSERT_EQ(preview[std::size_t(y * w + x) * 3 + c], source);
        ASSERT_EQ(command[std::size_t(y * w + x) * 3 + c], source);
      }
}

// The preview uses the weights as typed, 300 included, and a divisor of 0
// (an empty or unfinished divisor) shows the region as it is.
TEST(CustomFilter, PreviewUsesTypedWeightsAndShowsTheRegionForDivisorZero) {
  std::vector<int> grid(121, 0);
  grid[60] = 300;
  const std::vector<BYTE> in(std::size_t(11 * 11 * 3), 1);
  std::vector<BYTE> out(in.size(), 7);
  const blur::CustomKernel kernel = blur::CustomPreviewKernel(grid.data());
  blur::PreviewConvolve(in.data(), out.data(), 11, 11, kernel.data(), 11, 2, nullptr);
  EXPECT_EQ(out[std::size_t(5 * 11 + 5) * 3], 150);
  EXPECT_EQ(out[0], 255);
  RecordingProgress progress;
  blur::PreviewConvolve(in.data(), out.data(), 11, 11, kernel.data(), 11, 0, &progress);
  EXPECT_EQ(out, in);
  EXPECT_TRUE(progress.log.empty());
}

}  // namespace
