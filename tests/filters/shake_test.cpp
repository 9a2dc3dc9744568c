#include "filters/blur/shake.h"

#include <gtest/gtest.h>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

void RunShake(FilterImage& image, int shiftX, int shiftY) {
  Shake(image.image.basePixels, image.image.pixels, image.image.width, image.image.height,
        std::size_t(image.image.Stride()), shiftX, shiftY, true);
}

TEST(Shake, AveragesWithTheMovedCopy) {
  // Two pixels side by side: the right one is averaged with the left.
  FilterImage pair({{255, 0, 7}, {254, 1, 9}});
  RunShake(pair, 1, 0);
  EXPECT_EQ(pair.Current(0, 0), (Rgb{255, 0, 7}));  // its partner column is outside: itself
  EXPECT_EQ(pair.Current(1, 0), (Rgb{254, 0, 8}));  // (255 + 254) / 2, (0 + 1) / 2, (7 + 9) / 2
}

TEST(Shake, RowsAndColumnsWhosePartnerIsOutside) {
  // 4 x 3, positive shifts: the copy lies right and down on screen.
  FilterImage image(4, 3, [](int x, int r) { return Rgb{40 * x, 80 * r, 10}; });
  RecordingFrame frame;
  RunShake(image, 1, 1);
  EXPECT_EQ(frame.RowSteps(), 3);
  // Stored row 2 (the top row) has no partner row 3: kept as it was.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(image.Current(x, 2), (Rgb{40 * x, 160, 10}));
  // Row 0 with partner row 1; column 0 has no partner column.
  EXPECT_EQ(image.Current(0, 0), (Rgb{0, 0, 10}));
  EXPECT_EQ(image.Current(2, 0), (Rgb{(80 + 40) / 2, 40, 10}));
  EXPECT_EQ(image.Current(3, 1), (Rgb{(120 + 80) / 2, (80 + 160) / 2, 10}));
}

TEST(Shake, ZeroAndFullShiftsLeaveThePicture) {
  for (const auto& [sx, sy] : {std::pair{0, 0}, {5, 0}, {0, -3}, {-5, 2}}) {
    FilterImage image = FilterImage::Random(5, 3, 4);
    const auto before = PlaneBytes(image.image, image.image.pixels);
    RunShake(image, sx, sy);
    EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), before) << sx << " " << sy;
  }
}

}  // namespace
