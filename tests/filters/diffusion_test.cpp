// The light diffusion: the fade of a white dot, the line test's branches
// and orientation, thresholds and maxima, borders, progress, and the spread
// against the rule written out plainly (every offset of the square, the
// line test and the fade computed per pixel and channel).
#include "filters/diffusion/lightspread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/pmimage.h"
#include "tests/engine/thread_equality.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

using diffusion::DegreesToRadians;
using diffusion::OnLine;
using Shape = std::function<bool(int dx, int dy)>;

// The rule as the menu command states it: for each qualifying source pixel,
// each channel, each dy and dx of the square, the reached pixel inside the
// plane and the disc, the shape's test, the fade, the maximum.
void ReferenceSpread(PixelRows<const BYTE> source, PixelRows<BYTE> target, int r, BYTE threshold, const Shape& shape) {
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      const BYTE* p = source.Pixel(x, y);
      if (!(p[0] >= threshold || p[1] >= threshold || p[2] >= threshold)) continue;
      for (int c = 0; c < 3; ++c)
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r; dx <= r; ++dx) {
            const int qx = x + dx, qy = y + dy;
            if (qx < 0 || qx >= source.width || qy < 0 || qy >= source.height) continue;
            if (!(dx * dx + dy * dy < r * r)) continue;
            if (!shape(dx, dy)) continue;
            const double d = std::sqrt(double(dx * dx + dy * dy));
            const double v = (double(p[c]) / r) * (r - d) + (double(source.Pixel(qx, qy)[c]) / r) * d;
            int value = int(v);
            value = value < 0 ? 0 : value > 255 ? 255 : value;
            BYTE& t = target.Pixel(qx, qy)[c];
            if (value > t) t = BYTE(value);
          }
    }
}

Shape Disc() {
  return [](int, int) { return true; };
}
Shape Lines(std::vector<double> angles) {
  return [angles](int dx, int dy) {
    for (const double a : angles)
      if (OnLine(a, dx, dy)) return true;
    return false;
  };
}

void Reference(CPmImage& image, int r, BYTE threshold, const Shape& shape) {
  if (!image.pixels) image.pixels = new BYTE[image.PlaneSize()]();
  ReferenceSpread(ConstPlaneView(image.basePixels, image.width, image.height), image.View(image.pixels), r, threshold,
                  shape);
}

// A black picture with one pixel of the given colour at (cx, cr).
FilterImage Dot(int width, int height, int cx, int cr, Rgb colour = {255, 255, 255}) {
  return FilterImage(width, height, [=](int x, int r) { return x == cx && r == cr ? colour : Rgb{0, 0, 0}; });
}

// ---- the fade of a white dot ------------------------------------------------------

TEST(LightDiffusion, WhiteDotFadesOverTheRadius) {
  struct Case {
    int dx, dy;
    int value;
  };
  // 255 / 20 * (20 - d), truncated.
  const Case cases[] = {{0, 0, 255},  {10, 0, 127}, {-10, 0, 127}, {0, 10, 127}, {0, -10, 127}, {5, 0, 191},
                        {19, 0, 12},  {0, -19, 12}, {20, 0, 0},    {0, 20, 0},   {-20, 0, 0},   {1, 1, 236},
                        {-1, -1, 236}, {12, 16, 0}, {14, 14, 2},   {21, 3, 0}};
  FilterImage picture = Dot(45, 45, 22, 22);
  picture.image.ApplyDiffusionCloud(20, 255);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    EXPECT_EQ(picture.Current(22 + c.dx, 22 + c.dy), (Rgb{c.value, c.value, c.value}));
  }
}

TEST(LightDiffusion, RadiusOneChangesNothing) {
  const FilterImage original = FilterImage::Random(17, 13, 5);
  for (const BYTE threshold : {BYTE(0), BYTE(100), BYTE(255)}) {
    const std::vector<std::function<void(CPmImage&)>> methods = {
        [=](CPmImage& i) { i.ApplyDiffusionCloud(1, threshold); },
        [=](CPmImage& i) { i.ApplyDiffusionLine(1, 0.3, threshold); },
        [=](CPmImage& i) { i.ApplyDiffusionCross(1, 0.3, -1.2, threshold); },
        [=](CPmImage& i) { i.ApplyDiffusionSnow(1, 0.3, -1.2, 1.5, threshold); },
    };
    for (const auto& method : methods) {
      FilterImage picture = FilterImage::Random(17, 13, 5);
      method(picture.image);
      EXPECT_EQ(PlaneBytes(picture.image, picture.image.pixels), PlaneBytes(original.image, original.image.pixels));
    }
  }
}

// ---- which pixels spread, and how values meet --------------------------------------

TEST(LightDiffusion, ThresholdPicksTheSourcesAndEveryChannelSpreads) {
  struct Case {
    const char* what;
    Rgb dot;
    BYTE threshold;
    Rgb atFive;  // the pixel 5 columns to the side, on a (10, 20, 30) ground
  };
  const Case cases[] = {
      // No byte reaches 255: nothing spreads at the start value.
      {"254 below 255", {254, 254, 254}, 255, {10, 20, 30}},
      // One channel is enough; every channel brighter than the ground spreads.
      {"red at 200", {255, 0, 0}, 200, {193, 20, 30}},
      {"blue qualifies, red rides along", {100, 0, 250}, 250, {77, 20, 195}},
      {"below the threshold", {199, 199, 199}, 200, {10, 20, 30}},
      {"threshold 0: the ground spreads too", {10, 20, 30}, 0, {10, 20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilterImage picture(31, 9, [&](int x, int r) { return x == 15 && r == 4 ? c.dot : Rgb{10, 20, 30}; });
    picture.image.ApplyDiffusionCloud(20, c.threshold);
    EXPECT_EQ(picture.Current(20, 4), c.atFive);
  }
}

TEST(LightDiffusion, OverlappingSourcesTakeTheLargerValueNotTheSum) {
  // Two white dots 10 apart: the pixel midway gets 127 from each.
  FilterImage picture(41, 5, [](int x, int) { return x == 10 || x == 20 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
  picture.image.ApplyDiffusionCloud(20, 255);
  EXPECT_EQ(picture.Current(15, 2), (Rgb{191, 191, 191}));
  // Left of 10: the nearer dot wins (d 2 and d 12).
  EXPECT_EQ(picture.Current(8, 2), (Rgb{229, 229, 229}));
}

TEST(LightDiffusion, TheDiscStopsAtTheBordersWithoutWrapping) {
  FilterImage picture = Dot(30, 6, 0, 0);
  picture.image.ApplyDiffusionCloud(20, 255);
  EXPECT_EQ(picture.Current(10, 0), (Rgb{127, 127, 127}));
  EXPECT_EQ(picture.Current(29, 0), (Rgb{0, 0, 0}));  // where a wrap would land next to the dot
  EXPECT_EQ(picture.Current(29, 5), (Rgb{0, 0, 0}));
}

TEST(LightDiffusion, OnlyBrightensWhatTheCurrentPlaneHolds) {
  // The current plane still holds the picture; here a brighter one, which
  // the spread cannot darken, and an absent one, which starts black.
  FilterImage picture = Dot(9, 9, 4, 4);
  FillPixels(picture.image.pixels, 9, 9, 200, 200, 200);
  picture.image.ApplyDiffusionCloud(5, 255);
  EXPECT_EQ(picture.Current(5, 4), (Rgb{204, 204, 204}));  // 51 * 4
  EXPECT_EQ(picture.Current(8, 4), (Rgb{200, 200, 200}));  // 51 * 1 < 200

  FilterImage fresh = Dot(9, 9, 4, 4, {255, 40, 40});
  delete[] fresh.image.pixels;
  fresh.image.pixels = nullptr;
  fresh.image.ApplyDiffusionCloud(5, 255);
  EXPECT_EQ(fresh.Current(4, 4), (Rgb{255, 40, 40}));
  EXPECT_EQ(fresh.Current(6, 4), (Rgb{153, 24, 24}));  // 51 * 3, 8 * 3
  EXPECT_EQ(fresh.Current(0, 0), (Rgb{0, 0, 0}));
}

// ---- the line test ------------------------------------------------------------------

TEST(LightDiffusion, AnglesConvertWithTheProgramsPi) {
  EXPECT_EQ(DegreesToRadians(45), 45 * 3.14159265358979 * 0.005555555555555556);
  EXPECT_EQ(DegreesToRadians(45), 3.14159265358979 * 0.25);  // 45 degrees stays in the per-column branch
  EXPECT_EQ(std::tan(DegreesToRadians(45)), 0.9999999999999983);
  EXPECT_EQ(std::tan(3.14159265358979 * 0.5 - DegreesToRadians(46)), 0.9656887748070725);
}

TEST(LightDiffusion, LineTestBranches) {
  struct Case {
    int degrees;
    int dx, dy;
    bool on;
  };
  const Case cases[] = {
      // 45: one pixel per column, one column beside the diagonal.
      {45, 1, 0, true}, {45, 2, 1, true}, {45, 3, 2, true}, {45, -1, 0, true}, {45, -2, -1, true},
      {45, 1, 1, false}, {45, 10, 10, false}, {45, 10, 9, true}, {45, 0, 0, true},
      {-45, 1, 0, true}, {-45, 2, -1, true}, {-45, -2, 1, true}, {-45, 1, -1, false},
      // 46: one pixel per row, dx = trunc(dy * 0.9656887748070725).
      {46, 0, 1, true}, {46, 1, 1, false}, {46, 9, 10, true}, {46, 10, 10, false}, {46, 28, 30, true},
      {46, -9, -10, true}, {46, 1, 0, false},
      // 0 and the verticals.
      {0, 7, 0, true}, {0, -7, 0, true}, {0, 7, 1, false}, {90, 0, 7, true}, {90, 0, -7, true}, {90, 1, 7, false},
      {-90, 0, 7, true}, {-90, 0, -7, true},
      // 30: per column, trunc(dx * tan 30).
      {30, 10, 5, true}, {30, 10, 6, false}, {30, -10, -5, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OnLine(DegreesToRadians(c.degrees), c.dx, c.dy), c.on) << c.degrees << ": " << c.dx << "," << c.dy;
}

// Which pixels a white dot on black lights with the given line angles.
std::vector<std::pair<int, int>> Lit(const FilterImage& picture) {
  std::vector<std::pair<int, int>> lit;
  for (int r = 0; r < picture.image.height; ++r)
    for (int x = 0; x < picture.image.width; ++x)
      if (picture.Current(x, r) != Rgb{0, 0, 0}) lit.emplace_back(x, r);
  return lit;
}

TEST(LightDiffusion, AngleZeroLightsAHorizontalSegmentOfTwiceTheRadiusLessOne) {
  struct Case {
    int degrees;
    bool horizontal;
  };
  for (const Case& c : {Case{0, true}, Case{90, false}, Case{-90, false}}) {
    SCOPED_TRACE(c.degrees);
    FilterImage picture = Dot(61, 61, 30, 30);
    picture.image.ApplyDiffusionLine(20, DegreesToRadians(c.degrees), 255);
    const auto lit = Lit(picture);
    ASSERT_EQ(lit.size(), 39u);  // 2r - 1
    for (const auto& [x, r] : lit) {
      EXPECT_EQ(c.horizontal ? r : x, 30);
      EXPECT_LE(std::abs((c.horizontal ? x : r) - 30), 19);
    }
    EXPECT_EQ(picture.Current(c.horizontal ? 40 : 30, c.horizontal ? 30 : 40), (Rgb{127, 127, 127}));
    EXPECT_EQ(picture.Current(c.horizontal ? 30 : 40, c.horizontal ? 40 : 30), (Rgb{0, 0, 0}));
  }
}

TEST(LightDiffusion, CrossOfEqualAnglesIsTheLine) {
  for (const int degrees : {0, 30, 45, 46, -70}) {
    FilterImage line = FilterImage::Random(33, 29, 11);
    FilterImage cross = FilterImage::Random(33, 29, 11);
    FilterImage snow = FilterImage::Random(33, 29, 11);
    const double a = DegreesToRadians(degrees);
    line.image.ApplyDiffusionLine(9, a, 200);
    cross.image.ApplyDiffusionCross(9, a, a, 200);
    snow.image.ApplyDiffusionSnow(9, a, a, a, 200);
    EXPECT_EQ(PlaneBytes(cross.image, cross.image.pixels), PlaneBytes(line.image, line.image.pixels));
    EXPECT_EQ(PlaneBytes(snow.image, snow.image.pixels), PlaneBytes(line.image, line.image.pixels));
  }
}

TEST(LightDiffusion, DefaultStarsHaveTheirArms) {
  // The cross at 45 and -45 is an X, the snow at -30, 30 and 90 six arms:
  // lit pixels 10 away along each arm.
  FilterImage cross = Dot(41, 41, 20, 20);
  cross.image.ApplyDiffusionCross(20, DegreesToRadians(45), DegreesToRadians(-45), 255);
  for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{10, 9}, {-10, -9}, {10, -9}, {-10, 9}})
    EXPECT_NE(cross.Current(20 + dx, 20 + dy), (Rgb{0, 0, 0})) << dx << "," << dy;
  // Each line reaches dx -14..14 (dx^2 + (dx - 1)^2 < 400); the two share
  // the three pixels of the centre row.
  EXPECT_EQ(Lit(cross).size(), 29u + 29u - 3u);

  FilterImage snow = Dot(41, 41, 20, 20);
  snow.image.ApplyDiffusionSnow(20, DegreesToRadians(-30), DegreesToRadians(30), DegreesToRadians(90), 255);
  for (const auto& [dx, dy] :
       std::vector<std::pair<int, int>>{{10, 5}, {-10, -5}, {10, -5}, {-10, 5}, {0, 10}, {0, -10}})
    EXPECT_NE(snow.Current(20 + dx, 20 + dy), (Rgb{0, 0, 0})) << dx << "," << dy;
}

// ---- the preview ------------------------------------------------------------------

TEST(LightDiffusion, PreviewWithNegatedAnglesShowsTheImagesLines) {
  // The buffer's rows run downward: the negated angle gives the same pixels
  // as the image method on the stored rows.
  for (const int degrees : {30, -30, 45, 46, 80, 0}) {
    SCOPED_TRACE(degrees);
    FilterImage picture = Dot(41, 41, 20, 20, {255, 200, 90});
    const std::vector<BYTE> in = picture.AsBuffer(picture.image.basePixels);
    picture.image.ApplyDiffusionLine(20, DegreesToRadians(degrees), 255);
    std::vector<BYTE> out = in;
    const double preview[] = {DegreesToRadians(-degrees)};
    int rows = 0;
    diffusion::SpreadPreview(in.data(), out.data(), 41, 41, 255, diffusion::LinesShape(20, preview),
                             [&] { ++rows; });
    EXPECT_EQ(out, picture.AsBuffer(picture.image.pixels));
    EXPECT_EQ(rows, 41);
  }
}

TEST(LightDiffusion, PreviewSeesOnlyTheRegion) {
  // A bright pixel just outside the region lends it nothing.
  FilterImage picture(20, 3, [](int x, int) { return x == 0 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
  const std::vector<BYTE> all = picture.AsBuffer(picture.image.basePixels);
  std::vector<BYTE> region;  // columns 1..19
  for (int r = 0; r < 3; ++r) region.insert(region.end(), all.begin() + r * 60 + 3, all.begin() + (r + 1) * 60);
  std::vector<BYTE> out = region;
  diffusion::SpreadPreview(region.data(), out.data(), 19, 3, 255, diffusion::DiscShape(20), nullptr);
  EXPECT_EQ(out, region);
}

// ---- against the plain rule ----------------------------------------------------------

struct Method {
  std::string what;
  int radius;
  std::vector<double> angles;  // none: the disc
};

void Apply(CPmImage& image, const Method& m, BYTE threshold) {
  switch (m.angles.size()) {
    case 0: image.ApplyDiffusionCloud(m.radius, threshold); break;
    case 1: image.ApplyDiffusionLine(m.radius, m.angles[0], threshold); break;
    case 2: image.ApplyDiffusionCross(m.radius, m.angles[0], m.angles[1], threshold); break;
    default: image.ApplyDiffusionSnow(m.radius, m.angles[0], m.angles[1], m.angles[2], threshold); break;
  }
}

const std::vector<Method>& Methods() {
  static const std::vector<Method> methods = {
      {"cloud 2", 2, {}},
      {"cloud 3", 3, {}},
      {"cloud 7", 7, {}},
      {"cloud 12", 12, {}},
      {"line 0", 9, {DegreesToRadians(0)}},
      {"line 45", 9, {DegreesToRadians(45)}},
      {"line -46", 11, {DegreesToRadians(-46)}},
      {"line 90", 6, {DegreesToRadians(90)}},
      {"cross", 10, {DegreesToRadians(45), DegreesToRadians(-45)}},
      {"cross 17 -62", 8, {DegreesToRadians(17), DegreesToRadians(-62)}},
      {"snow", 10, {DegreesToRadians(-30), DegreesToRadians(30), DegreesToRadians(90)}},
      {"snow 5 5 -88", 13, {DegreesToRadians(5), DegreesToRadians(5), DegreesToRadians(-88)}},
      // Radii with more distances than a fade table is made for.
      {"cloud 33", 33, {}},
      {"line 31 at 60", 31, {DegreesToRadians(60)}},
  };
  return methods;
}

diffusion::SpreadShape ShapeOf(const Method& m) {
  return m.angles.empty() ? diffusion::DiscShape(m.radius) : diffusion::LinesShape(m.radius, m.angles);
}

TEST(LightDiffusion, SpreadGivesThePlainRulesBytes) {
  unsigned seed = 40;
  for (const Method& m : Methods())
    for (const BYTE threshold : {BYTE(0), BYTE(128), BYTE(230), BYTE(255)})
      for (const bool ownCurrent : {false, true}) {
        SCOPED_TRACE(m.what + ", threshold " + std::to_string(threshold) + (ownCurrent ? ", other current" : ""));
        // Base and current planes of random bytes; the current one either
        // the backup's copy or a picture of its own.
        FilterImage fast = FilterImage::Random(37, 23, ++seed);
        FilterImage plain = FilterImage::Random(37, 23, seed);
        if (ownCurrent) {
          std::mt19937 rng(seed);
          for (std::size_t k = 0; k < fast.image.PlaneSize(); ++k) fast.image.pixels[k] = plain.image.pixels[k] = BYTE(rng());
        }
        // Both ways of evaluating the fade, on copies of the current plane.
        const std::vector<BYTE> before(fast.image.pixels, fast.image.pixels + fast.image.PlaneSize());
        std::vector<std::vector<BYTE>> ways;
        for (const diffusion::FadeMethod way : {diffusion::FadeMethod::kDirect, diffusion::FadeMethod::kTable}) {
          std::vector<BYTE> target = before;
          diffusion::SpreadLight(ConstPlaneView(fast.image.basePixels, 37, 23), PlaneView(target.data(), 37, 23),
                                 threshold, ShapeOf(m), nullptr, way);
          ways.push_back(target);
        }
        Apply(fast.image, m, threshold);
        Reference(plain.image, m.radius, threshold, m.angles.empty() ? Disc() : Lines(m.angles));
        ASSERT_EQ(PlaneBytes(fast.image, fast.image.pixels), PlaneBytes(plain.image, plain.image.pixels));
        ASSERT_EQ(PaddingBytes(fast.image, fast.image.pixels), PaddingBytes(plain.image, plain.image.pixels));
        const std::vector<BYTE> expected(plain.image.pixels, plain.image.pixels + plain.image.PlaneSize());
        ASSERT_EQ(ways[0], expected) << "evaluated each time";
        ASSERT_EQ(ways[1], expected) << "looked up";
      }
}

// Pictures with bright plateaus, where many pixels have neighbours at
// least as bright all round and the cloud leaves them out: flat white and
// coloured blocks, a block saturated in one channel only, a ramp, and grain.
FilterImage Plateaus(int width, int height, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<Rgb> grain;
  for (int k = 0; k < width * height; ++k) grain.push_back({int(rng() % 256), int(rng() % 256), int(rng() % 256)});
  return FilterImage(width, height, [=](int x, int r) -> Rgb {
    if ((x / 5 + r / 4) % 3 == 0) return {255, 255, 255};
    if ((x / 7 + r / 3) % 4 == 1) return {240, 200, 90};
    if ((x / 3 + 2 * r / 5) % 5 == 2) return {255, grain[std::size_t(r * width + x)][1], 40};
    if ((x + r) % 11 == 3) return grain[std::size_t(r * width + x)];
    return {std::min(255, 150 + 3 * x), std::min(255, 120 + 4 * r), 100};
  });
}

TEST(LightDiffusion, CloudOverPlateausGivesThePlainRulesBytes) {
  unsigned seed = 70;
  for (const int radius : {2, 3, 5, 12, 33})
    for (const BYTE threshold : {BYTE(0), BYTE(180), BYTE(240), BYTE(255)})
      for (const auto& [width, height] : {std::pair{41, 29}, std::pair{3, 17}, std::pair{17, 2}}) {
        SCOPED_TRACE("radius " + std::to_string(radius) + ", threshold " + std::to_string(threshold) + ", " +
                     std::to_string(width) + " x " + std::to_string(height));
        FilterImage fast = Plateaus(width, height, ++seed);
        FilterImage plain = Plateaus(width, height, seed);
        fast.image.ApplyDiffusionCloud(radius, threshold);
        Reference(plain.image, radius, threshold, Disc());
        ASSERT_EQ(PlaneBytes(fast.image, fast.image.pixels), PlaneBytes(plain.image, plain.image.pixels));
        // The preview, whose buffer is its own target's copy, too.
        const std::vector<BYTE> in = fast.AsBuffer(fast.image.basePixels);
        std::vector<BYTE> out = in, expected = in;
        diffusion::SpreadPreview(in.data(), out.data(), width, height, threshold, diffusion::DiscShape(radius),
                                 nullptr);
        ReferenceSpread(ConstBufferView(in.data(), width, height), BufferView(expected.data(), width, height),
                        radius, threshold, Disc());
        ASSERT_EQ(out, expected);
      }
}

// A lone source over a flat picture, as far out as its light still lifts a
// byte by one: gaps between the source's bytes and the picture's from 1 to
// 120, where the last lifted byte lies at every distance of the radius,
// and the source at each column of a 16-pixel block; the current plane
// either the picture or the picture a little brighter (what the target
// holds above the source decides how far the light lifts it).
TEST(LightDiffusion, ALoneSourceLiftsTheFarBytesThePlainRulesLift) {
  for (const Method& m : std::vector<Method>{{"cloud 7", 7, {}}, {"cloud 30", 30, {}}, {"cloud 61", 61, {}},
                                             {"line 30", 30, {0.4}}, {"snow 30", 30, {0.2, 1.1, -0.9}}})
    for (const int gap : {1, 2, 3, 5, 8, 13, 40, 120})
      for (const int held : {0, 2}) {
        const int width = 2 * m.radius + 20, height = 2 * m.radius + 1;
        for (int cx = m.radius; cx < m.radius + 16; cx += 5) {
          SCOPED_TRACE(m.what + ", gap " + std::to_string(gap) + ", held " + std::to_string(held) +
                       ", source at column " + std::to_string(cx));
          const Rgb flat{100, 60, 130}, bright{100 + gap, 60 + gap / 2, 130 + gap};
          auto picture = [&](int x, int r) { return x == cx && r == m.radius ? bright : flat; };
          FilterImage fast(width, height, picture), plain(width, height, picture);
          for (CPmImage* image : {&fast.image, &plain.image})
            for (int r = 0; r < height; ++r) {
              BYTE* row = image->View(image->pixels).Row(r);
              for (int i = 0; i < 3 * width; ++i) row[i] = BYTE(std::min(255, row[i] + held));
            }
          // Only the source qualifies: its third channel alone reaches the threshold.
          Apply(fast.image, m, BYTE(130 + gap));
          Reference(plain.image, m.radius, BYTE(130 + gap), m.angles.empty() ? Disc() : Lines(m.angles));
          ASSERT_EQ(PlaneBytes(fast.image, fast.image.pixels), PlaneBytes(plain.image, plain.image.pixels));
        }
      }
}

// Grain over a slope, as in a photo: most bright pixels have a brighter
// neighbour somewhere within a few pixels but not on every side, so each
// spreads in some directions far and in others not at all.
FilterImage GrainySlope(int width, int height, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<int> grain;
  for (int k = 0; k < width * height; ++k) grain.push_back(int(rng() % 17) - 8);
  return FilterImage(width, height, [=](int x, int r) -> Rgb {
    const int g = grain[std::size_t(r * width + x)];
    const int v = 60 + 2 * x + r + g;
    return {std::clamp(v, 0, 255), std::clamp(v - 30, 0, 255), std::clamp(v / 2 + 40 + g, 0, 255)};
  });
}

TEST(LightDiffusion, CloudOverGrainGivesThePlainRulesBytes) {
  unsigned seed = 120;
  for (const int radius : {9, 40})
    for (const BYTE threshold : {BYTE(150), BYTE(200)}) {
      SCOPED_TRACE("radius " + std::to_string(radius) + ", threshold " + std::to_string(threshold));
      FilterImage fast = GrainySlope(96, 64, ++seed);
      FilterImage plain = GrainySlope(96, 64, seed);
      fast.image.ApplyDiffusionCloud(radius, threshold);
      Reference(plain.image, radius, threshold, Disc());
      ASSERT_EQ(PlaneBytes(fast.image, fast.image.pixels), PlaneBytes(plain.image, plain.image.pixels));
    }
}

// Radii past what the dialog offers, where the bounds and weights the
// spread works with no longer fit their narrow forms: a cluster of bright
// pixels of different values and a few lone ones, and a strip as long as
// the radius with bright pixels at its left end, whose light reaches the
// far end.
TEST(LightDiffusion, RadiiBeyondTheDialogsGiveThePlainRulesBytes) {
  struct Picture {
    int width, height;
    std::function<Rgb(int, int)> colour;
  };
  const std::vector<Picture> pictures = {
      {48, 32,
       [](int x, int r) -> Rgb {
         if (x >= 20 && x < 25 && r >= 10 && r < 15) return {200 + 7 * ((x * 3 + r) % 8), 150 + 11 * (x % 5), 220};
         if ((x == 3 && r == 2) || (x == 44 && r == 27) || (x == 30 && r == 5)) return {240, 90, 250};
         return {40 + x, 30 + r, 60};
       }},
      {300, 4, [](int x, int r) -> Rgb { return x < 2 && r < 2 ? Rgb{255, 250, 245} : Rgb{55, 50, 45}; }},
  };
  for (const Method& m :
       std::vector<Method>{{"cloud 200", 200, {}}, {"cloud 300", 300, {}}, {"snow 300", 300, {0.2, 1.1, -0.9}}})
    for (const Picture& picture : pictures) {
      SCOPED_TRACE(m.what + ", " + std::to_string(picture.width) + " x " + std::to_string(picture.height));
      FilterImage fast(picture.width, picture.height, picture.colour);
      FilterImage plain(picture.width, picture.height, picture.colour);
      Apply(fast.image, m, 200);
      Reference(plain.image, m.radius, 200, m.angles.empty() ? Disc() : Lines(m.angles));
      ASSERT_EQ(PlaneBytes(fast.image, fast.image.pixels), PlaneBytes(plain.image, plain.image.pixels));
    }
}

TEST(LightDiffusion, PreviewGivesThePlainRulesBytes) {
  unsigned seed = 90;
  for (const Method& m : Methods()) {
    SCOPED_TRACE(m.what);
    std::mt19937 rng(++seed);
    std::vector<BYTE> in(std::size_t(29) * 31 * 3);
    for (BYTE& b : in) b = BYTE(rng() % 4 == 0 ? 250 + rng() % 6 : rng());
    std::vector<BYTE> fast = in, plain = in;
    const diffusion::SpreadShape shape = ShapeOf(m);
    diffusion::SpreadPreview(in.data(), fast.data(), 29, 31, 252, shape, nullptr);
    ReferenceSpread(ConstBufferView(in.data(), 29, 31), BufferView(plain.data(), 29, 31), m.radius, 252,
                    m.angles.empty() ? Disc() : Lines(m.angles));
    ASSERT_EQ(fast, plain);
  }
}

// The fade never exceeds the larger of its two ends, which is what lets
// the spread skip a byte that already holds that much: every distance of
// the disc at several radii, every pair of bytes.
TEST(LightDiffusion, FadeStaysWithinItsEnds) {
  for (const int r : {2, 3, 7, 20, 150}) {
    SCOPED_TRACE(r);
    std::vector<bool> seen(std::size_t(r * r), false);
    for (int dy = 0; dy < r; ++dy)
      for (int dx = dy; dx < r; ++dx) {
        const int dd = dx * dx + dy * dy;
        if (dd >= r * r || seen[std::size_t(dd)]) continue;
        seen[std::size_t(dd)] = true;
        const double d = std::sqrt(double(dd));
        for (int p = 0; p < 256; p += (r == 150 ? 5 : 1))
          for (int q = 0; q < 256; ++q) {
            const int v = int((double(p) / r) * (r - d) + (double(q) / r) * d);
            ASSERT_LE(v, std::max(p, q)) << p << " " << q << " at " << d;
          }
      }
  }
}

// ---- steps, threads, reruns -----------------------------------------------------------

TEST(LightDiffusion, OneRowStepPerStoredRow) {
  for (const Method& m : Methods()) {
    RecordingFrame frame;
    FilterImage picture = FilterImage::Random(21, 17, 2);
    Apply(picture.image, m, 200);
    EXPECT_EQ(frame.RowSteps(), 17) << m.what;
    EXPECT_EQ(frame.pos, 17) << m.what;
  }
}

TEST(LightDiffusion, EveryThreadCountGivesTheOneThreadBytesAndSteps) {
  for (const Method& m : {Methods()[1], Methods()[3], Methods()[10]})
    threads::ExpectSameWithEveryThreadCount(m.what, [&](CPmImage& i) { Apply(i, m, 160); });
  // As a command runs it: the current plane holds the base plane's picture,
  // here with white blocks among the random bytes.
  for (const Method& m : {Methods()[2], Methods()[3], Methods()[12]})
    threads::ExpectSameWithEveryThreadCount(m.what + " over its own picture", [&](CPmImage& i) {
      const PlaneView base = i.View(i.basePixels);
      for (int r = 0; r < i.height; ++r)
        for (int x = 0; x < i.width; ++x)
          if ((x / 4 + r / 3) % 2 == 0) std::memset(base.Pixel(x, r), 255, 3);
      if (!i.pixels) i.pixels = new BYTE[i.PlaneSize()]();
      std::memcpy(i.pixels, i.basePixels, i.PlaneSize());
      Apply(i, m, 200);
    });
}

TEST(LightDiffusion, RerunsGiveTheSameBytes) {
  for (const Method& m : Methods()) {
    FilterImage picture = FilterImage::Random(25, 19, 8);
    picture.Command([&](CPmImage& i) { Apply(i, m, 190); });
    const std::vector<BYTE> first = PlaneBytes(picture.image, picture.image.pixels);
    FilterImage again = FilterImage::Random(25, 19, 8);
    again.Command([&](CPmImage& i) { Apply(i, m, 190); });
    EXPECT_EQ(PlaneBytes(again.image, again.image.pixels), first) << m.what;
  }
}

}  // namespace
