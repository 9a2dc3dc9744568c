// The light sources and the picture frame: the worked light values along a
// row, the hard disc without a rim, the centre pixel at size 0, the cross
// laser's diagonals, a light outside the picture, the frame's widths, the
// slider ranges of a 640 x 480 picture, and the preview's bottom-up rows.
#include "filters/lightsource/lightsource.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};

TEST(LightSourceTest, SliderRangesOfA640By480Picture) {
  const LightSliderRanges light = LightRanges(640, 480);  // diag 800
  EXPECT_EQ(light.sizeMax, 80);
  EXPECT_EQ(light.sizeStart, 40);
  EXPECT_EQ(light.spreadMax, 800);
  EXPECT_EQ(light.spreadStart, 400);
  const FrameWidthRange frame = FrameRange(640, 480);
  EXPECT_EQ(frame.maximum, 240);
  EXPECT_EQ(frame.start, 24);
  // Portrait: the width is the shorter side.
  EXPECT_EQ(FrameRange(480, 640).maximum, 240);
  EXPECT_EQ(FrameRange(1, 1).maximum, 0);
}

// A white light at (0, 0) of one black row: the pixel in column i lies at
// distance i.
TEST(LightSourceTest, SphereOverBlackAlongARow) {
  FilterImage f(460, 1, [](int, int) { return Rgb{0, 0, 0}; });
  RecordingFrame frame;
  f.image.ApplyLightSphere(0, 0, 400, 40, 255, 255, 255);
  EXPECT_EQ(frame.pos, 1);
  struct Expect {
    int distance;
    int value;
  };
  for (const Expect e : {Expect{0, 255}, {39, 255}, {40, 255}, {41, 254}, {220, 127}, {399, 0}, {400, 0}, {459, 0}})
    EXPECT_EQ(f.Current(e.distance, 0), (Rgb{e.value, e.value, e.value})) << e.distance;
}

// Over grey, the rim blends towards the picture and stops at the spread.
TEST(LightSourceTest, RimBlendsEachChannelAndEndsAtTheSpread) {
  FilterImage f(12, 1, [](int, int) { return Rgb{100, 50, 200}; });
  f.image.ApplyLightSphere(0, 0, 10, 2, 0, 255, 40);
  // Distance 6, k = 8: b x 4 / 8 + c x 4 / 8.
  EXPECT_EQ(f.Current(6, 0), (Rgb{50, 152, 120}));
  // Distance 9: b x 7 / 8 + c / 8 = 87.5 + 0, 43.75 + 31.875, 175 + 5.
  EXPECT_EQ(f.Current(9, 0), (Rgb{87, 75, 180}));
  EXPECT_EQ(f.Current(10, 0), (Rgb{100, 50, 200}));
  EXPECT_EQ(f.Current(1, 0), (Rgb{0, 255, 40}));
}

TEST(LightSourceTest, SpreadNotAboveSizeGivesAHardDisc) {
  for (const int spread : {0, 3}) {
    FilterImage f(9, 9, [](int, int) { return Rgb{10, 20, 30}; });
    f.image.ApplyLightSphere(4, 4, spread, 3, 255, 255, 255);
    for (int r = 0; r < 9; ++r)
      for (int x = 0; x < 9; ++x) {
        const int d2 = (x - 4) * (x - 4) + (r - 4) * (r - 4);
        EXPECT_EQ(f.Current(x, r), d2 < 9 ? kWhite : (Rgb{10, 20, 30})) << x << ", " << r;
      }
  }
}

// With size 0 the light's own pixel takes the colour through the rim's
// blend (weight 1).
TEST(LightSourceTest, SizeZeroStillColoursTheCentre) {
  FilterImage f(5, 5, [](int, int) { return Rgb{0, 0, 0}; });
  f.image.ApplyLightSphere(2, 2, 1, 0, 200, 100, 50);
  for (int r = 0; r < 5; ++r)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(f.Current(x, r), x == 2 && r == 2 ? (Rgb{200, 100, 50}) : (Rgb{0, 0, 0})) << x << ", " << r;
}

// The cross laser's distance is 0 on both diagonals through the light, to
// the picture's edges.
TEST(LightSourceTest, CrossLaserColoursBothDiagonals) {
  for (const auto& [spread, size] : {std::pair{0, 1}, std::pair{1, 0}}) {
    FilterImage f(9, 7, [](int, int) { return Rgb{1, 2, 3}; });
    f.image.ApplyLightCrossLaser(3, 2, spread, size, 255, 255, 255);
    for (int r = 0; r < 7; ++r)
      for (int x = 0; x < 9; ++x) {
        const bool diagonal = std::abs(x - 3) == std::abs(r - 2);
        EXPECT_EQ(f.Current(x, r), diagonal ? kWhite : (Rgb{1, 2, 3})) << x << ", " << r;
      }
  }
  // The band narrows away from the centre: |dx^2 - dy^2| < 4 holds at
  // (1, 0), (0, 1) and (1, 1)-type offsets near it, fewer further out.
  EXPECT_DOUBLE_EQ(LightDistance(LightShape::kCrossLaser, 2, 1), std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(LightDistance(LightShape::kCrossLaser, 1, 2), std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(LightDistance(LightShape::kSphere, 3, -4), 5.0);
}

// A light placed outside the picture still reaches in with its rim; a
// light very far away leaves the picture and converts nothing out of range.
TEST(LightSourceTest, LightOutsideThePicture) {
  FilterImage f(4, 1, [](int, int) { return Rgb{0, 0, 0}; });
  f.image.ApplyLightSphere(-2, 0, 4, 1, 255, 255, 255);
  // Distances 2, 3, 4, 5; k = 3: 255 x (4 - d) / 3.
  EXPECT_EQ(f.Current(0, 0), (Rgb{170, 170, 170}));
  EXPECT_EQ(f.Current(1, 0), (Rgb{85, 85, 85}));
  EXPECT_EQ(f.Current(2, 0), (Rgb{0, 0, 0}));
  FilterImage far(3, 2, [](int x, int r) { return Rgb{x, r, 7}; });
  far.image.ApplyLightCrossLaser(2147483647, -2147483647 - 1, 2147483647, 0, 9, 9, 9);
  far.image.ApplyLightSphere(-2147483647 - 1, 2147483647, 2147483647, 2147483647, 9, 9, 9);
  EXPECT_EQ(far.image.width, 3);
}

TEST(LightSourceTest, PictureFrameWidths) {
  struct Case {
    int width, height, frame;
    const char* rows;  // top row first: # the colour, . the picture
  };
  const Case cases[] = {
      {5, 4, 0, ".....|.....|.....|....."},
      {5, 4, 1, "#####|#...#|#...#|#####"},
      {6, 4, 2, "######|######|######|######"},  // half the even shorter side: all
      {5, 3, 1, "#####|#...#|#####"},           // odd: the middle row keeps its inside
      {3, 3, -1, "...|...|..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    FilterImage f(c.width, c.height, [](int, int) { return Rgb{0, 0, 0}; });
    RecordingFrame frame;
    f.image.ApplyPictureFrame(c.frame, 255, 255, 255);
    EXPECT_EQ(frame.pos, c.height);
    std::string rows;
    for (int r = c.height - 1; r >= 0; --r) {
      for (int x = 0; x < c.width; ++x) rows += f.Current(x, r) == kWhite ? '#' : '.';
      if (r) rows += '|';
    }
    EXPECT_EQ(rows, c.rows);
  }
}

// A preview buffer runs top-down; seen from its last row, the light's row
// 0 is the bottom row on screen, as in the image.
TEST(LightSourceTest, PreviewBufferIsSeenFromItsBottomRow) {
  const int w = 3, h = 4;
  std::vector<BYTE> in(std::size_t(w * h * 3), 0), out(in);
  AddLight(BottomUpBufferPlanes(in.data(), out.data(), w, h), LightShape::kSphere, {0, 0, 0, 1, 255, 255, 255},
           false);
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x)
      EXPECT_EQ(out[std::size_t((row * w + x) * 3)], row == h - 1 && x == 0 ? 255 : 0) << x << ", " << row;
  DrawPictureFrame(BottomUpBufferPlanes(in.data(), out.data(), w, 1), 1, 255, 255, 255, false);
  EXPECT_EQ(out[0], 255);
}

}  // namespace
