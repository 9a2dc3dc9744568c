// The chocolate-bar and cylinder mosaics on small pictures whose bars can
// be drawn by hand.
#include "filters/mosaic/bars.h"

#include <gtest/gtest.h>

#include "tests/filters/mosaic_fixture.h"
#include "tests/support/recording_frame.h"

namespace {

using Map = std::vector<std::vector<int>>;

// One 5 x 4 bar of grey 100, depth 1, relief 40: light 140 on the left
// column and the top row (but its last column), dark 60 on the right
// d + 1 columns and the bottom row, the mitres as the band order leaves
// them. The preview draws the same picture from its top-down rows.
TEST(Chocolate, OneBarsBevel) {
  struct Case {
    int depth;
    short relief;
    Map screen;
  };
  const Case cases[] = {
      {1, 40, {{140, 140, 140, 140, 60}, {140, 100, 100, 60, 60}, {140, 100, 100, 60, 60}, {60, 60, 60, 60, 60}}},
      // Depth 0: no light band and no bottom band, one dark column.
      {0, 40, {{100, 100, 100, 100, 60}, {100, 100, 100, 100, 60}, {100, 100, 100, 100, 60}, {100, 100, 100, 100, 60}}},
      // Relief -255: the light bands turn 0 and the dark ones 255.
      {1, -255, {{0, 0, 0, 0, 255}, {0, 100, 100, 255, 255}, {0, 100, 100, 255, 255}, {255, 255, 255, 255, 255}}},
  };
  for (const Case& c : cases) {
    const mosaic::ChocolateArgs args{5, 4, c.depth, c.relief, c.relief, 1};
    FilterImage f = Grey(5, 4, 100);
    mosaic::LayChocolate(Planes(f.image), args, false, false, nullptr);
    EXPECT_EQ(Levels(f), c.screen) << "depth " << c.depth << " relief " << c.relief;
    // The preview: a region with the same pixels. With N = 1 its grid
    // starts at -a (a bar of no pixel) and then at 0.
    for (bool vertical : {false, true}) {
      std::vector<BYTE> in(5 * 4 * 3, 100), out(in.size());
      mosaic::PreviewChocolate(in.data(), out.data(), 5, 4, args, vertical);
      EXPECT_EQ(Levels(out, 5, 4), c.screen) << "preview, vertical " << vertical;
    }
  }
}

// The average is truncated; the bars of an offset row start left of the
// picture and average their visible part only. Columns hold 0, 10, 20 ...;
// bars 4 wide, N = 2: row 1 of bars starts at -2.
TEST(Chocolate, OffsetRowsAverageTheirVisiblePart) {
  FilterImage f(10, 4, [](int x, int) { return Rgb{10 * x, 10 * x, 10 * x}; });
  mosaic::LayChocolate(Planes(f.image), {4, 2, 0, 0, 0, 2}, false, false, nullptr);
  // Row 0 (stored rows 0, 1): bars 0..3, 4..7, 8..9: means 15, 55, 85.
  // Row 1 (stored rows 2, 3): bars -2..1, 2..5, 6..9: means 5, 35, 75.
  const std::vector<int> row0{15, 15, 15, 15, 55, 55, 55, 55, 85, 85};
  const std::vector<int> row1{5, 5, 35, 35, 35, 35, 75, 75, 75, 75};
  EXPECT_EQ(Levels(f), (Map{row1, row1, row0, row0}));
}

TEST(Chocolate, ProgressPerRowOrColumnOfBars) {
  struct Case {
    bool vertical;
    int steps, position;
  };
  // 10 x 7, bars 4 x 3: rows of bars at 0, 3, 6 (3 steps of 3); columns at
  // 0, 4, 8 (3 steps of trunc(7 x 4 / 10) = 2).
  for (const Case& c : {Case{false, 3, 9}, Case{true, 3, 6}}) {
    RecordingFrame frame;
    FilterImage f = FilterImage::Random(10, 7, 2);
    mosaic::LayChocolate(Planes(f.image), {4, 3, 1, 50, 50, 1}, c.vertical, false, kImageStep);
    EXPECT_EQ(frame.RowSteps(), c.steps);
    EXPECT_EQ(frame.pos, c.position);
  }
}

// Where each bar starts: columns 0, 10, 20 ... of blue, shade 0 and light
// 0, so every bar is flat and a change of level marks a bar's first column.
std::vector<int> Starts(const std::vector<int>& line) {
  std::vector<int> starts;
  for (std::size_t k = 1; k < line.size(); ++k)
    if (line[k] != line[k - 1]) starts.push_back(int(k));
  return starts;
}

// N = 3, a = 11: the horizontal feed offsets its rows by 0, 3 and 7
// (multiplied first: 22 / 3 = 7); the vertical feed with b = 11 offsets its
// columns by 0, 3 and 6 (divided first: 2 x (11 / 3)).
TEST(Cylinder, FeedOffsetsMultiplyOrDivideFirst) {
  FilterImage h(30, 3, [](int x, int) { return Rgb{5 * x, 5 * x, 5 * x}; });
  mosaic::LayCylinder(Planes(h.image), {11, 1, 0.0, 0.0, false, 3}, false, false, nullptr);
  const Map rows = Levels(h);  // screen rows: stored rows 2, 1, 0
  EXPECT_EQ(Starts(rows[2]), (std::vector<int>{11, 22}));
  EXPECT_EQ(Starts(rows[1]), (std::vector<int>{8, 19}));
  EXPECT_EQ(Starts(rows[0]), (std::vector<int>{4, 15, 26}));

  FilterImage v(3, 30, [](int, int r) { return Rgb{5 * r, 5 * r, 5 * r}; });
  mosaic::LayCylinder(Planes(v.image), {1, 11, 0.0, 0.0, false, 3}, true, false, nullptr);
  for (int x = 0; x < 3; ++x) {
    std::vector<int> column;
    for (int r = 0; r < 30; ++r) column.push_back(v.Current(x, r)[0]);
    const std::vector<std::vector<int>> expected{{11, 22}, {8, 19}, {5, 16, 27}};
    EXPECT_EQ(Starts(column), expected[std::size_t(x)]) << "column " << x;
  }
}

// The default bar, 100 x 50, light 100, shade factor 5, "縦": j = 25 shows
// m + L, the bottom row m + L - 125 and the top row m + L - 120. "横" on a
// bar 1 wide and "縦" on a bar 1 long are flat.
TEST(Cylinder, ShadeAwayFromTheCentreLine) {
  FilterImage f = Grey(100, 50, 50);
  mosaic::LayCylinder(Planes(f.image), {100, 50, 100.0, 5.0, false, 1}, false, false, nullptr);
  EXPECT_EQ(f.Current(40, 25)[0], 150);
  EXPECT_EQ(f.Current(40, 0)[0], 25);
  EXPECT_EQ(f.Current(40, 49)[0], 30);
  EXPECT_EQ(f.Current(0, 24)[0], 145);

  for (bool horizontal : {false, true}) {
    FilterImage flat = Grey(6, 6, 50);
    mosaic::LayCylinder(Planes(flat.image), {horizontal ? 1 : 6, horizontal ? 6 : 1, 10.0, 25.5, horizontal, 1},
                        false, false, nullptr);
    EXPECT_EQ(Levels(flat), Map(6, std::vector<int>(6, 60))) << horizontal;
  }
}

// The preview's "縦" centre line lies b / 2 rows below the bar's top: for
// b = 4 the brightest row is the third from the top, where the image's is
// the second.
TEST(Cylinder, PreviewCountsRowsFromTheBarsTop) {
  const mosaic::CylinderArgs args{3, 4, 0.0, 10.0, false, 1};
  FilterImage f = Grey(3, 4, 100);
  mosaic::LayCylinder(Planes(f.image), args, false, false, nullptr);
  EXPECT_EQ(Levels(f), (Map{{90, 90, 90}, {100, 100, 100}, {90, 90, 90}, {80, 80, 80}}));
  std::vector<BYTE> in(3 * 4 * 3, 100), out(in.size());
  mosaic::PreviewCylinder(in.data(), out.data(), 3, 4, args, false);
  EXPECT_EQ(Levels(out, 3, 4), (Map{{80, 80, 80}, {90, 90, 90}, {100, 100, 100}, {90, 90, 90}}));
}

TEST(Cylinder, ProgressPerRowOrColumnOfBars) {
  struct Case {
    int width;
    bool vertical;
    int steps, position;
  };
  // 7 high, bars 4 x 3: rows at 0, 3, 6, 9 (< 10), 4 steps of 3; columns of
  // a 10-wide picture at 0, 4, 8, 12 (< 14), each trunc(7 / 2) = 3; an
  // image narrower than a bar steps by 0.
  for (const Case& c : {Case{10, false, 4, 12}, Case{10, true, 4, 12}, Case{3, true, 2, 0}}) {
    RecordingFrame frame;
    FilterImage f = FilterImage::Random(c.width, 7, 2);
    mosaic::LayCylinder(Planes(f.image), {4, 3, 100.0, 5.0, false, 2}, c.vertical, false, kImageStep);
    EXPECT_EQ(frame.RowSteps(), c.steps);
    EXPECT_EQ(frame.pos, c.position);
  }
}

}  // namespace
