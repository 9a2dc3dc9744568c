/*
 * Exercises IK5CreateImage and IK5FreeMemory through the shared fixture. A 24-bit request should
 * come back as a 40-byte header followed by zeroed, row-padded pixel bytes. Sides from 1 up to
 * kMaxImageDimension are accepted, and zero, negative, oversized and other tried depths are
 * refused. A fresh image handed to IK5FreeMemory should report success.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/imaging/imaging_support.h"

class CreateImageTest : public ImagingTest {};

TEST_F(CreateImageTest, MakesAZeroFilledBottomUpImageWithItsHeader) {
  auto create = ImagingEntry<PFN_IK5CreateImage>("IK5CreateImage");
  ASSERT_NE(create, nullptr);
  Packed image(create(5, 3, 24, 255, 255, 255, 0, "", "", ""));
  ASSERT_TRUE(image);
  const BITMAPINFOHEADER& h = image.header();
  EXPECT_EQ(h.biSize, 40u);
  EXPECT_EQ(h.biWidth, 5);
  EXPECT_EQ(h.biHeight, 3);
  EXPECT_EQ(h.biPlanes, 1);
  EXPECT_EQ(h.biBitCount, 24);
  EXPECT_EQ(h.biCompression, BI_RGB);
  // 5 pixels take 15 bytes, padded to 16 per row.
  ASSERT_EQ(GlobalSize(image.get()), 40u + 16 * 3);
  const BYTE* bits = static_cast<const BYTE*>(GlobalLock(image.get())) + 40;
  // 48 is the 16-byte stride times 3 rows, so every pixel byte including the row padding is
  // checked, with the index printed on failure.
  for (int i = 0; i < 48; ++i) EXPECT_EQ(bits[i], 0) << i;
  EXPECT_TRUE(image.WellFormed());
}

TEST_F(CreateImageTest, AcceptsTheLargestSideAndRefusesWhatLiesOutside) {
  auto create = ImagingEntry<PFN_IK5CreateImage>("IK5CreateImage");
  ASSERT_NE(create, nullptr);
  struct Case {
    int width, height, bits;
    bool made;
  } cases[] = {
      {kMaxImageDimension, 1, 24, true}, {1, kMaxImageDimension, 24, true}, {1, 1, 24, true},
      {0, 5, 24, false},  {5, 0, 24, false}, {-3, 5, 24, false}, {5, -3, 24, false},
      {kMaxImageDimension + 1, 1, 24, false}, {1, kMaxImageDimension + 1, 24, false},
      {5, 3, 8, false},   {5, 3, 32, false}, {5, 3, 0, false},
  };
  for (const Case& c : cases) {
    Packed image(create(c.width, c.height, c.bits, 255, 255, 255, 0, "", "", ""));
    EXPECT_EQ(bool(image), c.made) << c.width << " x " << c.height << " at " << c.bits;
    if (image) {
      EXPECT_TRUE(image.WellFormed());
    }
  }
}

TEST_F(CreateImageTest, FreeMemoryReleasesAnImage) {
  auto create = ImagingEntry<PFN_IK5CreateImage>("IK5CreateImage");
  auto freeMemory = ImagingEntry<PFN_IK5FreeMemory>("IK5FreeMemory");
  ASSERT_NE(create, nullptr);
  ASSERT_NE(freeMemory, nullptr);
  // The handle goes straight to IK5FreeMemory rather than into a Packed, so it is released exactly
  // once; a nonzero result counts as success.
  EXPECT_NE(freeMemory(create(2, 2, 24, 255, 255, 255, 0, "", "", "")), 0);
}
