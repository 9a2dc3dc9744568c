// The circular mosaic on pictures whose pixels name their own place: blue is
// the column, green the row, red 50. A tile's colour is then the centre of
// the part of its disc (or square) that lies in the picture, so each
// expected colour can be read off the picture by hand.
#include "filters/mosaic/circlemosaic.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/pmimage.h"
#include "tests/engine/plane_fixture.h"
#include "tests/filters/circlemosaic_reference.h"
#include "tests/support/recording_frame.h"

namespace {

struct Colour {
  BYTE blue, green;  // red is always 50
};
using Legend = std::map<char, Colour>;

// A pixel's colour as its legend letter, '?' when it has none.
char Letter(const Legend& legend, const BYTE* p) {
  for (const auto& [letter, c] : legend)
    if (p[0] == c.blue && p[1] == c.green && p[2] == 50) return letter;
  return '?';
}

// The image's current plane as letters, top row on the screen first.
std::vector<std::string> ImageMap(const CPmImage& image, const Legend& legend) {
  std::vector<std::string> rows;
  for (int r = image.height - 1; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < image.width; ++x) row += Letter(legend, image.pixels + r * image.Stride() + 3 * x);
    rows.push_back(row);
  }
  return rows;
}

// A preview buffer as letters, its first row first.
std::vector<std::string> BufferMap(const std::vector<BYTE>& buffer, int width, int height, const Legend& legend) {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += Letter(legend, &buffer[std::size_t(y * width + x) * 3]);
    rows.push_back(row);
  }
  return rows;
}

// An image whose base pixel at column x, stored row r is (x, r, 50); no
// current plane yet.
void MakeNumberedImage(CPmImage& image, int width, int height) {
  SetSize(image, width, height);
  image.basePixels = MakePlane(image, [](int x, int r, int c) { return c == 0 ? x : c == 1 ? r : 50; });
}

std::vector<std::string> Repeated(int count, const std::string& row) { return std::vector<std::string>(count, row); }

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Radius 3, squareness 0: a round tile is the 5 x 5 block dx² + dy² < 9,
// a square tile 7 x 7. Square tiles (lower case) on the stored rows -3, 3,
// 9, round tiles (upper case) on 0 and 6, each row shifted by 3 against the
// next. c, d, e and f are the cells at the right and top edges whose disc
// holds no pixel of the picture: they take the average of their square's
// pixels in the picture (d: columns 0 to 3 of row 6 give blue 1.5, so 1)
// where they used to paint black.
TEST(CircleMosaic, RadiusThreeLaysFiveByFiveDiscsOverSevenBySevenSquares) {
  CPmImage image;
  MakeNumberedImage(image, 13, 7);
  image.ApplyCircleMosaic(3, 0);
  const Legend legend = {{'a', {3, 3}},  {'b', {9, 3}},  {'c', {12, 3}}, {'d', {1, 6}},
                         {'e', {6, 6}},  {'f', {10, 6}}, {'P', {1, 1}},  {'Q', {6, 1}},
                         {'R', {11, 1}}, {'U', {3, 5}},  {'V', {9, 5}}};
  const std::vector<std::string> expected = {
      "dUUUUUeVVVVVf",  // stored row 6
      "aUUUUUbVVVVVc",  //
      "aUUUUUbVVVVVc",  //
      "aaaaaabbbbbbc",  // stored row 3
      "PPPaQQQQQbRRR",  //
      "PPPaQQQQQbRRR",  //
      "PPPaQQQQQbRRR",  // stored row 0
  };
  EXPECT_EQ(ImageMap(image, legend), expected);
}

// Once (r + q)² > 2r², every pixel of a square passes the disc test: the
// round tiles are whole 21 x 21 squares and cover the square tiles
// completely. Where two overlap by a pixel, the later one wins.
TEST(CircleMosaic, LargeSquarenessMakesEveryTileASquare) {
  CPmImage image;
  MakeNumberedImage(image, 25, 25);
  image.ApplyCircleMosaic(10, 5);
  // W: columns 0-10, rows 0-10; X: columns 10-24, rows 0-10; Y: columns
  // 0-20, rows 10-24; Z: columns 20-24, rows 10-24.
  const Legend legend = {{'W', {5, 5}}, {'X', {17, 5}}, {'Y', {10, 17}}, {'Z', {22, 17}}};
  const std::vector<std::string> expected =
      Joined(Repeated(15, std::string(20, 'Y') + std::string(5, 'Z')),
             Repeated(10, std::string(10, 'W') + std::string(15, 'X')));
  EXPECT_EQ(ImageMap(image, legend), expected);
}

// A picture narrower and lower than a tile: the tiles are cut to it and
// every pixel still takes a tile's colour (columns 0-1 of the rows 0-2 give
// blue 0.5, so 0).
TEST(CircleMosaic, PictureSmallerThanATile) {
  CPmImage image;
  MakeNumberedImage(image, 2, 4);
  image.pixels = SolidPlane(image, 0xEE, 0xEE, 0xEE);
  image.ApplyCircleMosaic(3, 0);
  const Legend legend = {{'S', {1, 2}}, {'D', {0, 1}}};
  EXPECT_EQ(ImageMap(image, legend), (std::vector<std::string>{"SS", "DD", "DD", "DD"}));
}

// One row step per row of tiles, the bar advancing by 2r: 3 rows of square
// tiles (-3, 3, 9) and 3 of round ones (0, 6, 12) below 7 + 6.
TEST(CircleMosaic, ProgressAdvancesTwoRadiiPerRowOfTiles) {
  RecordingFrame frame;
  CPmImage image;
  MakeNumberedImage(image, 13, 7);
  image.ApplyCircleMosaic(3, 0);
  EXPECT_EQ(frame.RowSteps(), 6);
  EXPECT_EQ(frame.setPosCalls, 6);
  EXPECT_EQ(frame.pos, 36);
}

// The preview's rows run top-down from the region's top row, square tiles
// on the rows 0 and 6, round ones on 3, so the round tile in line with a
// square tile again shows above it. C is the cell at the right edge whose
// disc misses the picture: it averages column 12 of the rows 0-3.
TEST(CircleMosaic, PreviewLaysTheTilesFromTheTopDown) {
  const int w = 13;
  const int h = 7;
  std::vector<BYTE> in(std::size_t(w * h) * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      BYTE* p = &in[std::size_t(y * w + x) * 3];
      p[0] = BYTE(x);
      p[1] = BYTE(y);
      p[2] = 50;
    }
  std::vector<BYTE> out(in.size(), 0xEE);
  CircleMosaicPreview(in.data(), out.data(), w, h, 3, 0);
  const Legend legend = {{'A', {3, 1}}, {'B', {9, 1}}, {'C', {12, 1}}, {'D', {1, 5}}, {'E', {6, 5}},
                         {'F', {11, 5}}, {'G', {1, 3}}, {'H', {6, 3}}, {'I', {11, 3}}};
  const std::vector<std::string> expected = {
      "AAAAAABBBBBBC",  // row 0, the region's top row
      "GGGAHHHHHBIII",  //
      "GGGAHHHHHBIII",  //
      "GGGEHHHHHFIII",  //
      "GGGEHHHHHFIII",  //
      "GGGEHHHHHFIII",  //
      "DDDEEEEEEFFFF",  // row 6
  };
  EXPECT_EQ(BufferMap(out, w, h, legend), expected);
}

// Random pictures of odd sizes, every radius up to beyond the picture and
// squareness from none to whole squares, for the image's row starts and
// the preview's: the bytes of the tile-by-tile laying, padding untouched.
TEST(CircleMosaic, GivesTheBytesOfLayingTileAfterTile) {
  std::mt19937 rng(5);
  for (const auto& [w, h] : {std::pair{1, 1}, {3, 2}, {13, 7}, {31, 17}, {40, 41}})
    for (const int radius : {1, 2, 3, 4, 9, 25})
      for (const int squareness : {0, 1, 3, 50})
        for (const bool preview : {false, true}) {
          SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " radius " + std::to_string(radius) +
                       " squareness " + std::to_string(squareness) + (preview ? " preview" : ""));
          const int stride = preview ? 3 * w : Stride24(w);
          std::vector<BYTE> in(std::size_t(stride) * h), out(in.size()), expected;
          for (BYTE& b : in) b = BYTE(rng());
          for (BYTE& b : out) b = BYTE(rng());
          expected = out;
          const int squareStart = preview ? 0 : -radius;
          const int roundStart = preview ? radius : 0;
          reference::LayCircleMosaic(in.data(), expected.data(), w, h, stride, radius, squareness, squareStart,
                                     roundStart);
          LayCircleMosaic(PixelRows<const BYTE>{in.data(), w, h, std::size_t(stride)},
                          PixelRows<BYTE>{out.data(), w, h, std::size_t(stride)}, radius, squareness,
                          {squareStart, roundStart}, nullptr);
          EXPECT_EQ(out, expected);
        }
}

}  // namespace
