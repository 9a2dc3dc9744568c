// Brightness maximum and minimum against the plain definition (every
// offset of the shape visited, neighbours outside not counted), and the
// shapes as they look on screen.
#include "filters/blur/maxmin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// dy counts the routine's rows; rowsDown mirrors the two slanted shapes.
std::vector<BYTE> Reference(const std::vector<BYTE>& in, int w, int h, std::size_t stride, bool maximum, int radius,
                            int shape, bool rowsDown) {
  // Starting from a copy keeps each row's bytes past 3 x w equal to the input's.
  std::vector<BYTE> out = in;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        // 0 and 255 are the neutral starts for a byte maximum and minimum, so the first counted
        // neighbour decides m.
        int m = maximum ? 0 : 255;
        for (int dy = -radius; dy <= radius; ++dy)
          for (int dx = -radius; dx <= radius; ++dx) {
            // With rowsDown, shapes 5 and 6 are tested with dy negated, which mirrors the slant
            // top to bottom; every other shape uses dy as it is.
            const int shapeDy = rowsDown && (shape == 5 || shape == 6) ? -dy : dy;
            if (!InBrightnessShape(shape, radius, dx, shapeDy)) continue;
            // Neighbours outside the picture are skipped, not clamped or reflected, so an edge
            // pixel takes its extreme over fewer values.
            if (x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h) continue;
            // Rows are addressed through the stride, so the padding at each row's end is never
            // read as a pixel.
            const int v = in[(y + dy) * stride + 3 * (x + dx) + c];
            m = maximum ? std::max(m, v) : std::min(m, v);
          }
        out[y * stride + 3 * x + c] = BYTE(m);
      }
  return out;
}

TEST(BrightnessExtreme, GivesThePlainDefinitionsBytes) {
  // Sizes go down to 1 x 1 and a 3 x 12 strip, so radii up to 4 reach past every edge, for all
  // shapes 0..8 and both row orders.
  for (const auto& [w, h] : {std::pair{1, 1}, {6, 4}, {17, 9}, {3, 12}})
    for (int shape = 0; shape <= 8; ++shape)
      for (const int radius : {0, 1, 2, 4})
        for (const bool maximum : {true, false})
          for (const bool rowsDown : {false, true}) {
            FilterImage image = FilterImage::Random(w, h, unsigned(shape * 7 + radius));
            const std::size_t stride = std::size_t(image.image.Stride());
            const std::vector<BYTE> in = PlaneBytes(image.image, image.image.basePixels);
            std::vector<BYTE> out = PlaneBytes(image.image, image.image.pixels);
            const std::vector<BYTE> expected = Reference(in, w, h, stride, maximum, radius, shape, rowsDown);
            // The last argument is false here; in Spread it is true, and the frame then records
            // one step per row.
            BrightnessExtreme(in.data(), out.data(), w, h, stride, maximum ? Extreme::kMaximum : Extreme::kMinimum,
                              radius, shape, rowsDown, false);
            EXPECT_EQ(out, expected) << w << "x" << h << " shape " << shape << " radius " << radius
                                     << (maximum ? " max" : " min") << (rowsDown ? " down" : "");
          }
}

// At radius 1, shapes 0, 2 and 7 must give the same maximum on the same random picture.
TEST(BrightnessExtreme, RadiusOneDiscRhombusAndCrossAgree) {
  FilterImage image = FilterImage::Random(9, 8, 3);
  const std::size_t stride = std::size_t(image.image.Stride());
  std::vector<std::vector<BYTE>> results;
  for (const int shape : {0, 2, 7}) {
    std::vector<BYTE> out = PlaneBytes(image.image, image.image.pixels);
    // Each run reads the base plane and writes into a fresh copy of the current plane, so all
    // three start from the same bytes.
    BrightnessExtreme(image.image.basePixels, out.data(), 9, 8, stride, Extreme::kMaximum, 1, shape, false, false);
    results.push_back(out);
  }
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(results[0], results[2]);
}

// A white point on black under the maximum, as the screen shows it (top
// row first), for the command (stored rows) and for the preview (buffer).
std::vector<std::string> Spread(int shape, bool preview) {
  // With the point at (3, 3) and radius 2, the whole spread stays inside the 7 x 7 picture.
  const int n = 7;
  FilterImage image(n, n, [](int x, int r) { return x == 3 && r == 3 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
  std::vector<BYTE> screen;
  if (preview) {
    const std::vector<BYTE> in = image.AsBuffer(image.image.basePixels);
    screen.resize(in.size());
    // The preview works on the top-down buffer, so its output is already in screen order; the
    // command's stored rows are turned into that order by AsBuffer below.
    PreviewMaxMin(in.data(), screen.data(), n, n, true, 2, shape);
  } else {
    RecordingFrame frame;
    BrightnessExtreme(image.image.basePixels, image.image.pixels, n, n, std::size_t(image.image.Stride()),
                      Extreme::kMaximum, 2, shape, false, true);
    EXPECT_EQ(frame.RowSteps(), n);
    screen = image.AsBuffer(image.image.pixels);
  }
  std::vector<std::string> rows;
  for (int y = 0; y < n; ++y) {
    std::string row;
    // Only the first channel is checked: a white point spreads 255 into all three.
    for (int x = 0; x < n; ++x) row += screen[std::size_t(y * n + x) * 3] ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(BrightnessExtreme, SlantedShapesLookTheSameInCommandAndPreview) {
  // "右斜め" spreads the point into a line from lower left to upper right,
  // "左斜め" from upper left to lower right.
  const std::vector<std::string> risingRight = {".......", ".....#.", "....#..", "...#...",
                                                "..#....", ".#.....", "......."};
  const std::vector<std::string> fallingRight = {".......", ".#.....", "..#....", "...#...",
                                                 "....#..", ".....#.", "......."};
  // The command and the preview must draw shapes 5 and 6 the same way round on screen.
  for (const bool preview : {false, true}) {
    EXPECT_EQ(Spread(5, preview), risingRight) << preview;
    EXPECT_EQ(Spread(6, preview), fallingRight) << preview;
  }
}

// A single colour stays unchanged for every shape, even at radius 20, which is wider than the 8 x
// 5 picture, because every counted neighbour equals the pixel.
TEST(BrightnessExtreme, UniformPictureUnchanged) {
  for (int shape = 0; shape <= 8; ++shape)
    for (const bool maximum : {true, false}) {
      FilterImage image(8, 5, [](int, int) { return Rgb{90, 12, 200}; });
      BrightnessExtreme(image.image.basePixels, image.image.pixels, 8, 5, std::size_t(image.image.Stride()),
                        maximum ? Extreme::kMaximum : Extreme::kMinimum, 20, shape, false, false);
      for (int r = 0; r < 5; ++r)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(image.Current(x, r), (Rgb{90, 12, 200}));
    }
}

}  // namespace
