// The beads mosaic on grey pictures, where every bead's average is the grey
// level itself, so each pixel is trunc(level + light - distance x shade).
#include "filters/mosaic/beads.h"

#include <gtest/gtest.h>

#include "tests/filters/mosaic_fixture.h"
#include "tests/support/recording_frame.h"

namespace {

using mosaic::BeadsArgs;

// Radius 3 on a 13 x 7 grey picture, light 10, flat beads: '#' drawn (110),
// '.' kept (the marker). Only the bead row at stored row 3 reaches the
// picture's inside rows (beads at columns 0, 6, 12); its beads are 5 pixels
// wide on a pitch of 6. With squareness 2 (25 > 18) each bead fills its
// whole 7 x 7 box, and the rows at -3 and 9 reach rows 0 and 6.
TEST(Beads, RadiusThreeLeavesAGapThatSquarenessTwoFills) {
  struct Case {
    int squareness;
    std::vector<std::string> map;  // screen rows, top first
  };
  const Case cases[] = {
      {0, {".............", "###.#####.###", "###.#####.###", "###.#####.###", "###.#####.###", "###.#####.###",
           "............."}},
      // The row at 9 reaches stored row 6 only through the squareness, and
      // its discs hold no pixel: averages 0, drawn as trunc(0 + 10) ('o').
      {2, {"ooooooooooooo", "#############", "#############", "#############", "#############", "#############",
           "#############"}},
  };
  for (const Case& c : cases) {
    FilterImage f = Grey(13, 7, 100);
    MarkCurrent(f, 7);
    mosaic::LayBeads(Planes(f.image), {.radius = 3, .light = 10, .shadeStep = 0, .squareness = c.squareness}, false,
                     nullptr);
    std::vector<std::string> map;
    for (const auto& row : Levels(f)) {
      map.emplace_back();
      for (int v : row) map.back() += v == 110 ? '#' : v == 10 ? 'o' : v == 7 ? '.' : '?';
    }
    EXPECT_EQ(map, c.map) << "squareness " << c.squareness;
  }
}

// The distance comes from the power function and the product with the
// shade is subtracted from average + light before truncation.
TEST(Beads, ShadeDarkensByDistanceFromTheCentre) {
  FilterImage f = Grey(13, 13, 100);
  mosaic::LayBeads(Planes(f.image), {.radius = 3, .light = 0, .shadeStep = 25.5, .squareness = 0}, false, nullptr);
  // The bead centred at column 6, stored row 3.
  struct Case {
    int dx, dy, level;
  };
  for (const Case& c : {Case{0, 0, 100}, Case{1, 0, 74}, Case{1, 1, 63}, Case{2, 0, 49}, Case{2, 2, 27}}) {
    EXPECT_EQ(f.Current(6 + c.dx, 3 + c.dy)[0], c.level) << c.dx << "," << c.dy;
  }
}

// The rows at -r and r both start at column 0 (truncating division), the
// row at 3r at r, the row at 5r at 0 again: only a centre shows 100 + 10.
TEST(Beads, TheTwoLowestRowsStartAtTheSameColumn) {
  FilterImage f = Grey(13, 16, 100);
  mosaic::LayBeads(Planes(f.image), {.radius = 3, .light = 10, .shadeStep = 1, .squareness = 0}, false, nullptr);
  for (int x = 0; x < 13; ++x) {
    EXPECT_EQ(f.Current(x, 3)[0] == 110, x % 6 == 0) << "row 3, column " << x;
    EXPECT_EQ(f.Current(x, 9)[0] == 110, x % 6 == 3) << "row 9, column " << x;
    EXPECT_EQ(f.Current(x, 15)[0] == 110, x % 6 == 0) << "row 15, column " << x;
  }
}

// A bead whose disc holds no pixel averages 0 and still draws its enlarged
// area: on a picture 1 pixel high, the bead at stored row 3 reaches row 0
// only with squareness.
TEST(Beads, ABeadOverNoPixelAveragesZero) {
  FilterImage f = Grey(1, 1, 200);
  mosaic::LayBeads(Planes(f.image), {.radius = 3, .light = 40, .shadeStep = 0, .squareness = 1}, false, nullptr);
  // Row -3 (disc over row 0: dy = 3, 9 < 9 fails, no pixel) then row 3 likewise:
  // both average 0 and draw trunc(0 + 40).
  EXPECT_EQ(f.Current(0, 0), (Rgb{40, 40, 40}));
}

TEST(Beads, DoubleLaysTheFirstLayerUnderTheSecond) {
  // Layer A: rows 0, 6, 12, beads at columns r / 2 = 1, 7, 13, drawn to r
  // only. Layer B's row at 3 then covers rows 1..5 except its gap columns
  // 3 and 9, through which layer A shows; row 3 of those columns lies
  // between A's rows and keeps the marker. Shade 1 gives 100 - distance.
  FilterImage f = Grey(13, 7, 100);
  MarkCurrent(f, 7);
  mosaic::LayBeads(Planes(f.image), {.radius = 3, .light = 0, .shadeStep = 1, .squareness = 0}, true, nullptr);
  struct Case {
    int x, row, level;
  };
  for (const Case& c : {Case{3, 0, 98}, Case{3, 1, 97}, Case{3, 3, 7}, Case{0, 3, 100}, Case{1, 0, 100},
                        Case{7, 6, 100}}) {
    EXPECT_EQ(f.Current(c.x, c.row)[0], c.level) << c.x << "," << c.row;
  }
}

TEST(Beads, ProgressStepsPerRowOfBeads) {
  struct Case {
    bool doubleLayer;
    int steps, position;
  };
  // 13 rows, radius 3: layer B rows -3, 3, 9, 15; layer A rows 0, 6, 12, 18.
  for (const Case& c : {Case{false, 4, 24}, Case{true, 8, 24}}) {
    RecordingFrame frame;
    FilterImage f = Grey(5, 13, 50);
    mosaic::LayBeads(Planes(f.image), {.radius = 3}, c.doubleLayer, kImageStep);
    EXPECT_EQ(frame.RowSteps(), c.steps);
    EXPECT_EQ(frame.pos, c.position);
  }
}

TEST(Beads, PreviewAnchorsTheRowsAtTheTopLeftCorner) {
  // The preview buffer of a grey picture: row 0 is the top; the beads of
  // the row at buffer row 3 start at column 0, as the image's do at stored row 3.
  const int w = 13, h = 7;
  std::vector<BYTE> in(std::size_t(w * h * 3), 100), out(in.size());
  mosaic::PreviewBeads(in.data(), out.data(), w, h, {.radius = 3, .light = 10, .shadeStep = 1, .squareness = 0},
                       false);
  const auto levels = Levels(out, w, h);
  for (int x = 0; x < w; ++x) EXPECT_EQ(levels[3][std::size_t(x)] == 110, x % 6 == 0) << x;
}

}  // namespace
