// Piles, random tiles and brightness piles. The strokes come from the
// runtime generator seeded with 0; with maxLength 12 on lines of 9 pixels,
// the fifth line (line 4) is cut into a first stroke of 5 pixels with e = 0
// and the worked stroke at p = 5 of length 4.
#include "filters/mosaic/pile.h"

#include <gtest/gtest.h>

#include "filters/mosaic/pilemodes.h"
#include "tests/filters/mosaic_fixture.h"
#include "tests/support/recording_frame.h"

namespace {

using mosaic::PileArgs;
using mosaic::PilePass;

// Line 4 holds grey 100 at position 5 and other greys elsewhere, so the
// stroke's source colour is seen to come from its first position.
int WorkedLevel(int position, int line) { return line == 4 && position == 5 ? 100 : 30 + 3 * position + line; }

TEST(Pile, WorkedStrokeAndItsMirrors) {
  struct Case {
    bool forward;
    int glossOn;
    std::array<int, 4> levels;  // positions 5, 6, 7, 8
  };
  const Case cases[] = {
      {true, 1, {100, 110, 120, 130}},
      {false, 1, {130, 120, 110, 100}},
      {true, 0, {100, 90, 80, 70}},
      {false, 0, {70, 80, 90, 100}},
  };
  for (const Case& c : cases)
    for (bool columns : {false, true}) {
      // Rows: 9 columns x 5 rows; columns: 5 columns x 9 stored rows.
      FilterImage f = columns ? FilterImage(5, 9, [](int x, int r) { int v = WorkedLevel(r, x); return Rgb{v, v, v}; })
                              : FilterImage(9, 5, [](int x, int r) { int v = WorkedLevel(x, r); return Rgb{v, v, v}; });
      mosaic::LayPile(Planes(f.image), {.maxLength = 12, .step = 10.0, .band = 1, .glossOn = c.glossOn},
                      {columns, c.forward, false}, nullptr);
      for (int k = 0; k < 4; ++k) {
        const Rgb pixel = columns ? f.Current(4, 5 + k) : f.Current(5 + k, 4);
        EXPECT_EQ(pixel, (Rgb{c.levels[std::size_t(k)], c.levels[std::size_t(k)], c.levels[std::size_t(k)]}))
            << "forward " << c.forward << " gloss " << c.glossOn << " columns " << columns << " k " << k;
      }
    }
}

// The brightness pile ramps each pixel's own colour over the same strokes.
TEST(Pile, BrightnessPileRampsEachPixelsOwnColour) {
  FilterImage f(9, 5, [](int x, int r) { int v = WorkedLevel(x, r); return Rgb{v, v, v}; });
  mosaic::LayPile(Planes(f.image), {.maxLength = 12, .step = 10.0, .band = 1, .glossOn = 1}, {false, true, true},
                  nullptr);
  // Positions 5..8 of line 4: own levels 100, 52, 55, 58 plus 0, 10, 20, 30.
  const int expected[] = {100, 62, 75, 88};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f.Current(5 + k, 4)[0], expected[k]) << k;
}

TEST(Pile, MaxLengthTwoAndStepZero) {
  // maxLength 2: strokes of 0 or 1 pixel, each with ramp 0 from its own
  // position: piles and brightness piles leave the picture unchanged.
  // Step 0: brightness piles leave it unchanged at any length.
  for (bool brightness : {false, true})
    for (int pass = 0; pass < 4; ++pass)
      for (int glossOn : {0, 1}) {
        const PilePass p{pass >= 2, pass % 2 == 0, brightness};
        FilterImage f = FilterImage::Random(7, 6, 3);
        const auto before = PlaneBytes(f.image, f.image.basePixels);
        mosaic::LayPile(Planes(f.image), {.maxLength = 2, .step = 25.5, .band = 1, .glossOn = glossOn}, p, nullptr);
        EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), before) << brightness << pass << glossOn;
        if (brightness) {
          mosaic::LayPile(Planes(f.image), {.maxLength = 100, .step = 0.0, .band = 1, .glossOn = glossOn}, p,
                          nullptr);
          EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), before) << "step 0, pass " << pass;
        }
      }
}

// Random tiles with maxLength 2 copy each band's first line over the band;
// a band cut by the last line keeps to the lines that exist.
TEST(Pile, TilesOfLengthOneCopyTheBandsFirstLine) {
  FilterImage f = FilterImage::Random(6, 7, 5);
  mosaic::LayPile(Planes(f.image), {.maxLength = 2, .step = 10.0, .band = 3, .glossOn = 1}, {false, true, false},
                  nullptr);
  for (int r = 0; r < 7; ++r)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(f.Current(x, r), f.Pixel(f.image.basePixels, x, r - r % 3)) << x << "," << r;
}

// On lines of 1 to 3 pixels the first stroke (length 38, e = 7719 % 20 = 19
// with maxLength 100) has its source beyond the line: it reads nothing and
// writes nothing, so the first line keeps what the current plane held.
TEST(Pile, NarrowLinesNeverReadBeyondThePlane) {
  for (int n = 1; n <= 3; ++n)
    for (int pass = 0; pass < 4; ++pass)
      for (bool brightness : {false, true}) {
        const bool columns = pass >= 2;
        FilterImage f = columns ? FilterImage::Random(4, n, 9) : FilterImage::Random(n, 4, 9);
        MarkCurrent(f, 7);
        mosaic::LayPile(Planes(f.image), {.maxLength = 100, .step = 10.0, .band = 1, .glossOn = 1},
                        {columns, pass % 2 == 0, brightness}, nullptr);
        for (int t = 0; t < n; ++t) {
          const Rgb pixel = columns ? f.Current(0, t) : f.Current(t, 0);
          EXPECT_EQ(pixel, (Rgb{7, 7, 7})) << "n " << n << " pass " << pass << " position " << t;
        }
      }
}

TEST(Pile, RerunsGiveTheSameBytesAndProgressStepsPerBand) {
  struct Case {
    bool columns;
    int band, steps, position;
  };
  // 10 columns x 7 rows: rows in bands of 3 make 3 steps of 3; columns 4 of 3.
  for (const Case& c : {Case{false, 3, 3, 9}, Case{true, 3, 4, 12}, Case{false, 1, 7, 7}}) {
    FilterImage f = FilterImage::Random(10, 7, 11);
    RecordingFrame frame;
    const PileArgs args{.maxLength = 6, .step = 4.5, .band = c.band, .glossOn = 0};
    mosaic::LayPile(Planes(f.image), args, {c.columns, false, false}, kImageStep);
    EXPECT_EQ(frame.RowSteps(), c.steps);
    EXPECT_EQ(frame.pos, c.position);
    const auto first = PlaneBytes(f.image, f.image.pixels);
    mosaic::LayPile(Planes(f.image), args, {c.columns, false, false}, nullptr);
    EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), first);
  }
}

// Each mode's title, pairing of image method and preview routine per gloss,
// and conversion of the slider positions.
TEST(PileModes, EachModePairsItsImageAndPreviewPasses) {
  using M = mosaic::PileMethod;
  struct Case {
    int mode;
    const char* title;
    M imageOn, imageOff, previewOn, previewOff;
  };
  const Case cases[] = {
      {0, "パイル（左から右へ）", M::kRowsForward, M::kRowsBackward, M::kRowsForward, M::kRowsBackward},
      {1, "パイル（右から左へ）", M::kRowsBackward, M::kRowsForward, M::kRowsBackward, M::kRowsForward},
      {2, "パイル（上から下へ）", M::kColumnsBackward, M::kColumnsForward, M::kColumnsForward, M::kColumnsBackward},
      {3, "パイル（下から上へ）", M::kColumnsForward, M::kColumnsBackward, M::kColumnsBackward, M::kColumnsForward},
      {4, "ランダムタイル（左から右へ）", M::kRowsForward, M::kRowsBackward, M::kRowsForward, M::kRowsBackward},
      {5, "ランダムタイル（右から左へ）", M::kRowsBackward, M::kRowsForward, M::kRowsBackward, M::kRowsForward},
      {6, "ランダムタイル（上から下へ）", M::kColumnsBackward, M::kColumnsForward, M::kColumnsForward,
       M::kColumnsBackward},
      {7, "ランダムタイル（下から上へ）", M::kColumnsForward, M::kColumnsBackward, M::kColumnsBackward,
       M::kColumnsForward},
      {8, "明るさパイル（左から右へ）", M::kBrightnessRowsForward, M::kBrightnessRowsBackward,
       M::kBrightnessRowsForward, M::kBrightnessRowsBackward},
      {9, "明るさパイル（右から左へ）", M::kBrightnessRowsBackward, M::kBrightnessRowsForward,
       M::kBrightnessRowsBackward, M::kBrightnessRowsForward},
      {10, "明るさパイル（上から下へ）", M::kBrightnessColumnsBackward, M::kBrightnessColumnsForward,
       M::kBrightnessColumnsForward, M::kBrightnessColumnsBackward},
      {11, "明るさパイル（下から上へ）", M::kBrightnessColumnsForward, M::kBrightnessColumnsBackward,
       M::kBrightnessColumnsBackward, M::kBrightnessColumnsForward},
  };
  for (const Case& c : cases) {
    const mosaic::PileMode* row = mosaic::FindPileMode(c.mode);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->title, c.title);
    EXPECT_EQ(mosaic::ImageMethod(*row, 0), c.imageOn) << c.mode;
    EXPECT_EQ(mosaic::ImageMethod(*row, 1), c.imageOff) << c.mode;
    EXPECT_EQ(mosaic::PreviewMethod(*row, 0), c.previewOn) << c.mode;
    EXPECT_EQ(mosaic::PreviewMethod(*row, 1), c.previewOff) << c.mode;
    const bool tiles = c.mode >= 4 && c.mode <= 7;
    EXPECT_EQ(row->sliders[2].hidden, !tiles) << c.mode;
    const PileArgs args = mosaic::ConvertPile(*row, {12, 34, 56}, 1);
    EXPECT_EQ(args.maxLength, 12);
    EXPECT_EQ(args.band, tiles ? 34 : 1);
    EXPECT_EQ(args.step, (tiles ? 56 : 34) * 0.1);
    EXPECT_EQ(args.glossOn, 0);
    EXPECT_EQ(mosaic::ConvertPile(*row, {12, 34, 56}, 0).glossOn, 1);
  }
  EXPECT_EQ(mosaic::FindPileMode(12), nullptr);
  // Captions of the tile modes, top to bottom.
  EXPECT_STREQ(mosaic::FindPileMode(5)->sliders[0].caption, "幅");
  EXPECT_STREQ(mosaic::FindPileMode(5)->sliders[1].caption, "高さ");
  EXPECT_STREQ(mosaic::FindPileMode(6)->sliders[0].caption, "高さ");
  EXPECT_STREQ(mosaic::FindPileMode(6)->sliders[1].caption, "幅");
  EXPECT_STREQ(mosaic::FindPileMode(6)->sliders[2].caption, "明暗");
}

}  // namespace
