/*
 * Checks Compose, which writes each byte of the current plane pixels from the base, over and mask
 * planes as (base * (255 - mask) + over * mask) / 255 in integer division. Fixed triples and a
 * sweep over every byte triple pin down the arithmetic. The other tests cover padding in a new or
 * reused current plane, one progress tick per row, and change flags left as they were.
 */
#include <gtest/gtest.h>

#include "engine/pmimage.h"
#include "tests/engine/plane_fixture.h"
#include "tests/support/recording_frame.h"

namespace {
struct ComposeCase {
  // One byte per plane, set on all three channels of a one-pixel image.
  BYTE base, over, mask, expected;
};

TEST(Compose, BlendsBaseAndOverThroughTheMask) {
  const ComposeCase cases[] = {
      {10, 200, 0, 10},    // mask 0 keeps the base
      {10, 200, 255, 200}, // mask 255 takes the over plane
      {0, 255, 128, 128},  // 255 * 128 / 255
      {0, 255, 1, 1},
      {255, 0, 1, 254},    // 255 * 254 / 255
      {100, 201, 51, 120}, // (100 * 204 + 201 * 51) / 255 = 30651 / 255 = 120.2
  };
  for (const ComposeCase& c : cases) {
    CPmImage image;
    SetSize(image, 1, 1);
    image.basePixels = SolidPlane(image, c.base, c.base, c.base);
    image.overPixels = SolidPlane(image, c.over, c.over, c.over);
    image.maskPixels = SolidPlane(image, c.mask, c.mask, c.mask);
    image.Compose();
    for (int ch = 0; ch < 3; ++ch)
      EXPECT_EQ(At(image, image.pixels, 0, 0, ch), c.expected) << int(c.base) << " " << int(c.over) << " " << int(c.mask);
  }
}

TEST(Compose, EqualsTheIntegerQuotientForEveryByteTriple) {
  // base = column, over = stored row, one mask value per pass.
  CPmImage image;
  // Column x gives every base byte and row r every over byte, so 256 mask passes cover all
  // 16,777,216 triples.
  SetSize(image, 256, 256);
  image.basePixels = MakePlane(image, [](int x, int, int) { return x; });
  image.overPixels = MakePlane(image, [](int, int r, int) { return r; });
  for (int m = 0; m < 256; ++m) {
    image.FillMask(BYTE(m));
    image.Compose();
    for (int r = 0; r < 256; ++r)
      for (int x = 0; x < 256; ++x)
        for (int c = 0; c < 3; ++c)
          ASSERT_EQ(At(image, image.pixels, x, r, c), (x * (255 - m) + r * m) / 255) << x << " " << r << " " << m;
  }
}

TEST(Compose, CreatesTheCurrentPlaneWithZeroPadding) {
  CPmImage image;
  SetSize(image, 1, 2);  // stride 4: one padding byte per row
  image.basePixels = SolidPlane(image, 10, 20, 30, 0x55);
  image.overPixels = SolidPlane(image, 110, 120, 130, 0x66);
  image.maskPixels = SolidPlane(image, 255, 0, 255, 0x77);
  image.Compose();
  ASSERT_NE(image.pixels, nullptr);
  // Mask 255 picks over and mask 0 picks base per channel; the new plane's padding is zero even
  // though every input's padding is not.
  EXPECT_EQ(PlaneBytes(image, image.pixels), (std::vector<BYTE>{110, 20, 130, 0, 110, 20, 130, 0}));
}

TEST(Compose, LeavesThePaddingOfAnExistingCurrentPlane) {
  CPmImage image;
  SetSize(image, 2, 2);  // stride 8: two padding bytes per row
  image.basePixels = SolidPlane(image, 0, 0, 0);
  image.overPixels = SolidPlane(image, 255, 255, 255);
  image.maskPixels = SolidPlane(image, 128, 128, 128);
  image.pixels = SolidPlane(image, 9, 9, 9, 0xAB);
  BYTE* before = image.pixels;
  image.Compose();
  EXPECT_EQ(image.pixels, before);
  // The existing plane is written in place: the pointer and its 0xAB padding stay, while the
  // pixels become 255 * 128 / 255 = 128.
  EXPECT_EQ(PaddingBytes(image, image.pixels), std::vector<BYTE>(4, 0xAB));
  EXPECT_EQ(GreyRow(image, image.pixels, 1), (std::vector<int>{128, 128}));
}

TEST(Compose, TicksOncePerRowWithoutTheRestOfTheRowStep) {
  RecordingFrame frame;
  frame.pos = 3;
  CPmImage image;
  SetSize(image, 3, 5);
  image.basePixels = SolidPlane(image, 1, 2, 3);
  image.overPixels = SolidPlane(image, 4, 5, 6);
  image.maskPixels = SolidPlane(image, 7, 8, 9);
  image.Compose();
  // One position step per row: five rows starting from 3 end at 8, through five SetPos calls and
  // no full row step.
  EXPECT_EQ(frame.pos, 3 + 5);
  EXPECT_EQ(frame.setPosCalls, 5);
  EXPECT_EQ(frame.RowSteps(), 0);
  EXPECT_EQ(frame.disables, 0);
  EXPECT_EQ(frame.waitDepth, 0);
  EXPECT_TRUE(frame.log.empty());
}

TEST(Compose, LeavesTheChangeFlags) {
  CPmImage image;
  SetSize(image, 1, 1);
  image.basePixels = SolidPlane(image, 1, 1, 1);
  image.overPixels = SolidPlane(image, 2, 2, 2);
  image.maskPixels = SolidPlane(image, 3, 3, 3);
  image.maskChanged = 1;
  image.overChanged = 1;
  image.Compose();
  // Flags set before the call survive it, and extraChanged is not raised.
  EXPECT_EQ(image.maskChanged, 1);
  EXPECT_EQ(image.overChanged, 1);
  EXPECT_EQ(image.extraChanged, 0);
}
}  // namespace
