/*
 * Checks the roll deform, which rebuilds the picture as 2r columns (or rows), where r = trunc(size
 * / 2π). Each output position j takes the source column at angle acos(1 - j / r) around a circle
 * whose circumference is the size, shifted by a turn, and loses brightness in proportion to its
 * depth below the circle's rim. ReferenceRoll writes these formulas out on a top-down buffer. Both
 * the command (ApplyRollHorizontal/Vertical on a bottom-up CPmImage, laid over the source by
 * RolledOverSource) and PreviewRoll must match it byte for byte. The radius, shade factor, offset
 * and mode helpers are also checked against worked numbers.
 */
#include "filters/deform/roll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "filters/deform/rollmodes.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// Column x of the source has red x, green 200 - x and blue 7 (rows alike).
FilterImage Columns(int width, int height) {
  return FilterImage(width, height, [](int x, int) { return Rgb{x, 200 - x, 7}; });
}

// The roll written out from its formulas on a preview-ordered buffer
// (rows from the top): the result, 2r wide (or high), in a buffer of the
// source's size that otherwise keeps the source.
std::vector<BYTE> ReferenceRoll(const std::vector<BYTE>& in, int width, int height, bool horizontal, double scale,
                                double factor, int offset) {
  // Starting from a copy leaves every byte past the 2r rolled positions as the source, which is
  // what RolledOverSource also produces.
  std::vector<BYTE> out(in);
  const int size = horizontal ? width : height;
  const double twoPi = 3.14159265358979 + 3.14159265358979;
  // Width 100: 100 / 6.283 = 15.9, so r = 15 and the result is 30 columns wide.
  const int r = int(size / twoPi);
  // The turn is scaled with the picture. Offset 77 at scale 0.5 gives 38, and at scale 2.0 gives
  // 154, reduced modulo the size below.
  const int turn = int(offset * scale);
  for (int j = 0; j < 2 * r; ++j) {
    // j = 0 gives theta 0 and depth r (the edge), and j = r gives π/2 and depth 0 (the middle).
    // For r 15 and j 1: theta = acos(0.9333) = 0.3672, depth = 15 - 15 × 0.359 = 9.61, and q =
    // trunc(0.3672 × 15.92 + 0.5) = 6.
    const double theta = std::acos(1 - double(j) / r);
    const double depth = r - r * std::sin(theta);
    const int q = (turn + int(theta * size / twoPi + 0.5)) % size;
    const int across = horizontal ? height : width;
    for (int k = 0; k < across; ++k) {
      const std::size_t from = horizontal ? (std::size_t(k) * width + q) * 3 : (std::size_t(q) * width + k) * 3;
      const std::size_t to = horizontal ? (std::size_t(k) * width + j) * 3 : (std::size_t(j) * width + k) * 3;
      for (int c = 0; c < 3; ++c) {
        // A positive factor darkens and a negative one lightens. The depth is divided by the
        // scale, so a thumbnail shades as the full picture would.
        const double v = in[from + c] - depth / scale * factor;
        // Clamped to 0..255 first, then int() truncates toward zero.
        out[to + c] = BYTE(v > 255 ? 255 : v < 0 ? 0 : int(v));
      }
    }
  }
  return out;
}

// The rolled picture as a preview buffer of the source's size: the image
// method's 2r columns (or rows) over the source.
std::vector<BYTE> RolledOverSource(const FilterImage& f, const std::vector<BYTE>& source, bool horizontal) {
  std::vector<BYTE> out(source);
  const CPmImage& image = f.image;
  // A horizontal roll narrows the image, so the source width is recovered from the buffer size. A
  // vertical roll keeps the width.
  const int sourceWidth = horizontal ? int(source.size() / 3 / image.height) : image.width;
  for (int t = 0; t < image.height; ++t)
    for (int x = 0; x < image.width; ++x)
      for (int c = 0; c < 3; ++c)
        out[(std::size_t(t) * sourceWidth + x) * 3 + c] = At(image, image.pixels, x, image.height - 1 - t, c);
  return out;
}

TEST(Roll, RadiusOfSmallAndWorkedSizes) {
  const struct {
    int size, radius;
  } cases[] = {{1, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {100, 15}, {4000, 636}};
  // trunc(size / 2π): 6 gives 0.95, so 0; 7 gives 1.11, so 1; 4000 gives 636.6, so 636.
  for (const auto& c : cases) EXPECT_EQ(roll::Radius(c.size), c.radius) << c.size;
}

TEST(Roll, HandlerArgumentsFromThePositions) {
  // ShadeFactor is -shade / size × 30, so the leftmost position darkens by up to 30 per unit of
  // depth.
  EXPECT_EQ(roll::ShadeFactor(-100, 100), 30.0);
  EXPECT_EQ(roll::ShadeFactor(100, 100), -30.0);
  EXPECT_EQ(roll::ShadeFactor(0, 100), 0.0);
  EXPECT_EQ(roll::ShadeFactor(-37, 300), (37 / 300.0) * 30);
  const struct {
    int angle, size, offset;
  } cases[] = {{0, 100, 0}, {180, 100, 50}, {360, 100, 100}, {1, 100, 0}, {4, 100, 1}, {359, 4000, 3988}};
  // Offset is trunc(angle × size / 360): 4 × 100 / 360 = 1.11 gives 1, and 359 × 4000 / 360 =
  // 3988.9 gives 3988.
  for (const auto& c : cases) EXPECT_EQ(roll::Offset(c.angle, c.size), c.offset) << c.angle << " " << c.size;
}

TEST(Roll, WidthHundredShowsTheWorkedColumnsAndDepths) {
  const std::vector<roll::Position> positions = roll::Positions(100, 0, 1.0, 1.0);
  ASSERT_EQ(positions.size(), 30u);
  const struct {
    int j, source;
    double depth;
  } cases[] = {{0, 0, 15}, {1, 6, 9.61}, {14, 24, 0.03}, {15, 25, 0}, {16, 26, 0.03}, {29, 44, 9.61}};
  for (const auto& c : cases) {
    EXPECT_EQ(positions[std::size_t(c.j)].source, c.source) << c.j;
    EXPECT_NEAR(positions[std::size_t(c.j)].loss, c.depth, 0.01) << c.j;
  }
  // Exact at the edge, where sin 0 is 0, and at the middle, where sin(acos 0) is 1.
  EXPECT_EQ(positions[0].loss, 15.0);
  EXPECT_EQ(positions[15].loss, 0.0);
}

TEST(Roll, HorizontalRollOfWidthHundredKeepsTheColours) {
  FilterImage f = Columns(100, 3);
  f.Command([](CPmImage& image) { image.ApplyRollHorizontal(0.0, 0); });
  // 2r = 30 columns, and the height is unchanged.
  ASSERT_EQ(f.image.width, 30);
  ASSERT_EQ(f.image.height, 3);
  const struct {
    int j, source;
  } cases[] = {{0, 0}, {1, 6}, {14, 24}, {15, 25}, {16, 26}, {29, 44}};
  for (const auto& c : cases)
    for (int r = 0; r < 3; ++r) EXPECT_EQ(f.Current(c.j, r), (Rgb{c.source, 200 - c.source, 7})) << c.j;
}

TEST(Roll, TheFullTurnIsNoTurnAndHalfATurnIsHalfTheWidth) {
  FilterImage none = Columns(100, 2);
  none.Command([](CPmImage& image) { image.ApplyRollHorizontal(0.0, roll::Offset(0, 100)); });
  FilterImage full = Columns(100, 2);
  full.Command([](CPmImage& image) { image.ApplyRollHorizontal(0.0, roll::Offset(360, 100)); });
  // Offset 100 equals the size, and the source position is taken modulo the size, so it matches
  // offset 0.
  EXPECT_EQ(PlaneBytes(full.image, full.image.pixels), PlaneBytes(none.image, none.image.pixels));
  FilterImage half = Columns(100, 2);
  half.Command([](CPmImage& image) { image.ApplyRollHorizontal(0.0, roll::Offset(180, 100)); });
  // Offset 50 adds 50 to each unturned column: 0, 6, 25, 44 become 50, 56, 75, 94.
  for (const auto& [j, source] : {std::pair{0, 50}, {1, 56}, {15, 75}, {29, 94}})
    EXPECT_EQ(half.Current(j, 0), (Rgb{source, 200 - source, 7})) << j;
}

TEST(Roll, FullShadowBlackensTheEdgesAndKeepsTheMiddle) {
  FilterImage f(100, 2, [](int, int) { return Rgb{255, 200, 100}; });
  f.Command([](CPmImage& image) { image.ApplyRollHorizontal(roll::ShadeFactor(-100, 100), 0); });
  // Factor 30 at depth 15 takes 450 off 255, which clamps to 0. At j = 29, depth 9.61 still takes
  // about 288, more than any byte.
  EXPECT_EQ(f.Current(0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(f.Current(29, 1), (Rgb{0, 0, 0}));
  // Depth 0 in the middle keeps the colour.
  EXPECT_EQ(f.Current(15, 0), (Rgb{255, 200, 100}));
  // Lightening instead: the edges go white.
  FilterImage g(100, 1, [](int, int) { return Rgb{0, 30, 60}; });
  g.Command([](CPmImage& image) { image.ApplyRollHorizontal(roll::ShadeFactor(100, 100), 0); });
  // Factor -30 adds 450, which clamps to 255.
  EXPECT_EQ(g.Current(0, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(g.Current(15, 0), (Rgb{0, 30, 60}));
}

TEST(Roll, VerticalRollKeepsTheTopAtTheTop) {
  // Row t from the top has red t.
  FilterImage f(3, 100, [](int, int r) { return Rgb{99 - r, 1, 2}; });
  f.Command([](CPmImage& image) { image.ApplyRollVertical(0.0, 0); });
  ASSERT_EQ(f.image.width, 3);
  // The roll measures the height here: 100 gives r 15, so 30 rows.
  ASSERT_EQ(f.image.height, 30);
  // Output row j from the top is stored row 29 - j.
  for (const auto& [j, source] : {std::pair{0, 0}, {1, 6}, {15, 25}, {29, 44}})
    EXPECT_EQ(f.Current(1, 29 - j), (Rgb{source, 1, 2})) << j;
}

TEST(Roll, RowStepsAndSizes) {
  const struct {
    bool horizontal;
    int width, height, newWidth, newHeight, steps;
  } cases[] = {{true, 100, 9, 30, 9, 9}, {false, 9, 100, 9, 30, 30}, {true, 7, 1, 2, 1, 1}, {false, 1, 13, 1, 4, 4}};
  for (const auto& c : cases) {
    FilterImage f = FilterImage::Random(c.width, c.height, 3);
    RecordingFrame frame;
    f.Command([&](CPmImage& image) {
      c.horizontal ? image.ApplyRollHorizontal(2.0, 5) : image.ApplyRollVertical(2.0, 5);
    });
    EXPECT_EQ(f.image.width, c.newWidth);
    EXPECT_EQ(f.image.height, c.newHeight);
    EXPECT_EQ(frame.RowSteps(), c.steps);
  }
}

TEST(Roll, NothingToRollLeavesThePicture) {
  for (const bool horizontal : {true, false}) {
    FilterImage f = FilterImage::Random(6, 6, 4);
    const BYTE* before = f.image.pixels;
    const std::vector<BYTE> bytes = PlaneBytes(f.image, f.image.pixels);
    RecordingFrame frame;
    // Size 6 gives r = 0, so nothing is rolled: the plane pointer, bytes and progress are left
    // untouched.
    horizontal ? f.image.ApplyRollHorizontal(3.0, 2) : f.image.ApplyRollVertical(3.0, 2);
    EXPECT_EQ(f.image.pixels, before);
    EXPECT_EQ(f.image.width, 6);
    EXPECT_EQ(f.image.height, 6);
    EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), bytes);
    EXPECT_EQ(frame.RowSteps(), 0);
  }
}

// The method against the formulas, in both directions, with shade and
// turn; and the preview at scale 1 shows the method's result.
TEST(Roll, MethodAndPreviewEqualTheFormulas) {
  const struct {
    bool horizontal;
    int width, height, shade, angle;
  } cases[] = {{true, 61, 5, -37, 123}, {false, 4, 45, 100, 359}, {true, 13, 2, -100, 0}, {false, 3, 7, 55, 200}};
  for (const auto& c : cases) {
    FilterImage f = FilterImage::Random(c.width, c.height, 8);
    const int size = c.horizontal ? c.width : c.height;
    const double factor = roll::ShadeFactor(c.shade, size);
    const int offset = roll::Offset(c.angle, size);
    // The untouched base plane as a top-down buffer, which the reference and preview both read.
    const std::vector<BYTE> source = f.AsBuffer(f.image.basePixels);
    const std::vector<BYTE> expected = ReferenceRoll(source, c.width, c.height, c.horizontal, 1.0, factor, offset);

    std::vector<BYTE> preview(source);
    roll::PreviewRoll(source.data(), preview.data(), c.width, c.height, c.horizontal, 1.0, factor, offset);
    EXPECT_EQ(preview, expected) << c.width << " x " << c.height;

    f.Command([&](CPmImage& image) {
      c.horizontal ? image.ApplyRollHorizontal(factor, offset) : image.ApplyRollVertical(factor, offset);
    });
    // The command works on the stored image, so it is compared only after being turned top-down
    // over the source.
    EXPECT_EQ(RolledOverSource(f, source, c.horizontal), expected) << c.width << " x " << c.height;
  }
}

// A thumbnail rolls with the turn and the depth taken to its scale.
TEST(Roll, PreviewAtAScaleShadesAsTheFullPicture) {
  const struct {
    bool horizontal;
    int width, height;
    double scale;
  } cases[] = {{true, 50, 20, 0.5}, {false, 30, 33, 0.3300000131130219}, {true, 9, 9, 2.0}};
  for (const auto& c : cases) {
    const FilterImage f = FilterImage::Random(c.width, c.height, 12);
    const std::vector<BYTE> source = f.AsBuffer(f.image.basePixels);
    const double factor = roll::ShadeFactor(-64, 100);
    std::vector<BYTE> preview(source);
    // The same turn, 77, at every scale: the reference applies the scale to the turn and the depth
    // just as the preview must.
    roll::PreviewRoll(source.data(), preview.data(), c.width, c.height, c.horizontal, c.scale, factor, 77);
    EXPECT_EQ(preview, ReferenceRoll(source, c.width, c.height, c.horizontal, c.scale, factor, 77)) << c.scale;
  }
}

TEST(RollModes, TitlesDirectionsAndArguments) {
  const roll::RollMode* horizontal = roll::FindRollMode(1);
  const roll::RollMode* vertical = roll::FindRollMode(2);
  ASSERT_NE(horizontal, nullptr);
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(roll::FindRollMode(0), nullptr);
  EXPECT_STREQ(horizontal->title, "ロール（水平）");
  EXPECT_STREQ(vertical->title, "ロール（垂直）");
  // Each mode measures the size it rolls: the width, or the height.
  const roll::RollArgs h = horizontal->convert({-100, 180}, 100, 40);
  EXPECT_EQ(h.shadeFactor, 30.0);
  EXPECT_EQ(h.offset, 50);
  // The vertical mode measures the height, 40: factor 100 / 40 × 30, and offset 180 × 40 / 360 =
  // 20.
  const roll::RollArgs v = vertical->convert({-100, 180}, 100, 40);
  EXPECT_EQ(v.shadeFactor, (100 / 40.0) * 30);
  EXPECT_EQ(v.offset, 20);
}

}  // namespace
