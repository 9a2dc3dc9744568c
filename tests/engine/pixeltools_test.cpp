// The pixel tools every filter family builds on: the map loops over planes
// and preview buffers, the plane made when absent, the byte limits, the
// luminance orders and the level-5 blur kernel.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/blurkernel.h"
#include "engine/luminance.h"
#include "engine/pixelmap.h"
#include "engine/pmimage.h"
#include "engine/truncate.h"
#include "tests/engine/plane_fixture.h"
#include "tests/support/recording_frame.h"

namespace {

// Adds 10 to blue, keeps green, writes red from blue: reads all of its
// input pixel before writing, so it may run in place.
struct ShiftPixel {
  // Blue is saved in b before out[0] is written, which is what lets the functor run in place with
  // the same result as separate buffers.
  void operator()(const BYTE* in, BYTE* out) const {
    const BYTE b = in[0];
    out[0] = BYTE(b + 10);
    out[1] = in[1];
    out[2] = b;
  }
};

TEST(MapPixels, PlaneRowsSkipThePaddingAndStepOncePerRowWhenAsked) {
  // Width 1: three pixel bytes and one padding byte per stored row.
  CPmImage image;
  SetSize(image, 1, 3);
  // Stored row r holds 10r, 10r + 1, 10r + 2, so the map gives blue 10r + 10, green 10r + 1 and
  // red 10r. The target's 0xA5 padding must stay.
  image.basePixels = MakePlane(image, [](int, int r, int c) { return 10 * r + c; }, 0x5A);
  image.pixels = SolidPlane(image, 7, 7, 7, 0xA5);
  // The same source and target run once with a step per row and once with no steps, and only the
  // step count may differ between the two.
  for (const RowSteps steps : {RowSteps::kEach, RowSteps::kNone}) {
    RecordingFrame frame;
    MapPixels(image.View(image.basePixels), image.View(image.pixels), ShiftPixel{}, steps);
    EXPECT_EQ(frame.RowSteps(), steps == RowSteps::kEach ? 3 : 0);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(At(image, image.pixels, 0, r, 0), 10 * r + 10);
      EXPECT_EQ(At(image, image.pixels, 0, r, 1), 10 * r + 1);
      EXPECT_EQ(At(image, image.pixels, 0, r, 2), 10 * r);
    }
    EXPECT_EQ(PaddingBytes(image, image.pixels), (std::vector<BYTE>{0xA5, 0xA5, 0xA5}));
  }
}

TEST(MapPixels, BufferRowsArePackedAndMapInPlace) {
  // 2 x 2 pixels, 12 bytes without gaps: a plane's stride would be 8.
  std::vector<BYTE> buffer{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  RecordingFrame frame;
  // A BufferView has no row padding, so pixel 1, 2, 3 becomes 11, 2, 1 and the next pixel starts
  // at byte 3.
  const BufferView rows(buffer.data(), 2, 2);
  MapPixels(rows, rows, ShiftPixel{}, RowSteps::kNone);
  EXPECT_EQ(buffer, (std::vector<BYTE>{11, 2, 1, 14, 5, 4, 17, 8, 7, 20, 11, 10}));
  EXPECT_EQ(frame.RowSteps(), 0);
}

// Each size is zero or negative in one dimension and must skip the loop entirely, because any
// write would change the lone byte.
TEST(MapPixels, EmptyOrNegativeSizesTouchNothing) {
  BYTE byte = 42;
  for (const auto& [w, h] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-1, 2}, std::pair{2, -1}}) {
    const BufferView rows(&byte, w, h);
    MapPixels(rows, rows, ShiftPixel{}, RowSteps::kNone);
  }
  EXPECT_EQ(byte, 42);
}

TEST(ForEachRow, RunsTheRowsInOrderAfterTheirSteps) {
  RecordingFrame frame;
  std::vector<int> seen;
  // seen records r * 10 plus the step count at the moment row r runs. Row 0 sees 1, which shows
  // that each step comes before its row's body.
  ForEachRow(4, RowSteps::kEach, [&](int r) { seen.push_back(r * 10 + frame.RowSteps()); });
  EXPECT_EQ(seen, (std::vector<int>{1, 12, 23, 34}));
}

TEST(MapChannels, ChannelsLeftOutKeepTheirTargetByte) {
  // Channel c maps v to v + 100c. With green left out, blue gives 1, red gives 3 + 200 = 203, and
  // green keeps the 9 it had.
  ChannelTables tables = ChannelTables::PerChannel([](int c, int v) { return BYTE(v + 100 * c); });
  tables.writes = {true, false, true};
  std::vector<BYTE> source{1, 2, 3}, target{9, 9, 9};
  MapChannels(ConstBufferView(source.data(), 1, 1), BufferView(target.data(), 1, 1), tables, RowSteps::kNone);
  EXPECT_EQ(target, (std::vector<BYTE>{1, 9, 203}));
}

// A 2 x 3 image with stride 8 makes 24 bytes, all zero including the padding. A second call on a
// plane that already exists must return that plane with its bytes untouched.
TEST(EnsurePlane, MakesAZeroFilledPlaneOnlyWhenAbsent) {
  CPmImage image;
  SetSize(image, 2, 3);  // stride 8: 24 bytes
  const PlaneView made = image.EnsurePlane(image.pixels);
  ASSERT_NE(image.pixels, nullptr);
  EXPECT_EQ(made.data, image.pixels);
  EXPECT_EQ(PlaneBytes(image, image.pixels), std::vector<BYTE>(24, 0));

  image.overPixels = SolidPlane(image, 1, 2, 3, 4);
  BYTE* const existing = image.overPixels;
  const std::vector<BYTE> before = PlaneBytes(image, existing);
  EXPECT_EQ(image.EnsurePlane(image.overPixels).data, existing);
  EXPECT_EQ(PlaneBytes(image, image.overPixels), before);
}

TEST(ChannelMeans, TruncatesAndGivesZeroWithoutPixels) {
  const std::vector<BYTE> pixels{1, 10, 255, 2, 11, 0, 2, 12, 0};  // blue 5/3, green 33/3, red 255/3
  // Each sum is divided by the pixel count and truncated. A null data pointer or a zero width
  // gives all zeros.
  EXPECT_EQ(ChannelMeans(ConstBufferView(pixels.data(), 3, 1)), (std::array<std::int64_t, 3>{1, 11, 85}));
  EXPECT_EQ(ChannelMeans(ConstBufferView(nullptr, 3, 1)), (std::array<std::int64_t, 3>{0, 0, 0}));
  EXPECT_EQ(ChannelMeans(ConstBufferView(pixels.data(), 0, 1)), (std::array<std::int64_t, 3>{0, 0, 0}));
}

// NaN gives 0, values past either end give that end, and fractions truncate, so 255.9 gives 255
// and -0.9 gives 0. TruncToInt also truncates toward zero but saturates at INT_MIN and INT_MAX
// instead of at byte limits.
TEST(ByteLimits, LimitBeforeConvertingAndTruncateTowardZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double value;
    int byte;
  } bytes[] = {{nan, 0}, {-1e300, 0}, {-0.9, 0}, {0.99, 0}, {127.5, 127}, {254.999, 254}, {255.9, 255}, {1e300, 255}};
  for (const auto& c : bytes) EXPECT_EQ(LimitToByte(c.value), c.byte) << c.value;

  const struct {
    double value;
    int result;
  } ints[] = {{nan, 0}, {-2.7, -2}, {2.7, 2}, {1e300, INT_MAX}, {-1e300, INT_MIN}};
  for (const auto& c : ints) EXPECT_EQ(TruncToInt(c.value), c.result) << c.value;

  EXPECT_EQ(ClampToByte(-1), 0);
  EXPECT_EQ(ClampToByte(256), 255);
  EXPECT_EQ(ClampToByte(200), 200);
}

// Three equal grey bytes weighted and summed can land exactly on the grey value or just below it,
// depending on which term is added last. Truncation then turns that into g or g - 1, and the two
// helpers differ only in adding red last or blue last.
TEST(Luminance, TheOrderOfSummationDecidesTheTruncatedGrey) {
  const struct {
    BYTE grey;
    int redLast;
    int blueLast;
  } cases[] = {
      {23, 22, 23},  // the worked example of the usual form
      {1, 1, 0},
      {16, 16, 15},
      {0, 0, 0},
      {255, 255, 255},
  };
  for (const auto& c : cases) {
    const BYTE bgr[3] = {c.grey, c.grey, c.grey};
    EXPECT_EQ(int(LuminanceRedLast(bgr)), c.redLast) << int(c.grey);
    EXPECT_EQ(int(LuminanceBlueLast(bgr)), c.blueLast) << int(c.grey);
  }
  // For red 100, the 0.33 variant gives 33 where the usual form gives 30. Its white of 262.65
  // shows that its weights add up to more than 1 and that its result is not limited to 255.
  const BYTE white[3] = {255, 255, 255}, red[3] = {0, 0, 100};
  EXPECT_EQ(LuminanceRedLast033(white), 262.65);
  EXPECT_EQ(LuminanceRedLast033(red), 33.0);
  EXPECT_EQ(LuminanceRedLast(red), 30.0);
}

// Each weight is 8 minus the distance from the centre cell (5, 5), rounded. That gives 8 at the
// centre, 7 beside it and 1 at the corners, where the distance is about 7.07. The 121 weights add
// up to the divisor 472.
TEST(BlurKernel, LevelFiveFollowsItsRuleAndSumsToItsDivisor) {
  const ConvolutionKernel& k = kBlurLevel5;
  ASSERT_EQ(k.side, 11);
  int sum = 0;
  for (int i = 0; i < 11; ++i)
    for (int j = 0; j < 11; ++j) {
      const double distance = std::sqrt(double((i - 5) * (i - 5) + (j - 5) * (j - 5)));
      EXPECT_EQ(k.weights[i * 11 + j], std::lround(8 - distance)) << i << ", " << j;
      sum += k.weights[i * 11 + j];
    }
  EXPECT_EQ(sum, 472);
  EXPECT_EQ(k.divisor, 472);
}

TEST(BlurKernel, LevelFiveSpreadsOneWhitePixel) {
  // One 255 in the middle of an 11 x 11 black image: the centre keeps
  // 8 * 255 / 472, a neighbour 7 * 255 / 472, and the corner meets the
  // white pixel four times through the mirrored borders (weight 1 each).
  CPmImage image;
  SetSize(image, 11, 11);
  image.basePixels = MakePlane(image, [](int x, int r, int) { return x == 5 && r == 5 ? 255 : 0; });
  RecordingFrame frame;
  image.Convolve(kBlurLevel5.weights, kBlurLevel5.side, kBlurLevel5.divisor);
  // The result is truncated: 2040 / 472 is about 4.3, which gives 4. Likewise 1785 / 472, about
  // 3.8, gives 3 for the neighbour below.
  EXPECT_EQ(At(image, image.pixels, 5, 5, 0), 4);    // 2040 / 472
  EXPECT_EQ(At(image, image.pixels, 6, 5, 1), 3);    // 1785 / 472
  EXPECT_EQ(At(image, image.pixels, 10, 10, 2), 2);  // 1020 / 472
  // The opposite corner gets the same 2, because the mirrored borders treat both corners alike.
  EXPECT_EQ(At(image, image.pixels, 0, 0, 2), 2);
}

}  // namespace
