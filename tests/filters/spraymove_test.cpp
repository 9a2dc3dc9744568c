// Spray move: which pixel each pixel takes on a 6 x 3 fixture in each
// direction (worked by hand from the draws of the runtime generator), the
// untouched sides, the radial centre, the smallest pictures, a centre far
// outside, the preview's cache and its radius scaled to nothing.
#include "filters/spraymove/spraymove.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// Every pixel of the fixture has its own colour: red = 10 x stored row +
// column, green and blue fixed; the current plane is set apart from the
// base so that a pixel that keeps its value shows it.
constexpr Rgb kKept{250, 250, 250};

struct Fixture : FilterImage {
  Fixture(int width, int height) : FilterImage(width, height, [](int x, int r) { return Rgb{10 * r + x, 7, 9}; }) {
    std::memset(image.pixels, 250, image.PlaneSize());
  }
};

// The pixels' sources as written in the table: "yx" takes the base pixel of
// stored row y, column x; "--" keeps its value.
std::string Sources(const FilterImage& f) {
  std::ostringstream text;
  for (int r = 0; r < f.image.height; ++r) {
    if (r) text << " | ";
    for (int x = 0; x < f.image.width; ++x) {
      const Rgb p = f.Current(x, r);
      if (x) text << ' ';
      if (p == kKept)
        text << "--";
      else
        text << p[0] / 10 << p[0] % 10;
    }
  }
  return text.str();
}

struct Case {
  const char* name;
  void (*apply)(CPmImage& image);
  const char* sources;  // bottom stored row first
};

// Radius 10: the draws of the first pixels are 3, 4, 3, 2, 0, 2, 0, 0, -5,
// -3, -2, -5, -3, -4, 2, -4, 0, 0 (rand() % 10 - 5 from seed 0).
const Case kCases[] = {
    {"right to left", [](CPmImage& i) { i.ApplySprayMoveRightToLeft(10); },
     "03 04 04 04 04 05 | 10 11 15 12 14 15 | 23 24 23 21 24 25"},
    {"left to right", [](CPmImage& i) { i.ApplySprayMoveLeftToRight(10); },
     "00 01 03 04 04 04 | 10 11 11 12 13 11 | 20 21 22 21 24 25"},
    // Stored row 0 is the bottom: the spray is full there, and a full
    // offset of 3 rows leaves no candidate inside a 3-row picture.
    {"top to bottom", [](CPmImage& i) { i.ApplySprayMoveTopToBottom(10); },
     "-- -- -- 23 04 25 | 10 11 -- -- 04 -- | 10 11 22 13 24 25"},
    {"bottom to top", [](CPmImage& i) { i.ApplySprayMoveBottomToTop(10); },
     "00 01 02 03 04 05 | 10 11 02 03 14 05 | 00 01 12 03 24 25"},
    // Centre (3, 1): its own pixel keeps its value, though its draw is made.
    {"from centre", [](CPmImage& i) { i.ApplySprayMoveFromCentre(10); },
     "13 13 13 03 04 04 | 10 11 11 -- 14 12 | 13 13 22 13 24 25"},
    // No click: the bottom-left corner is the centre.
    {"from point (0, 0)", [](CPmImage& i) { i.ApplySprayMoveFromPoint(10, 0, 0); },
     "-- 01 03 04 04 04 | 10 11 11 12 13 11 | 10 11 22 11 24 25"},
    {"from point (4, 1)", [](CPmImage& i) { i.ApplySprayMoveFromPoint(10, 4, 1); },
     "03 14 03 03 04 05 | 10 11 10 13 -- 14 | 23 14 23 14 24 25"},
};

TEST(SprayMoveTest, EachDirectionTakesTheWorkedSources) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Fixture f(6, 3);
    c.apply(f.image);
    EXPECT_EQ(Sources(f), c.sources);
    // A second run gives the same pixels.
    const std::vector<BYTE> first(f.image.pixels, f.image.pixels + f.image.PlaneSize());
    std::memset(f.image.pixels, 250, f.image.PlaneSize());
    c.apply(f.image);
    EXPECT_EQ(std::vector<BYTE>(f.image.pixels, f.image.pixels + f.image.PlaneSize()), first);
  }
}

// Left to right never moves the leftmost column, and right to left never
// the rightmost while the radius is below twice the width; the far column
// moves by nearly the whole draw.
TEST(SprayMoveTest, TheSideNamedFirstStaysAndTheFarSideMovesMost) {
  const int w = 40, h = 30;
  for (const bool leftToRight : {true, false}) {
    SCOPED_TRACE(leftToRight ? "left to right" : "right to left");
    FilterImage f = FilterImage::Random(w, h, 3);
    if (leftToRight)
      f.image.ApplySprayMoveLeftToRight(60);
    else
      f.image.ApplySprayMoveRightToLeft(60);
    const int still = leftToRight ? 0 : w - 1;
    int movedFar = 0;
    for (int r = 0; r < h; ++r) {
      EXPECT_EQ(f.Current(still, r), f.Pixel(f.image.basePixels, still, r)) << r;
      const int far = w - 1 - still;
      movedFar += f.Current(far, r) != f.Pixel(f.image.basePixels, far, r);
    }
    EXPECT_GT(movedFar, h / 2);
  }
}

TEST(SprayMoveTest, OneRowStepPerRow) {
  Fixture f(6, 3);
  RecordingFrame frame;
  f.image.ApplySprayMoveFromCentre(10);
  EXPECT_EQ(frame.pos, 3);
}

// A 1 x 1 picture has its centre on its only pixel and no distance to
// scale by; nothing moves, in every direction, and a radius of 1 draws only
// offset 0.
TEST(SprayMoveTest, SmallestPicturesKeepTheirPixels) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Fixture f(1, 1);
    c.apply(f.image);
    const Rgb p = f.Current(0, 0);
    EXPECT_TRUE(p == kKept || p == f.Pixel(f.image.basePixels, 0, 0));
  }
  Fixture f(5, 4);
  f.image.ApplySprayMoveFromPoint(1, 2, 2);
  for (int r = 0; r < 4; ++r)
    for (int x = 0; x < 5; ++x) {
      if (x != 2 || r != 2) {
        EXPECT_EQ(f.Current(x, r), f.Pixel(f.image.basePixels, x, r)) << x << ", " << r;
      }
    }
}

// A centre far outside the picture: every pixel lies within the largest
// corner distance, so the offsets stay within the draw.
TEST(SprayMoveTest, CentreFarOutsideStaysWithinTheDraw) {
  const SprayMoveShape shape = MakeSprayMoveShape(SprayMoveDirection::kFromPoint, 6, 3, 2000000000, -2000000000);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x)
      for (const int r : {-150, -1, 0, 1, 149}) {
        const SprayMoveOffset o = SprayMoveOffsets(shape, x, y, r);
        EXPECT_FALSE(o.keep);
        EXPECT_LE(std::abs(o.dx), std::abs(r));
        EXPECT_LE(std::abs(o.dy), std::abs(r));
      }
  Fixture f(6, 3);
  f.image.ApplySprayMoveFromPoint(10, 2000000000, -2000000000);
  EXPECT_EQ(f.image.width, 6);
}

// The preview works on its cache (rows bottom-up) exactly as the command on
// its stored rows; a radius scaled to 0 leaves the picture unfiltered.
TEST(SprayMoveTest, PreviewCacheRunsTheCommandsRule) {
  Fixture f(6, 3);
  std::vector<BYTE> cache;
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 6; ++x)
      for (int c = 0; c < 3; ++c) cache.push_back(At(f.image, f.image.basePixels, x, r, c));
  std::vector<BYTE> out;
  PreviewSprayMoveCache(cache, out, 6, 3, SprayMoveDirection::kFromPoint, 10, 4, 1);
  f.image.ApplySprayMoveFromPoint(10, 4, 1);
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 6; ++x) {
      const BYTE* p = out.data() + (r * 6 + x) * 3;
      const Rgb current = f.Current(x, r);
      const Rgb shown{p[2], p[1], p[0]};
      EXPECT_EQ(shown, current == kKept ? f.Pixel(f.image.basePixels, x, r) : current) << x << ", " << r;
    }
  for (int d = 0; d < kSprayMoveDirectionCount; ++d) {
    PreviewSprayMoveCache(cache, out, 6, 3, SprayMoveDirection(d), 0, 0, 0);
    EXPECT_EQ(out, cache) << d;
  }
}

}  // namespace
