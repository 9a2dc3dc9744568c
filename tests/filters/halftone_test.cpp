/*
 * Tests the print looks: the ordered looks against hand-worked thresholds, and each diffusion look
 * against a written-out scan. ReferenceScan computes the error diffusion, recomputing every
 * neighbour's error from the base and current planes. ReferenceFrame then copies the border lines
 * from inside the picture. ReferenceInks and ReferenceChannels join the two into a Look, and
 * kDiffusions pairs each real look with its reference. Result runs a look on a clone of one source
 * and returns the current plane's bytes, so any two looks can be compared for equal output from
 * the same start.
 */
#include "filters/tone/halftone.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {
using Look = std::function<void(CPmImage&)>;
const std::array<int, 16> kMatrix = printlook::OrderedMatrix();

// Byte 0 is blue, byte 1 green and byte 2 red, as the ink writers below show. The parentheses fix
// the order of the floating-point sum, which can change the last bit of the result.
double Lum(const BYTE* p) { return (0.11 * p[0] + 0.59 * p[1]) + 0.30 * p[2]; }

// The diffusion as written out: every neighbour's error recomputed from the
// two planes whenever it is needed. value(pixel) and level(v, out) as in the
// looks; the frame is left to the caller.
void ReferenceScan(CPmImage& image, const std::function<double(const BYTE*)>& value,
                   const std::function<void(double, BYTE*)>& level) {
  const int w = image.width, h = image.height;
  auto base = [&](int x, int r) { return image.basePixels + std::size_t(r) * image.Stride() + 3 * x; };
  auto cur = [&](int x, int r) { return image.pixels + std::size_t(r) * image.Stride() + 3 * x; };
  // A pixel's error is its base value minus its current value. Every neighbour read lies on an
  // earlier row or to the left, so its current value already holds the level the scan wrote there.
  auto e = [&](int x, int r) { return value(base(x, r)) - value(cur(x, r)); };
  // With a side of 4 or less, the range 2 .. side-3 holds no line, so nothing is scanned. Height 5
  // scans only row 2, and height 9 scans rows 2 .. 6, as the RowSteps test counts.
  if (h <= 4 || w <= 4) return;
  for (int y = 2; y <= h - 3; ++y)
    for (int x = 2; x <= w - 3; ++x) {
      // The weights are 5 and 7 on this row, 3 5 7 5 3 one row back and 1 3 5 3 1 two rows back.
      // They sum to 12 + 23 + 13 = 48, and the factor below is 1/48.
      double s = 5 * e(x - 2, y);
      s += 7 * e(x - 1, y);
      s += 3 * e(x - 2, y - 1);
      s += 5 * e(x - 1, y - 1);
      s += 7 * e(x, y - 1);
      s += 5 * e(x + 1, y - 1);
      s += 3 * e(x + 2, y - 1);
      s += 1 * e(x - 2, y - 2);
      s += 3 * e(x - 1, y - 2);
      s += 5 * e(x, y - 2);
      s += 3 * e(x + 1, y - 2);
      s += 1 * e(x + 2, y - 2);
      // The level is chosen from the pixel's own base value plus the weighted errors, and written
      // into the current plane.
      level(value(base(x, y)) + s * 0.020833333333333332, cur(x, y));
    }
}

void ReferenceFrame(CPmImage& image, const std::function<void(const BYTE*, BYTE*)>& copy) {
  const int w = image.width, h = image.height;
  auto px = [&](int x, int r) { return image.pixels + std::size_t(r) * image.Stride() + 3 * x; };
  // Each pair is (target, source) and is applied in list order, so a later pair can read a line an
  // earlier pair just wrote. For h = 3, row 0 takes row 2, and then row 2 takes row 0 back
  // unchanged. Pairs with either index outside the plane are skipped.
  const int rows[4][2] = {{0, 2}, {1, 3}, {h - 2, h - 4}, {h - 1, h - 3}};
  for (const auto& rr : rows)
    if (rr[0] >= 0 && rr[0] < h && rr[1] >= 0 && rr[1] < h)
      for (int x = 0; x < w; ++x) copy(px(x, rr[1]), px(x, rr[0]));
  const int cols[4][2] = {{0, 2}, {1, 3}, {w - 2, w - 4}, {w - 1, w - 3}};
  // Columns are copied after all rows, so corner pixels come from rows that have already been
  // copied.
  for (int r = 0; r < h; ++r)
    for (const auto& cc : cols)
      if (cc[0] >= 0 && cc[0] < w && cc[1] >= 0 && cc[1] < w) copy(px(cc[1], r), px(cc[0], r));
}

// The value is truncated first: 85.9 gives level 0, 86 gives 1, 170.9 gives 1 and 171 gives 2.
int Level3(double v) {
  const int t = int(v);
  return t <= 85 ? 0 : t <= 170 ? 1 : 2;
}

// The ink looks written out: dark, middle, light as RGB colours.
Look ReferenceInks(std::array<COLORREF, 3> inks, bool three, bool blueFrame) {
  return [=](CPmImage& image) {
    ReferenceScan(image, Lum, [&](double v, BYTE* out) {
      // Index 0 is the dark ink, 1 the middle ink and 2 the light ink. The two-level looks use
      // only 0 (below 128) and 2. The colours are written as blue, green, red.
      const int i = three ? Level3(v) : (int(v) < 128 ? 0 : 2);
      out[0] = GetBValue(inks[std::size_t(i)]);
      out[1] = GetGValue(inks[std::size_t(i)]);
      out[2] = GetRValue(inks[std::size_t(i)]);
    });
    if (blueFrame)
      ReferenceFrame(image, [](const BYTE* in, BYTE* out) { out[0] = out[1] = out[2] = in[0]; });
    else
      ReferenceFrame(image, [](const BYTE* in, BYTE* out) { std::memcpy(out, in, 3); });
  };
}

Look ReferenceChannels(bool three) {
  // Each channel is scanned and framed on its own, so errors only mix within one channel. This is
  // why the colour looks count three row steps per scanned row.
  return [=](CPmImage& image) {
    for (int c = 0; c < 3; ++c) {
      ReferenceScan(
          image, [c](const BYTE* p) { return double(p[c]); },
          [&](double v, BYTE* out) {
            const BYTE levels[3] = {0, 128, 255};
            out[c] = three ? levels[Level3(v)] : (int(v) < 128 ? 0 : 255);
          });
      ReferenceFrame(image, [c](const BYTE* in, BYTE* out) { out[c] = in[c]; });
    }
  };
}

const COLORREF kInk = RGB(200, 40, 90);
const COLORREF kDark = RGB(10, 60, 120);
const COLORREF kLight = RGB(250, 230, 140);

const struct DiffusionCase {
  const char* what;
  Look look;
  Look reference;
  int stepsPerScannedRow;
} kDiffusions[] = {
    {"mono diffusion", printlook::MonoDiffusion, ReferenceInks({0, RGB(128, 128, 128), 0xFFFFFF}, false, true), 1},
    {"mono three levels", printlook::MonoThreeLevel, ReferenceInks({0, RGB(128, 128, 128), 0xFFFFFF}, true, true), 1},
    {"colour diffusion", printlook::ColorDiffusion, ReferenceChannels(false), 3},
    {"colour three levels", printlook::ColorThreeLevel, ReferenceChannels(true), 3},
    {"single diffusion", [](CPmImage& i) { printlook::SingleDiffusion(i, kInk); },
     ReferenceInks({kInk, RGB(227, 147, 172), 0xFFFFFF}, false, false), 1},
    {"single three levels", [](CPmImage& i) { printlook::SingleThreeLevel(i, kInk); },
     ReferenceInks({kInk, RGB(227, 147, 172), 0xFFFFFF}, true, false), 1},
    {"two-colour diffusion", [](CPmImage& i) { printlook::TwoColorDiffusion(i, kDark, kLight); },
     ReferenceInks({kDark, RGB(130, 145, 130), kLight}, false, false), 1},
    {"two-colour three levels", [](CPmImage& i) { printlook::TwoColorThreeLevel(i, kDark, kLight); },
     ReferenceInks({kDark, RGB(130, 145, 130), kLight}, true, false), 1},
};

FilterImage Clone(const FilterImage& f) {
  // The new picture takes f's current pixels, so a look can run on it without changing f.
  return FilterImage(f.image.width, f.image.height, [&](int x, int r) { return f.Current(x, r); });
}

std::vector<BYTE> Result(const FilterImage& source, const Look& look) {
  FilterImage f = Clone(source);
  look(f.image);
  return PlaneBytes(f.image, f.image.pixels);
}

// Greys of the current plane, top row of the grid = stored row 0.
std::vector<std::vector<int>> Greys(const FilterImage& f) {
  std::vector<std::vector<int>> rows;
  for (int r = 0; r < f.image.height; ++r) rows.push_back(GreyRow(f.image, f.image.pixels, r));
  return rows;
}

FilterImage Uniform(int w, int h, int v) {
  return FilterImage(w, h, [v](int, int) { return Rgb{v, v, v}; });
}

// The base table 0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5 is scaled by 16.
TEST(PrintLooks, OrderedMatrixIsTheBaseTableTimesSixteen) {
  EXPECT_EQ(kMatrix, (std::array<int, 16>{0, 128, 32, 160, 192, 64, 224, 96, 48, 176, 16, 144, 240, 112, 208, 80}));
}

TEST(PrintLooks, OrderedGrey128IsHalfWhiteWithThePhaseAtTheBottomLeft) {
  // Threshold equal to the luminance gives black; row 0 is the bottom row.
  const std::vector<std::vector<int>> pattern = {
      {255, 0, 255, 0, 255}, {0, 255, 0, 255, 0}, {255, 0, 255, 0, 255}, {0, 255, 0, 255, 0}, {255, 0, 255, 0, 255}};
  // The matrix wraps every 4 pixels. Row 0's thresholds for columns 0 .. 4 are 0, 128, 32, 160, 0,
  // so grey 128 gives white, black, white, black, white.
  for (const Look& look : {Look([](CPmImage& i) { printlook::MonoOrdered(i, kMatrix.data(), 4); }),
                           Look([](CPmImage& i) { printlook::ColorOrdered(i, kMatrix.data(), 4); }),
                           Look([](CPmImage& i) { printlook::SingleOrdered(i, kMatrix.data(), 4, 0); })}) {
    FilterImage f = Uniform(5, 5, 128);
    look(f.image);
    EXPECT_EQ(Greys(f), pattern);
  }
}

TEST(PrintLooks, OrderedColourSharesOneThresholdPerPixel) {
  // (R, G, B) = (200, 100, 50) against the thresholds 0, 128, 32, 160 of row 0.
  FilterImage f(4, 1, [](int, int) { return Rgb{200, 100, 50}; });
  printlook::ColorOrdered(f.image, kMatrix.data(), 4);
  EXPECT_EQ(f.Current(0, 0), (Rgb{255, 255, 255}));
  // At threshold 128, red 200 stays 255 while green 100 and blue 50 drop to 0. At threshold 0
  // every nonzero channel becomes 255.
  EXPECT_EQ(f.Current(1, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(f.Current(2, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(f.Current(3, 0), (Rgb{255, 0, 0}));
  FilterImage red(4, 4, [](int, int) { return Rgb{255, 0, 0}; });
  printlook::ColorOrdered(red.image, kMatrix.data(), 4);
  for (int r = 0; r < 4; ++r)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(red.Current(x, r), (Rgb{255, 0, 0}));
}

TEST(PrintLooks, OrderedInksReplaceBlackAndWhite) {
  FilterImage f = Uniform(4, 1, 128);
  printlook::TwoColorOrdered(f.image, kMatrix.data(), 4, kDark, kLight);
  // Grey 128 is above threshold 0 and gets the light ink. At threshold 128 it is not above, so it
  // gets the dark ink.
  EXPECT_EQ(f.Current(0, 0), (Rgb{250, 230, 140}));
  EXPECT_EQ(f.Current(1, 0), (Rgb{10, 60, 120}));
}

TEST(PrintLooks, DiffusionGivesTheBytesOfTheWrittenOutScan) {
  for (const auto& c : kDiffusions)
    for (auto [w, h] : {std::pair{9, 7}, std::pair{5, 5}, std::pair{4, 6}, std::pair{12, 4}, std::pair{3, 10}}) {
      const FilterImage f = FilterImage::Random(w, h, unsigned(w * 31 + h));
      EXPECT_EQ(Result(f, c.look), Result(f, c.reference)) << c.what << " " << w << "x" << h;
    }
}

TEST(PrintLooks, DiffusionOfEveryGreyGivesTheBytesOfTheWrittenOutScan) {
  // Uniform areas of each value reach the level boundaries with many sums.
  for (const auto& c : kDiffusions)
    for (int v = 0; v < 256; v += 1) {
      const FilterImage f(10, 10, [v](int x, int r) { return Rgb{v, (v + 7 * x) & 255, (v + 13 * r) & 255}; });
      // ASSERT stops at the first failing grey instead of reporting up to 256 failures for each
      // look.
      ASSERT_EQ(Result(f, c.look), Result(f, c.reference)) << c.what << " " << v;
    }
}

TEST(PrintLooks, DiffusionOfUniformAreas) {
  for (const auto& c : kDiffusions) {
    const std::string what = c.what;
    // The case name picks out the looks whose inks are black and white.
    if (what.rfind("mono", 0) != 0 && what.rfind("colour", 0) != 0) continue;  // black and white inks only
    const bool three = what.find("three") != std::string::npos;
    for (int v : {0, 255, 63}) {
      if (three && v == 63) continue;  // a pixel gathers at most one pixel's error only with two levels
      const FilterImage expected = Uniform(8, 8, v == 63 ? 0 : v);
      EXPECT_EQ(Result(Uniform(8, 8, v), c.look), PlaneBytes(expected.image, expected.image.pixels))
          << what << " " << v;
    }
    // 64 gives a few white pixels in the two-level looks.
    if (!three) {
      FilterImage f = Uniform(12, 12, 64);
      c.look(f.image);
      int white = 0;
      for (int r = 0; r < 12; ++r)
        for (int x = 0; x < 12; ++x) white += f.Current(x, r)[0] == 255;
      EXPECT_GT(white, 0) << what;
    } else {
      // Grey 128 stays grey 128: every error is 0.
      EXPECT_EQ(Result(Uniform(8, 8, 128), c.look), Result(Uniform(8, 8, 128), [](CPmImage&) {})) << what;
    }
  }
}

TEST(PrintLooks, MonoFrameSpreadsTheBlueByteOfUnscannedPixels) {
  // 4 x 4: nothing is scanned; pixel (x, r) has blue 10 r + x.
  FilterImage f(4, 4, [](int x, int r) { return Rgb{7, 99, 10 * r + x}; });
  printlook::MonoDiffusion(f.image);
  // The blue bytes are 10 r + x. The row copies leave row 0 holding row 2's 20 .. 23, and then
  // column 0 takes column 2 (22) and column 1 takes column 3 (23). This gives 22 23 22 23.
  EXPECT_EQ(Greys(f), (std::vector<std::vector<int>>{{22, 23, 22, 23}, {32, 33, 32, 33}, {22, 23, 22, 23}, {32, 33, 32, 33}}));
}

TEST(PrintLooks, TinyPicturesCopyOnlyFrameLinesInsideThePlane) {
  // 3 x 3: row 0 from row 2, row 2 from row 0; column 0 from 2, column 2 from 0.
  // 1 x 1: nothing to copy. 3 x 10: rows 2 .. 7 scanned without columns.
  FilterImage f3(3, 3, [](int x, int r) { return Rgb{1, 2, 10 * r + x}; });
  printlook::TwoColorDiffusion(f3.image, kDark, kLight);
  const Rgb p22{1, 2, 22};
  EXPECT_EQ(f3.Current(0, 0), p22);
  EXPECT_EQ(f3.Current(2, 2), p22);
  // The middle pixel of 3 x 3 has no pair inside the plane in either direction, so it keeps 11.
  // Pixel (0, 1) takes column 2 of its row, 12.
  EXPECT_EQ(f3.Current(1, 1), (Rgb{1, 2, 11}));
  EXPECT_EQ(f3.Current(0, 1), (Rgb{1, 2, 12}));
  for (const auto& c : kDiffusions)
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 3}, std::pair{3, 10}, std::pair{10, 3}, std::pair{2, 1}}) {
      const FilterImage f = FilterImage::Random(w, h, 5);
      EXPECT_EQ(Result(f, c.look), Result(f, c.reference)) << c.what << " " << w << "x" << h;
    }
}

TEST(PrintLooks, BlackInkGivesTheMonochromeLooks) {
  const FilterImage f = FilterImage::Random(11, 9, 3);
  // The three monochrome checks compare black ink against the monochrome looks.
  EXPECT_EQ(Result(f, [](CPmImage& i) { printlook::SingleOrdered(i, kMatrix.data(), 4, 0); }),
            Result(f, [](CPmImage& i) { printlook::MonoOrdered(i, kMatrix.data(), 4); }));
  EXPECT_EQ(Result(f, [](CPmImage& i) { printlook::SingleDiffusion(i, 0); }), Result(f, printlook::MonoDiffusion));
  EXPECT_EQ(Result(f, [](CPmImage& i) { printlook::TwoColorDiffusion(i, 0, 0xFFFFFF); }),
            Result(f, printlook::MonoDiffusion));
  // The three-level looks use 127 as the middle of black and white.
  EXPECT_EQ(printlook::MiddleInk(0, 0xFFFFFF), RGB(127, 127, 127));
  // The single-ink three-level look's middle ink is 127, not the 128 of the mono reference, so it
  // is checked against a reference built with 127.
  EXPECT_EQ(Result(f, [](CPmImage& i) { printlook::SingleThreeLevel(i, 0); }),
            Result(f, ReferenceInks({0, RGB(127, 127, 127), 0xFFFFFF}, true, false)));
}

TEST(PrintLooks, MiddleOfBlueAndWhite) {
  EXPECT_EQ(printlook::MiddleInk(RGB(0, 0, 255), RGB(255, 255, 255)), RGB(127, 127, 255));
}

TEST(PrintLooks, WhiteInksTurnEverythingWhite) {
  const FilterImage f = FilterImage::Random(7, 7, 9);
  for (const Look& look :
       {Look([](CPmImage& i) { printlook::SingleOrdered(i, kMatrix.data(), 4, 0xFFFFFF); }),
        Look([](CPmImage& i) { printlook::SingleDiffusion(i, 0xFFFFFF); }),
        Look([](CPmImage& i) { printlook::SingleThreeLevel(i, 0xFFFFFF); }),
        Look([](CPmImage& i) { printlook::TwoColorOrdered(i, kMatrix.data(), 4, 0xFFFFFF, 0xFFFFFF); }),
        Look([](CPmImage& i) { printlook::TwoColorThreeLevel(i, 0xFFFFFF, 0xFFFFFF); })}) {
    FilterImage g = Clone(f);
    look(g.image);
    for (int r = 0; r < 7; ++r)
      for (int x = 0; x < 7; ++x) EXPECT_EQ(g.Current(x, r), (Rgb{255, 255, 255}));
  }
}

TEST(PrintLooks, RowSteps) {
  const struct {
    Look look;
    int steps;  // on 6 x 9
  } cases[] = {
      {[](CPmImage& i) { printlook::MonoOrdered(i, kMatrix.data(), 4); }, 9},
      {[](CPmImage& i) { printlook::ColorOrdered(i, kMatrix.data(), 4); }, 9},
      {[](CPmImage& i) { printlook::SingleOrdered(i, kMatrix.data(), 4, kInk); }, 9},
      {[](CPmImage& i) { printlook::TwoColorOrdered(i, kMatrix.data(), 4, kDark, kLight); }, 9},
  };
  for (const auto& c : cases) {
    FilterImage f = FilterImage::Random(6, 9, 1);
    RecordingFrame frame;
    c.look(f.image);
    EXPECT_EQ(frame.RowSteps(), c.steps);
  }
  // Each diffusion look steps once per scanned row, and three times per scanned row for the colour
  // looks. Heights 9 and 5 scan 5 and 1 rows, while heights 4 and 3 scan none.
  for (const auto& c : kDiffusions)
    for (auto [h, scanned] : {std::pair{9, 5}, std::pair{4, 0}, std::pair{3, 0}, std::pair{5, 1}}) {
      FilterImage f = FilterImage::Random(3, h, 1);
      RecordingFrame frame;
      c.look(f.image);
      EXPECT_EQ(frame.RowSteps(), c.stepsPerScannedRow * scanned) << c.what << " height " << h;
    }
}

TEST(PrintLooks, MissingCurrentPlaneIsMadeZeroFilled) {
  FilterImage f = FilterImage::Random(6, 6, 4);
  FilterImage g = Clone(f);
  delete[] f.image.pixels;
  f.image.pixels = nullptr;
  // The reference runs on a clone whose current plane is zeroed by hand. This gives the errors
  // that a look computes when it must make its own current plane.
  std::memset(g.image.pixels, 0, g.image.PlaneSize());
  printlook::MonoDiffusion(f.image);
  ReferenceInks({0, 0, 0xFFFFFF}, false, true)(g.image);
  EXPECT_EQ(PlaneBytes(f.image, f.image.pixels), PlaneBytes(g.image, g.image.pixels));
}

}  // namespace
