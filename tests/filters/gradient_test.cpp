#include "filters/gradient/gradient.h"

#include <gtest/gtest.h>

#include <vector>

#include "filters/gradient/gradientpreview.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
using gradient::Base;
using gradient::Shape;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

FilterImage Plain(int width, int height, int grey) {
  return FilterImage(width, height, [grey](int, int) { return Rgb{grey, grey, grey}; });
}

TEST(Gradient, LeftRightRampsWithTheTruncatedDivisor) {
  // Colour 1 white, colour 2 black, bias 0.5. Black base on white: column x
  // gets 255 (W - 1 - x) 0.5 / D; D = trunc(49.5) = 49 for W = 100 runs
  // above the plain ratio and clamps near the left edge, D = 50 for W = 101
  // is exact. White base on black: 255 - 255 x 0.5 / D, clamping at the right.
  const struct {
    int width;
    int grey;
    bool black;
    std::vector<std::pair<int, int>> columns;  // column, byte
  } cases[] = {
      {100, 255, true, {{0, 255}, {1, 255}, {2, 252}, {49, 130}, {50, 127}, {98, 2}, {99, 0}}},
      {101, 255, true, {{0, 255}, {1, 252}, {50, 127}, {99, 2}, {100, 0}}},
      {100, 0, false, {{0, 255}, {1, 252}, {50, 124}, {97, 2}, {98, 0}, {99, 0}}},
  };
  for (const auto& c : cases) {
    FilterImage f = Plain(c.width, 2, c.grey);
    c.black ? f.image.ApplyGradientLeftRightBlack(kBlack, kWhite, 0.5)
            : f.image.ApplyGradientLeftRightWhite(kBlack, kWhite, 0.5);
    for (auto [x, v] : c.columns) {
      EXPECT_EQ(f.Current(x, 0), (Rgb{v, v, v})) << c.width << " x " << x;
      EXPECT_EQ(f.Current(x, 1), (Rgb{v, v, v})) << c.width << " x " << x;
    }
  }
}

TEST(Gradient, TheBaseKeepsItsExtreme) {
  const COLORREF colour1 = RGB(250, 120, 10);
  const COLORREF colour2 = RGB(0, 20, 90);
  FilterImage black = Plain(7, 5, 0);
  black.image.ApplyGradientCircleBlack(colour2, colour1, 3, 2, 0.7);
  FilterImage white = Plain(7, 5, 255);
  white.image.ApplyGradientFromPointWhite(colour2, colour1, 0, 0, 1.3);
  for (int r = 0; r < 5; ++r) {
    for (int x = 0; x < 7; ++x) {
      EXPECT_EQ(black.Current(x, r), (Rgb{0, 0, 0}));
      EXPECT_EQ(white.Current(x, r), (Rgb{255, 255, 255}));
    }
  }
}

TEST(Gradient, TopBottomRunsFromTheTopRow) {
  // Stored row 0 is the bottom row, colour 2's end.
  FilterImage f = Plain(1, 101, 255);
  f.image.ApplyGradientTopBottomBlack(kBlack, kWhite, 0.5);
  EXPECT_EQ(f.Current(0, 100), (Rgb{255, 255, 255}));
  EXPECT_EQ(f.Current(0, 50), (Rgb{127, 127, 127}));
  EXPECT_EQ(f.Current(0, 0), (Rgb{0, 0, 0}));
}

TEST(Gradient, CircleOf101Reaches70) {
  // Centre (50, 50), slider 100: the corners lie at 70.7, dmax = 70 (71
  // would give 75 and 129 below and 1 in the corner).
  FilterImage f = Plain(101, 101, 255);
  f.image.ApplyGradientCircleBlack(kBlack, kWhite, 50, 50, 1.0);
  const struct {
    int x, r, v;
  } cases[] = {{50, 50, 255}, {0, 50, 72}, {85, 50, 127}, {50, 15, 127}, {0, 0, 0}, {100, 100, 0}};
  for (const auto& c : cases) EXPECT_EQ(f.Current(c.x, c.r), (Rgb{c.v, c.v, c.v})) << c.x << "," << c.r;
}

TEST(Gradient, CircleAtHalfBiasMovesPastColourTwo) {
  // Slider 50: colour 2 at distance 35, and beyond it each channel keeps
  // moving away from colour 1 until it clamps.
  FilterImage f = Plain(101, 101, 255);
  f.image.ApplyGradientCircleBlack(RGB(200, 100, 100), RGB(100, 200, 100), 50, 50, 0.5);
  const struct {
    int x, r;
    Rgb v;
  } cases[] = {{50, 50, {100, 200, 100}},
               {70, 50, {157, 142, 100}},
               {85, 50, {200, 100, 100}},
               {0, 50, {242, 57, 100}},
               {0, 0, {255, 0, 100}}};
  for (const auto& c : cases) EXPECT_EQ(f.Current(c.x, c.r), c.v) << c.x << "," << c.r;
}

TEST(Gradient, SquareRingsCentreColumnAndRow) {
  // 5 x 3, colour 1 white, colour 2 black, black base, bias 1.
  FilterImage square = Plain(5, 3, 255);
  square.image.ApplyGradientFromPointBlack(kBlack, kWhite, 0, 0, 1.0);  // dmax 4
  const int rings[3][5] = {{255, 191, 127, 63, 0}, {191, 191, 127, 63, 0}, {127, 127, 127, 63, 0}};
  FilterImage column = Plain(5, 3, 255);
  column.image.ApplyGradientCentreSidesBlack(kBlack, kWhite, 2, 1.0);  // dmax 2
  const int bands[5] = {0, 127, 255, 127, 0};
  FilterImage row = Plain(5, 3, 255);
  row.image.ApplyGradientCentreTopBottomBlack(kBlack, kWhite, 1, 1.0);  // dmax 1
  const int rowBands[3] = {0, 255, 0};
  for (int r = 0; r < 3; ++r) {
    for (int x = 0; x < 5; ++x) {
      const int s = rings[r][x];
      EXPECT_EQ(square.Current(x, r), (Rgb{s, s, s})) << x << "," << r;
      EXPECT_EQ(column.Current(x, r), (Rgb{bands[x], bands[x], bands[x]})) << x << "," << r;
      EXPECT_EQ(row.Current(x, r), (Rgb{rowBands[r], rowBands[r], rowBands[r]})) << x << "," << r;
    }
  }
}

TEST(Gradient, ZeroDivisorTakesTheInsideNeighbour) {
  // Bias 0 leaves the first column without a divisor, bias 1 the last; they
  // take the pure colour of their end, never the black of a NaN. A one-pixel
  // image takes the centre's value (colour 1).
  {
    FilterImage f = Plain(100, 1, 255);
    f.image.ApplyGradientLeftRightBlack(kWhite, kBlack, 0.0);
    EXPECT_EQ(f.Current(0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(f.Current(1, 0), (Rgb{255, 255, 255}));
  }
  {
    FilterImage f = Plain(100, 1, 255);
    f.image.ApplyGradientLeftRightBlack(kBlack, kWhite, 1.0);
    EXPECT_EQ(f.Current(99, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(f.Current(98, 0), (Rgb{255, 255, 255}));
  }
  {
    FilterImage f = Plain(1, 100, 255);
    f.image.ApplyGradientTopBottomBlack(kBlack, kWhite,
                                        1.0);  // the bottom row (stored 0)
    EXPECT_EQ(f.Current(0, 0), (Rgb{255, 255, 255}));
  }
  {
    FilterImage f = Plain(2, 1, 255);  // no column has a divisor between the ends
    f.image.ApplyGradientLeftRightBlack(kBlack, kWhite, 0.5);
    EXPECT_EQ(f.Current(0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(f.Current(1, 0), (Rgb{0, 0, 0}));
  }
  const COLORREF colour1 = RGB(250, 120, 10);
  for (int shape = 0; shape < 5; ++shape) {
    FilterImage f = Plain(1, 1, 255);
    switch (shape) {
      case 0:
        f.image.ApplyGradientCircleBlack(kBlack, colour1, 0, 0, 1.0);
        break;
      case 1:
        f.image.ApplyGradientFromPointBlack(kBlack, colour1, 0, 0, 1.0);
        break;
      case 2:
        f.image.ApplyGradientCentreSidesBlack(kBlack, colour1, 0, 1.0);
        break;
      case 3:
        f.image.ApplyGradientCentreTopBottomBlack(kBlack, colour1, 0, 1.0);
        break;
      default:
        f.image.ApplyGradientLeftRightBlack(kBlack, colour1, 0.5);
        break;
    }
    EXPECT_EQ(f.Current(0, 0), (Rgb{250, 120, 10})) << shape;
  }
}

TEST(Gradient, OneRowStepPerRowAndAMissingPlaneIsMade) {
  FilterImage f = FilterImage::Random(3, 5, 2);
  delete[] f.image.pixels;
  f.image.pixels = nullptr;
  RecordingFrame frame;
  f.image.ApplyGradientCircleWhite(kBlack, kWhite, 1, 1, 1.0);
  EXPECT_EQ(frame.RowSteps(), 5);
  ASSERT_NE(f.image.pixels, nullptr);
}

// The preview adds the luminance with red last, the image with blue last:
// grey 23 comes out 22 in the preview and 23 in the image.
TEST(GradientPreview, LuminanceOrderDiffersFromTheImage) {
  FilterImage f = Plain(101, 1, 23);
  f.image.ApplyGradientLeftRightBlack(kWhite, kWhite, 0.5);
  std::vector<BYTE> buffer = f.AsBuffer(f.image.basePixels);
  gradient::PreviewGradient(buffer.data(), 101, 1, Shape::kHorizontal,
                            {gradient::ColorsOf(kWhite, kWhite), 0.5, Base::kBlack, 0, 0});
  for (int x : {0, 37, 100}) {
    EXPECT_EQ(f.Current(x, 0), (Rgb{23, 23, 23})) << x;
    EXPECT_EQ(buffer[std::size_t(x) * 3], 22) << x;
  }
}

// Where the luminance does not depend on the order (white, black) and the
// points coincide, each preview routine of the table gives its method's bytes.
TEST(GradientPreview, TableRoutinesMatchTheirMethods) {
  using twocolor::Anchor;
  const COLORREF c1 = RGB(250, 120, 10);
  const COLORREF c2 = RGB(0, 20, 90);
  const struct {
    twocolor::TwoColorPreview preview;
    Anchor anchor;
    void (*method)(CPmImage&, COLORREF, COLORREF, bool black);
  } cases[] = {
      {gradient::PreviewGradientHorizontal, Anchor::kNone,
       [](CPmImage& i, COLORREF a, COLORREF b, bool k) {
         k ? i.ApplyGradientLeftRightBlack(a, b, 0.3) : i.ApplyGradientLeftRightWhite(a, b, 0.3);
       }},
      {gradient::PreviewGradientVertical, Anchor::kNone,
       [](CPmImage& i, COLORREF a, COLORREF b, bool k) {
         k ? i.ApplyGradientTopBottomBlack(a, b, 0.3) : i.ApplyGradientTopBottomWhite(a, b, 0.3);
       }},
      {gradient::PreviewGradientCircle, Anchor::kCentre,
       [](CPmImage& i, COLORREF a, COLORREF b, bool k) {
         k ? i.ApplyGradientCircleBlack(a, b, 4, 3, 0.3) : i.ApplyGradientCircleWhite(a, b, 4, 3, 0.3);
       }},
      {gradient::PreviewGradientCentreHorizontal, Anchor::kCentre,
       [](CPmImage& i, COLORREF a, COLORREF b, bool k) {
         k ? i.ApplyGradientCentreSidesBlack(a, b, 4, 0.3) : i.ApplyGradientCentreSidesWhite(a, b, 4, 0.3);
       }},
      {gradient::PreviewGradientCentreVertical, Anchor::kCentre,
       [](CPmImage& i, COLORREF a, COLORREF b, bool k) {
         k ? i.ApplyGradientCentreTopBottomBlack(a, b, 3, 0.3) : i.ApplyGradientCentreTopBottomWhite(a, b, 3, 0.3);
       }},
      {gradient::PreviewGradientSides, Anchor::kCentre,
       [](CPmImage& i, COLORREF a, COLORREF b, bool k) {
         k ? i.ApplyGradientFromPointBlack(a, b, 4, 3, 0.3) : i.ApplyGradientFromPointWhite(a, b, 4, 3, 0.3);
       }},
  };
  for (const auto& c : cases) {
    for (int base : {0, 1}) {
      FilterImage f(9, 7, [](int x, int r) { return (x + r) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
      std::vector<BYTE> buffer = f.AsBuffer(f.image.basePixels);
      c.method(f.image, c2, c1, base == 1);
      twocolor::TwoColorPreviewArgs args;
      args.args = {
          .biasFactor = 0.3, .baseIndex = base, .color1 = c1, .color2 = c2, .bytes = twocolor::BytesOf(c1, c2)};
      args.anchor = c.anchor;
      c.preview(buffer.data(), 9, 7, args);
      EXPECT_EQ(buffer, f.AsBuffer(f.image.pixels)) << base;
    }
  }
}


// ---- fades -------------------------------------------------------------

TEST(Fade, RightAtTheStartBias) {
  // 101 wide: D = 50, the left column keeps the pixel, the right one is the
  // colour, the middle the even mix (p + c) / 2 truncated. 100 wide: D = 49
  // for weights adding up to 49.5, so bright values clamp.
  const Rgb pixel{201, 100, 7};
  const COLORREF colour = RGB(50, 0, 255);
  FilterImage odd(101, 1, [&](int, int) { return pixel; });
  odd.image.ApplyFadeRight(colour, 0.5);
  EXPECT_EQ(odd.Current(0, 0), pixel);
  EXPECT_EQ(odd.Current(50, 0), (Rgb{125, 50, 131}));
  EXPECT_EQ(odd.Current(100, 0), (Rgb{50, 0, 255}));
  FilterImage even(100, 1, [&](int, int) { return pixel; });
  even.image.ApplyFadeRight(colour, 0.5);
  // 201 * 49.5 / 49 = 203.05, 7 * 49.5 / 49 = 7.07; the colour 255 * 49.5 / 49 clamps.
  EXPECT_EQ(even.Current(0, 0), (Rgb{203, 101, 7}));
  EXPECT_EQ(even.Current(99, 0), (Rgb{50, 0, 255}));
}

TEST(Fade, DirectionsPutTheColourOnTheirEdge) {
  const Rgb pixel{10, 20, 30};
  const COLORREF colour = RGB(200, 150, 100);
  const Rgb c{200, 150, 100};
  const struct {
    void (*apply)(CPmImage&, COLORREF);
    int x, r;  // where the colour is pure
    int px, pr;  // where the pixel stays
  } cases[] = {
      {[](CPmImage& i, COLORREF k) { i.ApplyFadeRight(k, 0.5); }, 4, 1, 0, 1},
      {[](CPmImage& i, COLORREF k) { i.ApplyFadeLeft(k, 0.5); }, 0, 1, 4, 1},
      {[](CPmImage& i, COLORREF k) { i.ApplyFadeDown(k, 0.5); }, 2, 0, 2, 2},
      {[](CPmImage& i, COLORREF k) { i.ApplyFadeUp(k, 0.5); }, 2, 2, 2, 0},
  };
  for (const auto& k : cases) {
    FilterImage f(5, 3, [&](int, int) { return pixel; });
    k.apply(f.image, colour);
    EXPECT_EQ(f.Current(k.x, k.r), c) << k.x << "," << k.r;
    EXPECT_EQ(f.Current(k.px, k.pr), pixel) << k.px << "," << k.pr;
    // The middle of 5 x 3 is the even mix.
    EXPECT_EQ(f.Current(2, 1), (Rgb{105, 85, 65}));
  }
}

TEST(Fade, CircleKeepsTheCentreAndMovesPastTheColour) {
  // 101 x 101 from (50, 50): dmax 70. Slider 100: colour pure at 70, the
  // corner (70.7) slightly past it. Slider 50: pure at 35, then onward.
  const struct {
    double bias;
    int x, r;
    Rgb out;
  } cases[] = {
      {1.0, 50, 50, {100, 100, 100}},
      {1.0, 0, 50, {171, 171, 171}},  // (100 * 20 + 200 * 50) / 70 = 171.4
      {1.0, 0, 0, {201, 201, 201}},
      {0.5, 85, 50, {200, 200, 200}},
      {0.5, 0, 50, {242, 242, 242}},
      {0.5, 0, 0, {255, 255, 255}},
  };
  for (const auto& c : cases) {
    FilterImage f = Plain(101, 101, 100);
    f.image.ApplyFadeCircle(RGB(200, 200, 200), 50, 50, c.bias);
    EXPECT_EQ(f.Current(c.x, c.r), c.out) << c.bias << " " << c.x << "," << c.r;
  }
}

TEST(Fade, ZeroDivisorTakesTheInsideNeighbour) {
  const Rgb pixel{10, 20, 30};
  const COLORREF colour = RGB(200, 150, 100);
  {
    FilterImage f(100, 1, [&](int, int) { return pixel; });
    f.image.ApplyFadeRight(colour, 0.0);  // first column: the pure colour
    EXPECT_EQ(f.Current(0, 0), (Rgb{200, 150, 100}));
  }
  {
    FilterImage f(100, 1, [&](int, int) { return pixel; });
    f.image.ApplyFadeRight(colour, 1.0);  // last column: the pure pixel
    EXPECT_EQ(f.Current(99, 0), pixel);
  }
  {
    FilterImage f(1, 1, [&](int, int) { return pixel; });
    f.image.ApplyFadeCircle(colour, 0, 0, 1.0);
    EXPECT_EQ(f.Current(0, 0), pixel);
  }
}

TEST(FadePreview, TableRoutinesMatchTheirMethods) {
  using twocolor::Anchor;
  const COLORREF colour = RGB(200, 150, 100);
  const struct {
    twocolor::TwoColorPreview preview;
    Anchor anchor;
    void (*method)(CPmImage&, COLORREF);
  } cases[] = {
      {gradient::PreviewFadeRight, Anchor::kNone, [](CPmImage& i, COLORREF k) { i.ApplyFadeRight(k, 0.3); }},
      {gradient::PreviewFadeLeft, Anchor::kNone, [](CPmImage& i, COLORREF k) { i.ApplyFadeLeft(k, 0.3); }},
      {gradient::PreviewFadeDown, Anchor::kNone, [](CPmImage& i, COLORREF k) { i.ApplyFadeDown(k, 0.3); }},
      {gradient::PreviewFadeUp, Anchor::kNone, [](CPmImage& i, COLORREF k) { i.ApplyFadeUp(k, 0.3); }},
      {gradient::PreviewFadeCircle, Anchor::kCentre,
       [](CPmImage& i, COLORREF k) { i.ApplyFadeCircle(k, 4, 3, 0.8); }},
  };
  for (const auto& c : cases) {
    FilterImage f = FilterImage::Random(9, 7, 11);
    std::vector<BYTE> buffer = f.AsBuffer(f.image.basePixels);
    c.method(f.image, colour);
    twocolor::TwoColorPreviewArgs args;
    args.args = {.biasFactor = c.anchor == Anchor::kCentre ? 0.8 : 0.3,
                 .baseIndex = 0,
                 .color1 = 0,
                 .color2 = colour,
                 .bytes = twocolor::BytesOf(0, colour)};
    args.anchor = c.anchor;
    c.preview(buffer.data(), 9, 7, args);
    EXPECT_EQ(buffer, f.AsBuffer(f.image.pixels));
  }
}

}  // namespace
