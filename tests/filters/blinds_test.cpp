#include "filters/blinds/blinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "filters/blinds/blindsmodes.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
using blinds::BandOffset;
using blinds::Direction;

FilterImage Grey(int width, int height, int grey) {
  return FilterImage(width, height, [grey](int, int) { return Rgb{grey, grey, grey}; });
}

// The rule written out pixel by pixel: the position from the column and
// the stored row, the offset from the shade, the clamp.
int ReferencePosition(Direction direction, int c, int r, int width, int height) {
  switch (direction) {
    case Direction::kHorizontal:
      return height - 1 - r;
    case Direction::kVertical:
      return c;
    case Direction::kLeftDiagonal:
      return c + r;
    case Direction::kRightDiagonal:
      return (width - 1 - c) + r;
  }
  return 0;
}

// One band set on a stored plane, from `from` into `to`.
void ReferenceBands(const CPmImage& image, const BYTE* from, BYTE* to, Direction direction, int a, double s) {
  for (int r = 0; r < image.height; ++r)
    for (int c = 0; c < image.width; ++c) {
      const int p = ReferencePosition(direction, c, r, image.width, image.height);
      const int d = int(std::trunc(s * ((p % a) - a / 2)));
      for (int k = 0; k < 3; ++k) {
        const std::size_t i = std::size_t(r) * image.Stride() + 3 * std::size_t(c) + std::size_t(k);
        to[i] = BYTE(std::clamp(from[i] + d, 0, 255));
      }
    }
}

std::vector<int> BandOffsets(int a, double s) {
  std::vector<int> offsets;
  for (int p = 0; p < a; ++p) offsets.push_back(BandOffset(p, a, s));
  return offsets;
}

std::vector<int> Ramp(int first, int last, int step) {
  std::vector<int> values;
  for (int v = first; v <= last; v += step) values.push_back(v);
  return values;
}

TEST(Blinds, BandOffsetsOfTheWorkedWidthsAndShades) {
  const struct {
    int width;
    double shade;
    std::vector<int> offsets;
  } cases[] = {
      // The dialog's start: width 30, shade 3.0, h = 15.
      {30, 3.0, Ramp(-45, 42, 3)},
      {10, 1.0, Ramp(-5, 4, 1)},
      {11, 1.0, Ramp(-5, 5, 1)},
      {10, -2.0, {10, 8, 6, 4, 2, 0, -2, -4, -6, -8}},
      // Truncation toward zero on both sides: 0.7 x -5 = -3.5 gives -3.
      {10, 0.7, {-3, -2, -2, -1, 0, 0, 0, 1, 2, 2}},
      {10, 0.0, std::vector<int>(10, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(BandOffsets(c.width, c.shade), c.offsets) << c.width << " " << c.shade;
  // The slider's far end: -1912 and 1887 at a band's first and last positions.
  EXPECT_EQ(BandOffset(0, 150, 25.5), -1912);
  EXPECT_EQ(BandOffset(149, 150, 25.5), 1887);
  EXPECT_EQ(BandOffset(150, 150, 25.5), -1912);
  EXPECT_EQ(BandOffset(0, 150, -25.5), 1912);
  EXPECT_EQ(BandOffset(149, 150, -25.5), -1887);
}

TEST(Blinds, VerticalDefaultsRampEachBandFromTheLeftColumn) {
  FilterImage f = Grey(65, 2, 128);
  f.image.ApplyBlindsVertical(30, 30 * 0.1);
  for (int x = 0; x < 65; ++x) {
    const int v = 128 - 45 + 3 * (x % 30);
    EXPECT_EQ(f.Current(x, 0), (Rgb{v, v, v})) << x;
    EXPECT_EQ(f.Current(x, 1), (Rgb{v, v, v})) << x;
  }
}

TEST(Blinds, HorizontalBandsStartAtTheTopRow) {
  // Stored row 0 is the bottom row: the top row (stored 11) is the band's
  // first position whatever the height.
  for (const int height : {12, 13}) {
    FilterImage f = Grey(3, height, 100);
    f.image.ApplyBlindsHorizontal(10, 2.0);
    for (int r = 0; r < height; ++r) {
      const int v = 100 + 2 * ((height - 1 - r) % 10 - 5);
      EXPECT_EQ(f.Current(1, r), (Rgb{v, v, v})) << height << " row " << r;
    }
  }
}

TEST(Blinds, ShadeZeroKeepsThePicture) {
  const std::vector<Rgb> row = {{0, 1, 2}, {255, 254, 253}, {10, 128, 77}, {9, 8, 7}};
  for (const blinds::BlindsMode* mode : {blinds::FindBlindsMode(0), blinds::FindBlindsMode(3),
                                         blinds::FindBlindsMode(4), blinds::FindBlindsMode(5)}) {
    FilterImage f(row);
    mode->extra.apply(f.image, {30, 0.0, 0.0});
    for (int x = 0; x < 4; ++x) EXPECT_EQ(f.Current(x, 0), row[std::size_t(x)]) << mode->title << " " << x;
  }
}

// Pictures for the rule tests: random bytes, and a checkerboard of the
// extreme bytes 0 and 255.
FilterImage Picture(int which) {
  if (which == 0) return FilterImage::Random(41, 23, 14);
  return FilterImage(160, 3, [](int x, int r) {
    const int v = (x + r) % 2 ? 255 : 0;
    return Rgb{v, 255 - v, v};
  });
}

struct Setting {
  int width;
  int shade;  // the slider's position
};
// Odd and even widths, both signs, and the sliders' corners, where the
// offsets run far past a byte and every sum must still come out clamped.
const Setting kSettings[] = {{30, 30}, {11, -47}, {10, 255}, {10, -255}, {150, 255}, {150, -255}, {37, 3}};
const Direction kDirections[] = {Direction::kHorizontal, Direction::kVertical, Direction::kLeftDiagonal,
                                 Direction::kRightDiagonal};

TEST(Blinds, EveryDirectionEqualsTheRuleWrittenOut) {
  for (const int which : {0, 1}) {
    for (const Setting& s : kSettings) {
      for (const Direction d : kDirections) {
        FilterImage f = Picture(which);
        std::vector<BYTE> expected = PlaneBytes(f.image, f.image.pixels);
        ReferenceBands(f.image, f.image.basePixels, expected.data(), d, s.width, s.shade * 0.1);
        blinds::ApplyBlindsToImage(f.image, d, s.width, s.shade * 0.1);
        EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), expected)
            << "picture " << which << " width " << s.width << " shade " << s.shade << " direction " << int(d);
      }
    }
  }
}

TEST(Blinds, TheSliderCornersDriveBandEndsToTheByteLimits) {
  // Width 150 at shade 255: the first position of every band goes to 0 and
  // the last to 255 on every channel, from any byte.
  for (const int grey : {0, 128, 255}) {
    FilterImage f = Grey(300, 1, grey);
    f.image.ApplyBlindsVertical(150, 255 * 0.1);
    for (const int x : {0, 150}) EXPECT_EQ(f.Current(x, 0), (Rgb{0, 0, 0})) << grey << " " << x;
    for (const int x : {149, 299}) EXPECT_EQ(f.Current(x, 0), (Rgb{255, 255, 255})) << grey << " " << x;
    FilterImage g = Grey(300, 1, grey);
    g.image.ApplyBlindsVertical(150, -255 * 0.1);
    EXPECT_EQ(g.Current(0, 0), (Rgb{255, 255, 255})) << grey;
    EXPECT_EQ(g.Current(149, 0), (Rgb{0, 0, 0})) << grey;
  }
}

// The two band sets: the first set's clamp is part of the result.
TEST(Blinds, TheSecondSetReadsTheFirstSetsClampedBytes) {
  // Width 10; column 9 gains trunc(2.5 x 4) = 10 from the vertical set, the
  // top row loses 2.0 x 5 = 10 in the horizontal one: 250 + 10 clamps to
  // 255, and 255 - 10 leaves 245.
  FilterImage f = Grey(10, 1, 250);
  f.image.ApplyBlindsCross(10, 25 * 0.1, 20 * 0.1);
  EXPECT_EQ(f.Current(9, 0), (Rgb{245, 245, 245}));
  // Column 0: 250 - 12 - 10.
  EXPECT_EQ(f.Current(0, 0), (Rgb{228, 228, 228}));
  // The base plane keeps the first set's image.
  EXPECT_EQ(f.Pixel(f.image.basePixels, 9, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(f.Pixel(f.image.basePixels, 0, 0), (Rgb{238, 238, 238}));
}

TEST(Blinds, TwoSetsEqualTheRuleWrittenOutTwice) {
  const struct {
    int mode;
    Direction first, second;
  } pairs[] = {{4, Direction::kVertical, Direction::kHorizontal},
               {5, Direction::kLeftDiagonal, Direction::kRightDiagonal}};
  for (const int which : {0, 1}) {
    for (const auto& pair : pairs) {
      for (const Setting& s : kSettings) {
        FilterImage f = Picture(which);
        std::vector<BYTE> middle = PlaneBytes(f.image, f.image.basePixels);
        std::vector<BYTE> expected = PlaneBytes(f.image, f.image.pixels);
        ReferenceBands(f.image, f.image.basePixels, middle.data(), pair.first, s.width, s.shade * 0.1);
        ReferenceBands(f.image, middle.data(), expected.data(), pair.second, s.width, -s.shade * 0.07);
        blinds::FindBlindsMode(pair.mode)->extra.apply(f.image, {s.width, s.shade * 0.1, -s.shade * 0.07});
        EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), expected) << pair.mode << " " << s.width << " " << s.shade;
        EXPECT_EQ(PlaneBytes(f.image, f.image.basePixels), middle) << pair.mode << " " << s.width << " " << s.shade;
      }
    }
  }
}

TEST(Blinds, OneRowStepPerRowOfEachSet) {
  for (int mode = 0; mode < 6; ++mode) {
    FilterImage f = FilterImage::Random(7, 9, 2);
    RecordingFrame frame;
    blinds::FindBlindsMode(mode)->extra.apply(f.image, {10, 3.0, -3.0});
    EXPECT_EQ(frame.RowSteps(), mode < 4 ? 9 : 18) << mode;
  }
}

TEST(Blinds, PaddingIsNeverWritten) {
  FilterImage f = FilterImage::Random(5, 4, 6);  // stride 16, one padding byte per row
  f.image.ApplyBlindsDiagonalCross(10, 25.5, -25.5);
  for (const BYTE b : PaddingBytes(f.image, f.image.pixels)) EXPECT_EQ(b, FilterImage::kPadding);
  for (const BYTE b : PaddingBytes(f.image, f.image.basePixels)) EXPECT_EQ(b, FilterImage::kPadding);
}

// A preview counts positions within its region; on a region that is the
// whole picture it shows exactly what the command makes of it.
TEST(Blinds, EachModesPreviewOfTheWholePictureIsTheCommandsResult) {
  for (int mode = 0; mode < 6; ++mode) {
    const blinds::BlindsMode* row = blinds::FindBlindsMode(mode);
    ASSERT_NE(row, nullptr) << mode;
    for (const Setting& s : kSettings) {
      const blinds::BlindsArgs args = row->convert({s.width, s.shade, -s.shade / 2});
      FilterImage f = FilterImage::Random(33, 17, 9);
      std::vector<BYTE> buffer = f.AsBuffer(f.image.basePixels);
      row->preview(buffer.data(), 33, 17, args);
      row->extra.apply(f.image, args);
      EXPECT_EQ(buffer, f.AsBuffer(f.image.pixels)) << mode << " " << s.width << " " << s.shade;
    }
  }
}

// The preview's bands start at the region's own corners: a region cut out
// of a picture shows the bands of the region as a picture of its own.
TEST(Blinds, APreviewRegionStartsItsOwnBands) {
  FilterImage region = Grey(13, 11, 120);
  std::vector<BYTE> buffer = region.AsBuffer(region.image.basePixels);
  blinds::PreviewBlinds(buffer.data(), 13, 11, Direction::kRightDiagonal, 10, 2.0);
  // The region's bottom-right pixel is its position 0: 120 - 10.
  const std::size_t bottomRight = (std::size_t(10) * 13 + 12) * 3;
  EXPECT_EQ(buffer[bottomRight], 110);
  // Its top-left pixel: position 12 + 10 = 22, offset 2 x (2 - 5).
  EXPECT_EQ(buffer[0], 114);
}

TEST(BlindsModes, TitlesHistoryTextsAndArguments) {
  const struct {
    int mode;
    const char* title;
    const char* history;
    bool secondShade;
  } cases[] = {
      {0, "ブラインド（横方向）", "ブラインド（横方向）", false},
      {1, "ブラインド（縦方向）", "ブラインド（縦方向）", false},
      {2, "ブラインド（左斜め)", "ブラインド（左斜め)", false},
      {3, "ブラインド（右斜め)", "ブラインド（右斜め)", false},
      {4, "ブラインド（縦横)", "ブラインド（縦横）", true},
      {5, "ブラインド（両斜め)", "ブラインド（両斜め）", true},
  };
  for (const auto& c : cases) {
    const blinds::BlindsMode* row = blinds::FindBlindsMode(c.mode);
    ASSERT_NE(row, nullptr) << c.mode;
    EXPECT_STREQ(row->title, c.title);
    EXPECT_STREQ(row->extra.history, c.history);
    EXPECT_EQ(row->sliders[2].hidden, !c.secondShade) << c.mode;
    EXPECT_EQ(row->extra.overwritesBase, c.secondShade) << c.mode;
  }
  EXPECT_EQ(blinds::FindBlindsMode(6), nullptr);
  const blinds::BlindsArgs args = blinds::BlindsArgsOf({30, 30, -255});
  EXPECT_EQ(args.bandWidth, 30);
  EXPECT_EQ(args.shade1, 30 * 0.1);
  EXPECT_EQ(args.shade2, -255 * 0.1);
}

}  // namespace
