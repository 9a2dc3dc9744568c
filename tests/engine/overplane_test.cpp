/*
 * Tests the colour shifts of a CPmImage's over plane on a one-pixel image, using a table of worked
 * cases. Each case runs once to check its result and flags, and once under a RecordingFrame to
 * count row steps. Further tests cover calls made with no over plane, which record messages and
 * change nothing. Others cover the average shift on empty images and on a two-pixel plane, and
 * merging the base plane into the over plane by the greater byte. The last tests check SortBytes
 * on fixed ranges and on pseudo-random ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/pmimage.h"
#include "tests/engine/plane_fixture.h"
#include "tests/support/message_recorder.h"
#include "tests/support/recording_frame.h"

namespace {
using Pixel = std::array<int, 3>;  // red, green, blue

// A one-pixel image (stride 4: one padding byte) whose over plane holds the
// pixel; the padding byte is 0x5A.
struct OnePixel {
  // The pixel is given red first, but the plane stores blue, green, red, so the channels are
  // passed reversed. Width 1 gives a stride of 4, which leaves byte 3 as the padding byte.
  explicit OnePixel(Pixel rgb) {
    SetSize(image, 1, 1);
    image.overPixels = SolidPlane(image, BYTE(rgb[2]), BYTE(rgb[1]), BYTE(rgb[0]), 0x5A);
  }
  // Reads stored bytes 2, 1, 0, so the result is red, green, blue again and compares directly with
  // an OverCase pixel.
  Pixel Over() const {
    return {At(image, image.overPixels, 0, 0, 2), At(image, image.overPixels, 0, 0, 1),
            At(image, image.overPixels, 0, 0, 0)};
  }
  BYTE Padding() const { return image.overPixels[3]; }
  CPmImage image;
};

// One worked case: the over pixel before, the call made on the image, and the pixel expected after
// it.
struct OverCase {
  const char* what;
  Pixel before;
  void (*call)(CPmImage&);
  Pixel after;
};

// Cyan k moves red by -3k and moves green and blue by +k, and magenta and yellow do the same on
// green and on blue. Each byte is limited to 0..255, so cyan 10 on 20, 20, 20 sends red to 20 -
// 30, limited to 0, and the others to 30.
const OverCase kOverCases[] = {
    {"RGB limited above", {10, 250, 100}, [](CPmImage& i) { i.ChangeOverRGB(100, 50, 200); }, {110, 255, 255}},
    {"RGB limited below", {10, 250, 100}, [](CPmImage& i) { i.ChangeOverRGB(-20, -5, -100); }, {0, 245, 0}},
    {"cyan", {20, 20, 20}, [](CPmImage& i) { i.ChangeOverCyan(10); }, {0, 30, 30}},
    {"magenta", {20, 20, 20}, [](CPmImage& i) { i.ChangeOverMagenta(10); }, {30, 0, 30}},
    {"yellow", {20, 20, 20}, [](CPmImage& i) { i.ChangeOverYellow(10); }, {30, 30, 0}},
    {"negative cyan", {100, 100, 100}, [](CPmImage& i) { i.ChangeOverCyan(-10); }, {130, 90, 90}},
    // The cyan and magenta passes add 0; the yellow pass adds 200, 200, -600.
    {"CMY yellow only", {100, 100, 100}, [](CPmImage& i) { i.ChangeOverCMY(0, 0, 200); }, {255, 255, 0}},
    // Each pass is limited before the next: red goes 100 -> 0 -> 50, where a
    // combined shift would give 0.
    {"CMY passes limited apart", {100, 100, 100}, [](CPmImage& i) { i.ChangeOverCMY(50, 0, 50); }, {50, 200, 0}},
    // Hue 0, no shift: the truncation lowers bytes that come out a hair
    // below their value.
    {"HSB zero, mixed", {200, 100, 50}, [](CPmImage& i) { i.ChangeOverHSB(0, 0, 0); }, {200, 100, 49}},
    {"HSB zero, dark", {10, 20, 30}, [](CPmImage& i) { i.ChangeOverHSB(0, 0, 0); }, {9, 20, 29}},
    {"HSB zero, red", {255, 0, 0}, [](CPmImage& i) { i.ChangeOverHSB(0, 0, 0); }, {254, 0, 0}},
    {"HSB zero, blue", {0, 0, 255}, [](CPmImage& i) { i.ChangeOverHSB(0, 0, 0); }, {0, 0, 254}},
    {"HSB zero, grey", {100, 100, 100}, [](CPmImage& i) { i.ChangeOverHSB(0, 0, 0); }, {100, 100, 100}},
    // Saturation -255 leaves the luma: 0.3 * 100 + 0.59 * 200 + 0.11 * 50 = 153.5.
    {"HSB grey", {100, 200, 50}, [](CPmImage& i) { i.ChangeOverHSB(0, -255, 0); }, {153, 153, 153}},
    {"HSB grey, dark", {10, 20, 30}, [](CPmImage& i) { i.ChangeOverHSB(90, -255, 0); }, {18, 18, 18}},
    {"HSB grey, brighter", {100, 200, 50}, [](CPmImage& i) { i.ChangeOverHSB(0, -255, 10); }, {163, 163, 163}},
    {"HSB grey, luma limited below", {100, 200, 50}, [](CPmImage& i) { i.ChangeOverHSB(0, -255, -200); }, {0, 0, 0}},
    {"HSB grey, luma limited above", {100, 200, 50}, [](CPmImage& i) { i.ChangeOverHSB(0, -255, 200); }, {255, 255, 255}},
    // On one pixel the average is the pixel itself.
    {"average to a colour", {10, 20, 30}, [](CPmImage& i) { i.ColorOverAverage(40, 0, 255); }, {40, 0, 255}},
};

// Besides the pixel, each case checks that the padding byte survives, that overChanged becomes 1
// and that maskChanged stays 0.
TEST(OverPlane, WorkedExamples) {
  for (const OverCase& c : kOverCases) {
    OnePixel p(c.before);
    c.call(p.image);
    EXPECT_EQ(p.Over(), c.after) << c.what;
    EXPECT_EQ(p.Padding(), 0x5A) << c.what;
    EXPECT_EQ(p.image.overChanged, 1) << c.what;
    EXPECT_EQ(p.image.maskChanged, 0) << c.what;
  }
}

// The RecordingFrame counts position calls and row steps made while it exists, and every case here
// must make none.
TEST(OverPlane, InPlaceChangesMakeNoRowStep) {
  for (const OverCase& c : kOverCases) {
    RecordingFrame frame;
    OnePixel p(c.before);
    c.call(p.image);
    EXPECT_EQ(frame.setPosCalls, 0) << c.what;
    EXPECT_EQ(frame.RowSteps(), 0) << c.what;
  }
}

// Each expected message starts with the full method signature. Cyan and each CMY pass record the
// RGB message, which is why CMY expects it three times.
const std::string kRgbMessage =
    "void CPmImage::ChangeOverRGB(short red, short green, short blue) overPixelsが存在しません。";
const std::string kHsbMessage = "void CPmImage::ChangeOverHSB(short hue, short sat, short bri) overPixelsが存在しません。";
const std::string kAverageMessage =
    "void CPmImage::ColorOverAverage(BYTE red, BYTE green, BYTE blue) overPixelsが存在しません。";

struct AbsentCase {
  const char* what;
  void (*call)(CPmImage&);
  std::vector<std::string> messages;
};

// On a 2 x 2 image with no over plane, each call records its messages, leaves overPixels null and
// leaves overChanged at 0.
TEST(OverPlane, AbsentOverPlaneIsReportedAndNothingChanges) {
  const AbsentCase cases[] = {
      {"RGB", [](CPmImage& i) { i.ChangeOverRGB(1, 2, 3); }, {kRgbMessage}},
      {"cyan", [](CPmImage& i) { i.ChangeOverCyan(5); }, {kRgbMessage}},
      {"CMY", [](CPmImage& i) { i.ChangeOverCMY(1, 2, 3); }, {kRgbMessage, kRgbMessage, kRgbMessage}},
      {"HSB", [](CPmImage& i) { i.ChangeOverHSB(10, 20, 30); }, {kHsbMessage}},
      {"average", [](CPmImage& i) { i.ColorOverAverage(1, 2, 3); }, {kAverageMessage}},
  };
  for (const AbsentCase& c : cases) {
    MessageRecorder recorder;
    CPmImage image;
    SetSize(image, 2, 2);
    c.call(image);
    EXPECT_EQ(recorder.messages, c.messages) << c.what;
    EXPECT_EQ(image.overPixels, nullptr) << c.what;
    EXPECT_EQ(image.overChanged, 0) << c.what;
  }
}

// A zero width or height makes the call return before the over plane is checked. No message is
// recorded even when overPixels is null, and overChanged stays 0.
TEST(OverPlane, AverageOnAnImageWithoutPixelsDoesNothing) {
  const std::pair<int, int> sizes[] = {{0, 5}, {3, 0}, {0, 0}};
  for (auto [w, h] : sizes) {
    for (bool withOver : {false, true}) {
      MessageRecorder recorder;
      CPmImage image;
      SetSize(image, w, h);
      if (withOver) image.overPixels = new BYTE[image.PlaneSize()]();
      image.ColorOverAverage(10, 20, 30);
      EXPECT_TRUE(recorder.messages.empty()) << w << "x" << h;
      EXPECT_EQ(image.overChanged, 0) << w << "x" << h;
    }
  }
}

// Two pixels: averages blue 31 / 2 = 15, green 75, red 127 (truncated).
struct TwoPixels {
  // Each pixel is stored as blue, green, red. The two padding bytes at the end must be neither
  // counted in the average nor changed.
  TwoPixels() {
    SetSize(image, 2, 1);  // stride 8: two padding bytes
    const BYTE bytes[] = {10, 100, 255, 21, 50, 0, 0x5A, 0x5B};
    image.overPixels = new BYTE[8]();
    std::copy(bytes, bytes + 8, image.overPixels);
  }
  std::vector<BYTE> Bytes() const { return PlaneBytes(image, image.overPixels); }
  CPmImage image;
};

TEST(OverPlane, AverageMovesToTheGivenColour) {
  TwoPixels own;
  // Asking for the current average gives shifts of zero, so the bytes stay the same, yet
  // overChanged is still set.
  own.image.ColorOverAverage(127, 75, 15);
  EXPECT_EQ(own.Bytes(), (std::vector<BYTE>{10, 100, 255, 21, 50, 0, 0x5A, 0x5B}));
  EXPECT_EQ(own.image.overChanged, 1);

  // Blue -15, green +25, red +73, each limited.
  TwoPixels moved;
  // Blue 10 - 15 limits to 0 and 21 - 15 gives 6. Red 255 + 73 limits to 255 and 0 + 73 gives 73.
  // The padding bytes 0x5A and 0x5B stay as they were.
  moved.image.ColorOverAverage(200, 100, 0);
  EXPECT_EQ(moved.Bytes(), (std::vector<BYTE>{0, 125, 255, 6, 75, 73, 0x5A, 0x5B}));
}

TEST(OverPlane, LightenWithoutAnOverPlaneCopiesTheBasePixels) {
  RecordingFrame frame;
  CPmImage image;
  SetSize(image, 1, 3);
  // The base byte for stored row r and channel c is 10r + c, with padding 0x77. The new over plane
  // takes those pixel bytes but gets zero padding, with one row step per row, so the frame
  // position ends at 3.
  image.basePixels = MakePlane(image, [](int, int r, int c) { return 10 * r + c; }, 0x77);
  image.LightenOverWithBase();
  ASSERT_NE(image.overPixels, nullptr);
  EXPECT_EQ(PlaneBytes(image, image.overPixels), (std::vector<BYTE>{0, 1, 2, 0, 10, 11, 12, 0, 20, 21, 22, 0}));
  EXPECT_EQ(image.overChanged, 1);
  EXPECT_EQ(frame.RowSteps(), 3);
  EXPECT_EQ(frame.pos, 3);
}

// Base pixel x holds 100x + 10c and the over plane holds 15c + 5. Pixel 0 keeps the over bytes 5,
// 20, 35, and pixel 1 takes the base bytes 100, 110, 120. The over padding 0x11 stays rather than
// the base padding 0xFF.
TEST(OverPlane, LightenTakesTheGreaterByteAndKeepsThePadding) {
  CPmImage image;
  SetSize(image, 2, 1);
  image.basePixels = MakePlane(image, [](int x, int, int c) { return 100 * x + 10 * c; }, 0xFF);
  image.overPixels = MakePlane(image, [](int, int, int c) { return 15 * c + 5; }, 0x11);
  image.LightenOverWithBase();
  EXPECT_EQ(PlaneBytes(image, image.overPixels), (std::vector<BYTE>{5, 20, 35, 100, 110, 120, 0x11, 0x11}));
}

struct SortCase {
  const char* what;
  std::vector<BYTE> values;
  int first, last;
  std::vector<BYTE> expected;
};

// first and last are both inclusive indexes. When first is equal to or after last, the bytes stay
// as they are. Bytes outside the range never move, as the inner range case shows by keeping 9 and
// 4 at the ends.
TEST(SortBytes, SortsTheRangeInPlace) {
  const SortCase cases[] = {
      {"four bytes", {5, 3, 9, 1}, 0, 3, {1, 3, 5, 9}},
      {"first after last", {5, 3, 9, 1}, 3, 0, {5, 3, 9, 1}},
      {"single byte", {5, 3, 9, 1}, 2, 2, {5, 3, 9, 1}},
      {"inner range only", {9, 8, 7, 6, 5, 4}, 1, 4, {9, 5, 6, 7, 8, 4}},
      {"duplicates", {2, 7, 2, 0, 7, 255, 2, 0}, 0, 7, {0, 0, 2, 2, 2, 7, 7, 255}},
      {"already sorted", {1, 2, 3, 4, 5}, 0, 4, {1, 2, 3, 4, 5}},
      {"descending", {5, 4, 3, 2, 1}, 0, 4, {1, 2, 3, 4, 5}},
      {"two bytes", {200, 100}, 0, 1, {100, 200}},
      {"255 equal bytes", std::vector<BYTE>(255, 42), 0, 254, std::vector<BYTE>(255, 42)},
  };
  for (const SortCase& c : cases) {
    std::vector<BYTE> values = c.values;
    CPmImage::SortBytes(values.data(), c.first, c.last);
    EXPECT_EQ(values, c.expected) << c.what;
  }
}

TEST(SortBytes, AgreesWithAReferenceSortOnScrambledNeighbourhoods) {
  // Neighbourhood-sized arrays of many lengths with runs of equal values.
  unsigned state = 12345;
  // Each array has one guard byte on either side of the n bytes to sort. A write outside 1..n
  // therefore shows up as a mismatch against std::sort on the same inner range.
  for (int n = 1; n <= 121; ++n) {
    std::vector<BYTE> values(std::size_t(n) + 2);
    for (BYTE& v : values) {
      state = state * 1103515245u + 12345u;
      // Every value is a multiple of 15 from 0 to 240, only 17 levels, so runs of equal bytes are
      // common.
      v = BYTE((state >> 16) % 17 * 15);
    }
    std::vector<BYTE> expected = values;
    std::sort(expected.begin() + 1, expected.end() - 1);
    CPmImage::SortBytes(values.data(), 1, n);
    EXPECT_EQ(values, expected) << n;
  }
}
}  // namespace
