// Haze and dull: pictures they must leave alone, the direction of the
// choice, the preview's frame and small regions, and pictures smaller than
// the blur kernel.
#include "filters/blur/haze.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/luminance.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// A picture of one colour gives haze and dull nothing to choose between, so the plane's bytes must
// stay as they were, neither extra plane may be left allocated, and the preview must copy its
// input.
TEST(Haze, UniformPictureUnchanged) {
  for (const HazeKeep keep : {HazeKeep::kLighter, HazeKeep::kDarker}) {
    FilterImage image(23, 17, [](int, int) { return Rgb{30, 140, 220}; });
    const auto before = PlaneBytes(image.image, image.image.pixels);
    RecordingFrame frame;
    HazeImage(image.image, 10, keep);
    EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), before);
    EXPECT_EQ(image.image.basePixels, nullptr);
    EXPECT_EQ(image.image.overPixels, nullptr);
    // The spray's rows, the six blurs' inner rows (17 - 2 x 5) and the choice's rows.
    EXPECT_EQ(frame.RowSteps(), 17 + 6 * 7 + 17);
    const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
    std::vector<BYTE> out(in.size());
    (keep == HazeKeep::kLighter ? PreviewHaze : PreviewDull)(in.data(), out.data(), 23, 17, 10);
    EXPECT_EQ(out, in);
  }
}

// Haze may only raise each pixel's luminance and dull may only lower it, and a second run from the
// same starting bytes must give exactly the first run's bytes.
TEST(Haze, HazeNeverDarkensDullNeverLightensAndBothRepeat) {
  for (const HazeKeep keep : {HazeKeep::kLighter, HazeKeep::kDarker}) {
    FilterImage image = FilterImage::Random(30, 20, 6);
    const auto before = PlaneBytes(image.image, image.image.pixels);
    HazeImage(image.image, 7, keep);
    const auto first = PlaneBytes(image.image, image.image.pixels);
    for (std::size_t r = 0; r < 20; ++r)
      for (std::size_t x = 0; x < 30; ++x) {
        // Rows are stepped by the plane's stride, which can exceed 3 x 30 because of padding, then
        // three bytes per pixel within the row.
        const std::size_t k = r * std::size_t(image.image.Stride()) + 3 * x;
        const double lb = LuminanceRedLast(&before[k]), la = LuminanceRedLast(&first[k]);
        if (keep == HazeKeep::kLighter)
          EXPECT_GE(la, lb);
        else
          EXPECT_LE(la, lb);
      }
    // Putting the original bytes back before the second call makes both runs start from the same
    // input, so any difference would come from state left by the first call.
    std::copy(before.begin(), before.end(), image.image.pixels);
    HazeImage(image.image, 7, keep);
    EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), first);
  }
}

// Images of five pixels or less on a side: the in-place blur reads only
// the plane (run under the sanitizers).
TEST(Haze, SmallPicturesReadOnlyThePlane) {
  for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {5, 5}, {7, 1}, {1, 6}})
    for (const HazeKeep keep : {HazeKeep::kLighter, HazeKeep::kDarker}) {
      FilterImage image = FilterImage::Random(w, h, 2);
      HazeImage(image.image, 10, keep);
      EXPECT_EQ(image.image.basePixels, nullptr);
      // Each row's padding must still hold kPadding everywhere, so nothing wrote past the pixels.
      EXPECT_EQ(PaddingBytes(image.image, image.image.pixels),
                std::vector<BYTE>(PaddingBytes(image.image, image.image.pixels).size(), FilterImage::kPadding));
    }
}

// The 10 x 30, 30 x 10 and 3 x 3 regions must come back unchanged, while on 20 x 16 the dull
// preview keeps a five-pixel frame and changes something inside it.
TEST(HazePreview, SmallRegionsUnchangedAndTheFrameKept) {
  for (const auto& [w, h] : {std::pair{10, 30}, {30, 10}, {3, 3}}) {
    FilterImage image = FilterImage::Random(w, h, 4);
    const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
    std::vector<BYTE> out(in.size());
    PreviewHaze(in.data(), out.data(), w, h, 10);
    EXPECT_EQ(out, in) << w << " x " << h;
  }
  FilterImage image = FilterImage::Random(20, 16, 5);
  const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
  std::vector<BYTE> out(in.size());
  PreviewDull(in.data(), out.data(), 20, 16, 10);
  int changed = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x) {
      // The preview buffer is packed at three bytes per pixel with no padding, so pixel (5, 5)
      // starts at byte (5 x 20 + 5) x 3 = 315.
      const std::size_t k = std::size_t(y * 20 + x) * 3;
      // With a five-pixel frame, only x 5 to 14 and y 5 to 10 may change, an inner block of 10 x
      // 6.
      const bool frame = x < 5 || x >= 15 || y < 5 || y >= 11;
      if (frame) {
        EXPECT_TRUE(std::equal(&out[k], &out[k] + 3, &in[k])) << x << ", " << y;
      }
      changed += !std::equal(&out[k], &out[k] + 3, &in[k]);
    }
  // A random picture must change at least one inner pixel, which shows the preview did more than
  // copy its input.
  EXPECT_GT(changed, 0);
}

}  // namespace
