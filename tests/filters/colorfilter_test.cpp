/*
 * Checks the colour filters of CPmImage. Each pattern method must paint exactly the pixels its
 * case marks with '#' and leave every other pixel at its base colour. It must also step once per
 * stored row and leave the row padding untouched. Single hue must never raise a grey and may lower
 * it by at most one level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
// Which pixels take the colour, one string per stored row from row 0 (the
// bottom row) up: '#' the colour, '.' the base pixel.
struct PatternCase {
  const char* what;
  // The table's captureless lambdas convert to this plain function pointer, so each case can call
  // a different method.
  void (*method)(CPmImage&, COLORREF);
  std::vector<std::string> rows;
};

const PatternCase kPatternCases[] = {
    {"horizontal stripes", [](CPmImage& i, COLORREF c) { i.ApplyStripesHorizontal(c); }, {"...", "###", "..."}},
    {"vertical stripes", [](CPmImage& i, COLORREF c) { i.ApplyStripesVertical(c); }, {".#.", ".#.", ".#."}},
    {"high density", [](CPmImage& i, COLORREF c) { i.ApplyDensityHigh(c); }, {".#.", "###", ".#."}},
    {"medium density", [](CPmImage& i, COLORREF c) { i.ApplyDensityMedium(c); }, {"#.#", ".#.", "#.#"}},
    {"low density", [](CPmImage& i, COLORREF c) { i.ApplyDensityLow(c); }, {"...", ".#.", "..."}},
    // One row or one column: the stripes across them find nothing to paint.
    {"horizontal stripes, one row", [](CPmImage& i, COLORREF c) { i.ApplyStripesHorizontal(c); }, {"...."}},
    {"vertical stripes, one column", [](CPmImage& i, COLORREF c) { i.ApplyStripesVertical(c); }, {".", ".", "."}},
    {"medium density, one column", [](CPmImage& i, COLORREF c) { i.ApplyDensityMedium(c); }, {"#", ".", "#", "."}},
    {"low density, 4 x 2", [](CPmImage& i, COLORREF c) { i.ApplyDensityLow(c); }, {"....", ".#.#"}},
};

TEST(ColorFilters, PatternsPaintTheirPixels) {
  const COLORREF colour = RGB(10, 20, 30);
  for (const PatternCase& c : kPatternCases) {
    const int width = int(c.rows[0].size()), height = int(c.rows.size());
    // Each pixel's base colour comes from its column and row, so a wrong or unpainted pixel cannot
    // match by chance. For example, (2, 1) is (102, 151, 200).
    auto base = [](int x, int r) { return Rgb{100 + x, 150 + r, 200}; };
    FilterImage f(width, height, base);
    RecordingFrame frame;
    c.method(f.image, colour);
    EXPECT_EQ(frame.RowSteps(), height) << c.what;
    for (int r = 0; r < height; ++r)
      for (int x = 0; x < width; ++x) {
        const Rgb expected = c.rows[std::size_t(r)][std::size_t(x)] == '#' ? Rgb{10, 20, 30} : base(x, r);
        EXPECT_EQ(f.Current(x, r), expected) << c.what << " at " << x << ", " << r;
      }
    // After the 3 bytes per pixel, each row's remaining stride bytes must all still hold kPadding.
    EXPECT_EQ(PaddingBytes(f.image, f.image.pixels),
              std::vector<BYTE>(std::size_t(height * (f.image.Stride() - 3 * width)), FilterImage::kPadding))
        << c.what;
  }
}

TEST(ColorFilters, SingleHueKeepsGreysWithinOneLevel) {
  for (int hue : {-180, -45, 0, 90, 180})
    for (int v = 0; v < 256; ++v) {
      FilterImage f({{v, v, v}});
      f.image.ApplySingleHue(hue);
      // Every channel is checked across all 256 greys and five hues, from -180 to 180.
      for (int channel : f.Current(0, 0)) {
        EXPECT_LE(channel, v) << "hue " << hue << " grey " << v;
        EXPECT_GE(channel, v - 1) << "hue " << hue << " grey " << v;
      }
    }
}

}  // namespace
