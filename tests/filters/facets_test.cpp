// The crystal mosaic and the twill weaves on small pictures.
#include "filters/mosaic/facets.h"

#include <gtest/gtest.h>

#include "tests/filters/mosaic_fixture.h"
#include "tests/support/recording_frame.h"

namespace {

using Map = std::vector<std::vector<int>>;

// Light 0 and shade 0 give plain averages: on a grey picture the two
// passes together write every pixel with the grey, whatever the size.
TEST(Crystal, TheTwoPassesCoverEveryPixel) {
  for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {5, 5}, {7, 1}, {13, 11}})
    for (bool descending : {false, true}) {
      FilterImage f = Grey(w, h, 90);
      MarkCurrent(f, 7);
      mosaic::LayCrystal(Planes(f.image), {3, 0.0, 0.0}, descending, nullptr);
      EXPECT_EQ(Levels(f), Map(std::size_t(h), std::vector<int>(std::size_t(w), 90))) << w << "x" << h;
    }
}

// 13 x 1, radius 3, the downward type: the overlapping row at stored row 0
// has facets at 0, 6, 12, whose side tips meet at columns 3 and 9; the
// right facet, written later, takes each tip. Columns 0..2 are 0, 3..9 140,
// 10..12 40, so the facets average 35, 140 and 65 over their squares.
TEST(Crystal, TheRightFacetTakesTheSharedTip) {
  FilterImage f(13, 1, [](int x, int) {
    const int v = x < 3 ? 0 : x <= 9 ? 140 : 40;
    return Rgb{v, v, v};
  });
  mosaic::LayCrystal(Planes(f.image), {3, 0.0, 0.0}, false, nullptr);
  EXPECT_EQ(Levels(f), (Map{{35, 35, 35, 140, 140, 140, 140, 140, 140, 65, 65, 65, 65}}));
}

// Light 20, shade 10 on grey 100, the upward type on a 13 x 1 picture: the
// last rows written are the overlapping rows at 2 and -1 (centres 0, 6,
// 12), so each pixel shows 120 - 10 t of the nearer of them; columns 3 and
// 9 lie outside both and keep pass 1's tips (t = 3).
TEST(Crystal, FacetsDarkenTowardTheirTips) {
  FilterImage f = Grey(13, 1, 100);
  mosaic::LayCrystal(Planes(f.image), {3, 20.0, 10.0}, true, nullptr);
  EXPECT_EQ(Levels(f), (Map{{110, 100, 90, 90, 90, 100, 110, 100, 90, 90, 90, 100, 110}}));
}

TEST(Crystal, ProgressStepsByTheRadiusPerFacetRow) {
  struct Case {
    bool descending;
    int steps;
  };
  // 8 high, radius 3: pass 1 rows -3, 3, 9 (< 14); pass 2 descending
  // k = 4..0 (5 rows), ascending -3, 0, 3, 6, 9, 12 (6 rows).
  for (const Case& c : {Case{true, 8}, Case{false, 9}}) {
    RecordingFrame frame;
    FilterImage f = FilterImage::Random(5, 8, 4);
    mosaic::LayCrystal(Planes(f.image), {3, 100.0, 10.0}, c.descending, kImageStep);
    EXPECT_EQ(frame.RowSteps(), c.steps);
    EXPECT_EQ(frame.pos, 3 * c.steps);
  }
}

// "右から", light 0, shade factor 10, radius 10 on grey 120, one stored
// row: cells at columns 5, 25, 45; each cell runs from a - 100 at its left
// edge to a + 100 at its right, and the cell to the right takes the shared
// column.
TEST(Twill, LitFromTheRightSpansPlusMinusAHundred) {
  FilterImage f = Grey(41, 1, 120);
  mosaic::LayTwill(Planes(f.image), {10, 0.0, 10.0, mosaic::kFromRight}, false, false, nullptr);
  const auto row = Levels(f)[0];
  for (const auto& [x, level] : {std::pair{0, 70}, {14, 210}, {15, 20}, {25, 120}, {34, 210}, {35, 20}, {40, 70}})
    EXPECT_EQ(row[std::size_t(x)], level) << x;
}

// The knits with the factor 1/255 at position 255 (exactly 1.0): a cell
// whose row and column numbers are both odd is dx² - dy², its neighbours in
// the row the other saddle. Radius 10 on grey 120, 41 x 10.
TEST(Twill, KnitCellsAlternate) {
  FilterImage f = Grey(41, 10, 120);
  mosaic::LayTwill(Planes(f.image), {10, 0.0, 255 * 0.00392156862745098, mosaic::kKnit1}, false, false, nullptr);
  struct Case {
    int x, row, level;
  };
  // (14, 0): cell 1, dx 9: 120 - 81. (5, 9): cell 1, dy 9: 120 + 81.
  // (25, 9): cell 2, the other saddle: 120 - 81. (15, 0): cell 2 at dx -10: 120 + 100.
  for (const Case& c : {Case{14, 0, 39}, Case{5, 9, 201}, Case{25, 9, 39}, Case{15, 0, 220}})
    EXPECT_EQ(f.Current(c.x, c.row)[0], c.level) << c.x << "," << c.row;
}

// "上から" is lit from above on screen in the image and in the preview,
// whose buffer rows run top-down: the pixel above a centre is brighter.
TEST(Twill, OneSidedPatternsLookTheSameInThePreview) {
  const mosaic::TwillArgs args{3, 0.0, 10.0, mosaic::kFromAbove};
  FilterImage f = Grey(7, 13, 120);
  mosaic::LayTwill(Planes(f.image), args, false, false, nullptr);
  EXPECT_EQ(f.Current(1, 7)[0], 130);  // the cell centred at stored row 6
  EXPECT_EQ(f.Current(1, 5)[0], 110);
  std::vector<BYTE> in(7 * 13 * 3, 120), out(in.size());
  mosaic::PreviewTwill(in.data(), out.data(), 7, 13, args, false);
  const Map levels = Levels(out, 7, 13);
  EXPECT_EQ(levels[5][1], 130);  // the cell centred at buffer row 6
  EXPECT_EQ(levels[7][1], 110);
}

// The diagonal weave's cells of even rows are centred on column 0, those of
// odd rows at r; with the pyramid only a centre keeps a + L.
TEST(Twill, DiagonalRowsAlternateTheirFirstCentre) {
  FilterImage f = Grey(13, 13, 120);
  mosaic::LayTwill(Planes(f.image), {3, 0.0, 10.0, mosaic::kPyramid}, true, false, nullptr);
  for (int r = 0; r < 13; ++r)
    for (int x = 0; x < 13; ++x) {
      const bool centre = r % 3 == 0 && x % 6 == ((r / 3) % 2 ? 3 : 0);
      EXPECT_EQ(f.Current(x, r)[0] == 120, centre) << x << "," << r;
    }
}

TEST(Twill, ProgressPerRowOfCells) {
  struct Case {
    bool diagonal;
    int steps, position;
  };
  // 8 high, radius 3: cross rows 0, 6, 12 (< 14) by 6; diagonal rows 0, 3,
  // 6, 9, 12 by 3.
  for (const Case& c : {Case{false, 3, 18}, Case{true, 5, 15}}) {
    RecordingFrame frame;
    FilterImage f = FilterImage::Random(5, 8, 4);
    mosaic::LayTwill(Planes(f.image), {3, 100.0, 10.0, mosaic::kCone}, c.diagonal, false, kImageStep);
    EXPECT_EQ(frame.RowSteps(), c.steps);
    EXPECT_EQ(frame.pos, c.position);
  }
}

}  // namespace
