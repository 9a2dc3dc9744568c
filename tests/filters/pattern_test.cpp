// The disc, sphere, raised and honeycomb patterns: worked values, progress,
// the mode table's conversions, and the bytes against the straightforward
// form (the region's point test at every pixel of a cell's box).
#include "filters/mosaic/pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/pmimage.h"
#include "filters/common/celllattice.h"
#include "filters/mosaic/patternmodes.h"
#include "platform/core/region.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// Keeps the reference's shaded values in byte range, so 250 + 15 gives 255 and 10 - 35 gives 0, as
// the tested code must for the bytes to match.
int ClampByte(int v) { return std::clamp(v, 0, 255); }

// The straightforward pattern over a preview buffer.
std::vector<BYTE> ReferencePattern(const std::vector<BYTE>& in, int w, int h, PatternKind kind, const PatternArgs& a) {
  // The output starts as a copy of the input, so any pixel no cell writes keeps its input bytes,
  // and so do the raised pattern's pixels outside each disc.
  std::vector<BYTE> out = in;
  // Every cell reads its mean from the untouched input, so the cells' means do not depend on each
  // other; where two cells write the same pixel, the later one's bytes stay in the output.
  ForEachHexagonCell(a.spacing, w, h, nullptr, [&](const HexagonCell& cell) {
    CRgn region;
    region.CreatePolygonRgn(cell.p.data(), 6);
    // Walks the cell's box with both bounds included, skips pixels off the w by h buffer or
    // outside the hexagon, and hands over the pixel's three input bytes at offset (y * w + x) * 3,
    // with no row padding.
    auto each = [&](auto f) {
      for (int y = cell.box.top; y <= cell.box.bottom; ++y)
        for (int x = cell.box.left; x <= cell.box.right; ++x)
          if (x >= 0 && x < w && y >= 0 && y < h && region.PtInRegion(x, y)) f(x, y, &in[std::size_t(y * w + x) * 3]);
    };
    long long sum[3] = {0, 0, 0}, count = 0;
    each([&](int, int, const BYTE* p) {
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
      ++count;
    });
    int mean[3] = {0, 0, 0};
    // A cell with no pixel on the buffer keeps the mean at zero, but the second walk then visits
    // nothing, so that zero is never written.
    if (count)
      for (int c = 0; c < 3; ++c) mean[c] = int(sum[c] / count);
    // The light point is taken in its preview form, which is what the preview routine under test
    // is compared with.
    const CPoint light = PatternLightPoint(cell.p, cell.centre, a.lightPosition, true);
    // Channel 0 of each pixel takes blue, so the background is listed blue, green, red to line up
    // with the buffer's channel order.
    const int bg[3] = {a.blue, a.green, a.red};
    each([&](int x, int y, const BYTE* p) {
      BYTE* o = &out[std::size_t(y * w + x) * 3];
      const int dx = cell.centre.x - x, dy = cell.centre.y - y;
      const double d = std::sqrt(double(dx * dx + dy * dy));
      const int lx = light.x - x, ly = light.y - y;
      const double dl = std::sqrt(double(lx * lx + ly * ly));
      // The test is strict, so a pixel at exactly the radius is outside: spacing 20 with ratio 0.8
      // gives 16, and a pixel 16 away takes the background.
      const bool inside = d < a.spacing * a.radiusRatio;
      for (int c = 0; c < 3; ++c) {
        switch (kind) {
          case PatternKind::kDisc: o[c] = BYTE(inside ? mean[c] : bg[c]); break;
          case PatternKind::kSphere:
            // The sphere shades the cell's mean by the distance to the light point, while the
            // patterned sphere uses the pixel's own byte; both truncate shade times distance
            // before clamping.
            o[c] = BYTE(inside ? ClampByte(mean[c] + a.brightness - int(a.shade * dl)) : bg[c]);
            break;
          case PatternKind::kRaised:
            // The raised pattern writes only inside the disc and shades by the distance to the
            // centre, so pixels between the discs keep their input bytes.
            if (inside) o[c] = BYTE(ClampByte(p[c] + a.brightness - int(a.shade * d)));
            break;
          case PatternKind::kPatternedSphere:
            o[c] = BYTE(inside ? ClampByte(p[c] + a.brightness - int(a.shade * dl)) : bg[c]);
            break;
          case PatternKind::kPatternedDisc: o[c] = BYTE(inside ? p[c] : bg[c]); break;
        }
      }
    });
  });
  return out;
}

TEST(Pattern, SpansGiveTheBytesOfThePointTests) {
  struct Case {
    int width, height, spacing, radius, light;
  };
  const PatternKind kinds[] = {PatternKind::kDisc, PatternKind::kSphere, PatternKind::kRaised,
                               PatternKind::kPatternedSphere, PatternKind::kPatternedDisc};
  for (PatternKind kind : kinds)
    for (const Case& c : {Case{60, 45, 20, 16, 0}, Case{33, 29, 5, 4, 3}, Case{41, 37, 9, 8, 6}, Case{3, 3, 20, 18, 1},
                          Case{1, 1, 5, 4, 2}}) {
      // The trace names the kind and size so a failing case can be told apart among the 25 that
      // are run.
      SCOPED_TRACE(testing::Message() << int(kind) << " " << c.width << "x" << c.height << " spacing " << c.spacing);
      FilterImage picture = FilterImage::Random(c.width, c.height, unsigned(c.spacing));
      const std::vector<BYTE> in = picture.AsBuffer(picture.image.basePixels);
      // The radius is passed as a ratio of the spacing, 16 / 20 = 0.8 in the first case; the cases
      // 3 x 3 and 1 x 1 are smaller than a single cell.
      const PatternArgs args{c.spacing, 7, 40, double(c.radius) / double(c.spacing), 1, 2, 3, c.light};
      std::vector<BYTE> out = in;
      PatternPreview(in.data(), out.data(), c.width, c.height, kind, args);
      EXPECT_EQ(out, ReferencePattern(in, c.width, c.height, kind, args));
    }
}

TEST(Pattern, APixelAtExactlyTheRadiusIsOutsideTheDisc) {
  // Spacing 20 on 100 x 60: the tenth cell's centre is (20, 15); with
  // radius 16 the pixel 16 rows above it is background, 15 rows above the
  // cell's mean.
  FilterImage picture(100, 60, [](int, int) { return Rgb{90, 80, 70}; });
  picture.image.ApplyDiscPattern(20, 16.0 / 20.0, 1, 2, 3);
  // Row 31 lies 16 rows from the centre row 15; 16 is not below the radius 16, so the pixel takes
  // the background 1, 2, 3.
  EXPECT_EQ(picture.Current(20, 31), (Rgb{1, 2, 3}));
  // Row 30 lies 15 rows away and is inside; on a uniform picture the cell's mean is the colour
  // itself.
  EXPECT_EQ(picture.Current(20, 30), (Rgb{90, 80, 70}));
  EXPECT_EQ(picture.Current(4, 15), (Rgb{1, 2, 3}));  // 16 to the left
  EXPECT_EQ(picture.Current(5, 15), (Rgb{90, 80, 70}));
}

TEST(Pattern, RaisedLeavesThePixelsBetweenTheDiscsAsTheyWere) {
  FilterImage picture = FilterImage::Random(100, 60, 4);
  // A radius of 8 / 20 of 20 gives 8, so the pixel at (28, 15), 8 from the centre, is outside the
  // disc.
  picture.image.ApplyRaisedPattern(20, 5, 50, 8.0 / 20.0);
  // The tenth cell (centre (20, 15)): a pixel 8 away keeps its value, one
  // 7 away is raised by 50 - trunc(5 x 7) = 15 (clamped).
  const Rgb kept = picture.Pixel(picture.image.basePixels, 28, 15);
  EXPECT_EQ(picture.Current(28, 15), kept);
  const Rgb old = picture.Pixel(picture.image.basePixels, 27, 15);
  EXPECT_EQ(picture.Current(27, 15), (Rgb{ClampByte(old[0] + 15), ClampByte(old[1] + 15), ClampByte(old[2] + 15)}));
}

TEST(Pattern, TheLightAtTheCentreShadesTheSphereLikeTheRaisedPattern) {
  FilterImage sphere(60, 45, [](int, int) { return Rgb{100, 120, 140}; });
  FilterImage raised(60, 45, [](int, int) { return Rgb{100, 120, 140}; });
  // Light position 0 is the centre, so the light distance equals the centre distance; on a uniform
  // picture the mean equals each pixel. Ratio 1.1 gives radius 22, and the farthest vertex,
  // (10,-2), is about 19.7 from (20,15), so every hexagon pixel is inside and no background is
  // written.
  sphere.image.ApplySpherePattern(20, 3, 30, 1.1, 0, 0, 0, 0);
  raised.image.ApplyRaisedPattern(20, 3, 30, 1.1);
  EXPECT_EQ(PlaneBytes(sphere.image, sphere.image.pixels), PlaneBytes(raised.image, raised.image.pixels));
}

TEST(Pattern, LightPointsOnTheImageAndInThePreview) {
  // The tenth cell of spacing 20: p0 (10,-2) p1 (0,15) p2 (10,32) p3 (30,32)
  // p4 (40,15) p5 (30,-2), centre (20,15).
  const std::array<CPoint, 6> p = {CPoint(10, -2), CPoint(0, 15), CPoint(10, 32),
                                   CPoint(30, 32), CPoint(40, 15), CPoint(30, -2)};
  const CPoint c(20, 15);
  struct Case {
    int position;
    CPoint image, preview;
  };
  // The preview point of position k equals the image point of position 7 - k for k from 1 to 6,
  // for example preview 1 (10, 9) against image 6 (10, 9); position 0 is the centre in both.
  for (const Case& k : {Case{0, {20, 15}, {20, 15}}, Case{1, {10, 20}, {10, 9}}, Case{2, {20, 26}, {20, 3}},
                        Case{3, {30, 20}, {30, 9}}, Case{4, {30, 9}, {30, 20}}, Case{5, {20, 3}, {20, 26}},
                        Case{6, {10, 9}, {10, 20}}}) {
    EXPECT_EQ(PatternLightPoint(p, c, k.position, false), k.image) << k.position;
    EXPECT_EQ(PatternLightPoint(p, c, k.position, true), k.preview) << k.position;
  }
}

TEST(Pattern, ProgressAdvancesByTheRisePerBand) {
  RecordingFrame frame;
  FilterImage picture = FilterImage::Random(100, 60, 1);
  // One step is counted per lattice band on the 100 x 60 picture, and each band moves the position
  // by the rise of 17, from p0's row -2 to p1's row 15: 5 x 17 = 85.
  picture.image.ApplyPatternedDisc(20, 0.8, 0, 0, 0);
  EXPECT_EQ(frame.RowSteps(), 5);
  EXPECT_EQ(frame.pos, 5 * 17);
}

TEST(PatternModes, ConversionsAndReadOuts) {
  using namespace pattern;
  // The sliders spacing 20, radius 16, brightness 50, shade 5 and light 3 become spacing 20 and
  // ratio 16 / 20.
  const PatternArgs disc = ConvertPattern(kSphere, {20, 16, 50, 5, 3});
  EXPECT_EQ(disc.spacing, 20);
  EXPECT_EQ(disc.radiusRatio, 16.0 / 20.0);
  // The ratio multiplied back gives exactly 16.0, so the strict radius test on the converted
  // values cuts at the slider's radius.
  EXPECT_EQ(disc.spacing * disc.radiusRatio, 16.0);
  EXPECT_EQ(disc.brightness, 50);
  EXPECT_EQ(disc.shade, 5);
  EXPECT_EQ(disc.lightPosition, 3);
  for (int mode : {kHoneycomb, kPatternedHoneycomb}) {
    // The honeycomb modes take their spacing from the second slider (16), fix the ratio at 1.1 and
    // the light at the centre.
    const PatternArgs honeycomb = ConvertPattern(mode, {20, 16, 50, 5, 3});
    EXPECT_EQ(honeycomb.spacing, 16);
    EXPECT_EQ(honeycomb.radiusRatio, 1.1);
    EXPECT_EQ(honeycomb.lightPosition, 0);
  }
  // The largest radius allowed for each spacing: 18 for 20, 4 for 5 and 92 for 100.
  EXPECT_EQ(RadiusLimit(20), 18);
  EXPECT_EQ(RadiusLimit(5), 4);
  EXPECT_EQ(RadiusLimit(100), 92);
  const char* names[] = {"中央", "左上", "上", "右上", "右下", "下", "左下"};
  // There are seven light positions, with 0 naming the centre as in the light point table.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(LightPositionName(k), names[k]);
  struct Titles {
    int mode;
    const char* title;
  };
  for (const Titles& t : {Titles{0, "円板"}, Titles{1, "球"}, Titles{2, "柄入りの球"}, Titles{3, "丸く盛上げる"},
                          Titles{4, "柄入りの円板"}, Titles{5, "蜂の巣"}, Titles{6, "柄入りの蜂の巣"}})
    EXPECT_STREQ(FindPatternMode(t.mode)->title, t.title);
}

}  // namespace
