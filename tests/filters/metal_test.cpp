// The metal look's curve and grey values, worked by hand.
#include "filters/art/metal.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// Each case reads one entry of the 256-entry table for an amount; the peaks repeat every 73
// values, and integer division turns 203.5 into 203.
TEST(Metal, TransferTable) {
  struct Case {
    int amount, value, expected;
  };
  const Case cases[] = {
      {70, 36, 255}, {70, 109, 255}, {70, 182, 255}, {70, 255, 255}, {10, 255, 255},  // the peaks
      {70, 0, 3},    {10, 0, 219},   {40, 0, 111},                                    // black: 255 - 36 a / 10
      {70, 72, 3},   {70, 73, 3},    {70, 145, 3},  {70, 146, 3},                     // the troughs
      {70, 35, 248}, {10, 37, 254},  {15, 1, 203},                                    // 255 - (35 x 15) / 10 = 203.5
  };
  for (const Case& c : cases)
    EXPECT_EQ(MetalTransfer(c.amount)[std::size_t(c.value)], c.expected) << c.amount << " " << c.value;
  // No entry falls below the table's value at 0: 219 for amount 10 and 3 for amount 70.
  for (int v = 0; v < 256; ++v) {
    EXPECT_GE(MetalTransfer(10)[std::size_t(v)], 219);
    EXPECT_GE(MetalTransfer(70)[std::size_t(v)], 3);
  }
}

TEST(Metal, GreyValues) {
  struct Case {
    BYTE b, g, r;
    int grey;
  };
  // 255 x 0.30 lies just below 76.5.
  for (const Case& c : {Case{0, 0, 255, 76}, {0, 255, 0, 150}, {255, 0, 0, 28}, {255, 255, 255, 255}, {0, 0, 0, 0}}) {
    // Bytes are stored blue, green, red, so {0, 0, 255} is pure red and gives 76.
    const BYTE p[3] = {c.b, c.g, c.r};
    EXPECT_EQ(MetalGrey(p), c.grey);
  }
}

TEST(Metal, CommandsAndPreviewAgree) {
  FilterImage image = FilterImage::AllValues();
  const std::size_t stride = std::size_t(image.image.Stride());
  // Each variant runs the command on the copy's planes and the preview on a packed buffer of the
  // untouched image, and both must give the same bytes.
  for (const bool grey : {false, true}) {
    FilterImage copy = FilterImage::AllValues();
    RecordingFrame frame;
    if (grey) MetalGreyPass(copy.image.basePixels, 16, 16, stride, true);
    MetalMap(copy.image.basePixels, copy.image.pixels, 16, 16, stride, 55, true);
    // The bar steps once per row per pass: 16 for the map alone, 32 when the grey pass runs first.
    EXPECT_EQ(frame.RowSteps(), grey ? 32 : 16);
    const std::vector<BYTE> in = image.AsBuffer(image.image.basePixels);
    std::vector<BYTE> out(in.size());
    PreviewMetal(in.data(), out.data(), 16, 16, 55, grey);
    EXPECT_EQ(out, copy.AsBuffer(copy.image.pixels));
    // In place, as the sketch dialog calls it.
    std::vector<BYTE> same = in;
    // Input and output may be one buffer, and the result must not change.
    PreviewMetal(same.data(), same.data(), 16, 16, 55, grey);
    EXPECT_EQ(same, out);
  }
  // Red through the grey variant: 76, then the curve at 76 (76 mod 73 = 3).
  FilterImage red({{255, 0, 0}});
  // One pixel of three bytes in a row stride of 4; the grey pass rewrites the base plane in place,
  // and the map then reads it.
  MetalGreyPass(red.image.basePixels, 1, 1, 4, false);
  MetalMap(red.image.basePixels, red.image.pixels, 1, 1, 4, 70, false);
  EXPECT_EQ(red.Pixel(red.image.basePixels, 0, 0), (Rgb{76, 76, 76}));
  // 255 - (33 x 70) / 10 = 255 - 231 = 24.
  EXPECT_EQ(red.Current(0, 0)[0], 255 - (33 * 70) / 10);
}

}  // namespace
