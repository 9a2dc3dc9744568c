// The sprays against their straightforward form (the draws made with the
// remainder arithmetic per pixel and the candidates tried one by one), and
// the worked cases: the 45-degree slope, the white spray's parity, the
// draws per pixel, pixels with no candidate inside, the previews' slant.
#include "filters/common/spray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/luminance.h"
#include "filters/common/scatter.h"
#include "platform/core/crtrand.h"
#include "tests/filters/filter_image.h"
#include "tests/filters/random_draws.h"
#include "tests/support/recording_frame.h"

namespace {

// One pixel's draw outcome, which the reference spray applies. When white is set, the offsets are
// still drawn but go unused.
struct Offsets {
  bool white = false;  // the pixel turns white
  int dy = 0, dx = 0;
  bool firstOnly = false;  // the outline's rule
};
using DrawFn = std::function<Offsets(int size)>;

// The remainder gives 0..size-1, shifted down by size/2. For size 10 that is -5..4, for size 3 it
// is -1..1, and for size 1 it is always 0.
int Offset(int size) { return pm::rand() % size - size / 2; }

// The straightforward spray over rows of `stride` bytes.
void ReferenceSpray(const BYTE* in, BYTE* out, int w, int h, std::size_t stride, int size, int sensitivity,
                    const DrawFn& draw) {
  // The draws are replayed from seed 0, the same sequence the tests expect the routines to consume
  // from their own start.
  pm::srand(0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // One draw call per pixel, taken in row-major order, so the n-th pixel always gets the n-th
      // group of rand values whichever branch it takes.
      const Offsets o = draw(size);
      BYTE* d = out + y * stride + 3 * x;
      if (o.white) {
        d[0] = d[1] = d[2] = 255;
        continue;
      }
      // The outline tries only the first candidate. If that lands outside, the pixel turns white.
      // Otherwise d, which still holds the current plane's value, is compared with the source. The
      // source is copied only when the current pixel is brighter than it by more than sensitivity.
      if (o.firstOnly) {
        const int sy = y + o.dy, sx = x + o.dx;
        if (sx < 0 || sx >= w || sy < 0 || sy >= h) {
          d[0] = d[1] = d[2] = 255;
          continue;
        }
        const BYTE* s = in + sy * stride + 3 * sx;
        if (LuminanceRedLast(d) > LuminanceRedLast(s) + sensitivity)
          std::memcpy(d, s, 3);
        else
          d[0] = d[1] = d[2] = 255;
        continue;
      }
      // The candidates are tried in the order (+dy,+dx), (-dy,+dx), (+dy,-dx), (-dy,-dx), and the
      // first one inside wins. For example, x=0 with dx=3 on a picture 2 wide has no candidate
      // inside, so the current pixel is left as it was.
      const int ys[4] = {y + o.dy, y - o.dy, y + o.dy, y - o.dy};
      const int xs[4] = {x + o.dx, x + o.dx, x - o.dx, x - o.dx};
      for (int i = 0; i < 4; ++i)
        if (xs[i] >= 0 && xs[i] < w && ys[i] >= 0 && ys[i] < h) {
          std::memcpy(d, in + ys[i] * stride + 3 * xs[i], 3);
          break;
        }
    }
}

struct SprayCase {
  std::string name;
  // The number of rand calls one pixel costs, which the draw-count test checks.
  int drawsPerPixel;
  DrawFn draw;
  // Runs the routine under test. rowSteps asks it to report progress once per row.
  std::function<void(const ScatterPlanes&, int size, bool rowSteps)> run;
};

std::vector<SprayCase> Cases(int angle, int sensitivity) {
  // Directional sprays draw a single offset d and scale it per axis. Rising right moves both axes
  // by +d; rising left moves the row by d and the column by -d.
  auto one = [](int dyFactor, int dxFactor) {
    return [=](int size) {
      const int d = Offset(size);
      return Offsets{false, dyFactor * d, dxFactor * d};
    };
  };
  return {
      {"uniform", 2,
       [](int size) {
         const int dy = Offset(size);
         const int dx = Offset(size);
         return Offsets{false, dy, dx};
       },
       [](const ScatterPlanes& p, int size, bool steps) { ScatterUniform(p, size, steps); }},
      {"horizontal", 1, one(0, 1),
       [](const ScatterPlanes& p, int s, bool st) { SprayDirectional(p, s, SprayDirection::kHorizontal, st); }},
      {"vertical", 1, one(1, 0),
       [](const ScatterPlanes& p, int s, bool st) { SprayDirectional(p, s, SprayDirection::kVertical, st); }},
      {"rising right", 1, one(1, 1),
       [](const ScatterPlanes& p, int s, bool st) { SprayDirectional(p, s, SprayDirection::kRisingRight, st); }},
      {"rising left", 1, one(1, -1),
       [](const ScatterPlanes& p, int s, bool st) { SprayDirectional(p, s, SprayDirection::kRisingLeft, st); }},
      {"angle " + std::to_string(angle), 1,
       [=](int size) {
         // Degrees are converted to radians. When |t| >= 1 the row takes the full offset and the
         // column r/t. Otherwise the column takes the full offset and the row r*t. Both are
         // truncated toward zero. At 45 degrees t is just below 1, so r=3 gives dx=3 and
         // dy=int(2.999...)=2.
         const double t = std::tan(angle * 3.14159265358979 * 0.005555555555555556);
         const int r = Offset(size);
         if (std::fabs(t) >= 1) return Offsets{false, r, int(r * (1 / t))};
         return Offsets{false, int(r * t), r};
       },
       [=](const ScatterPlanes& p, int s, bool st) { SprayAngle(p, s, angle, st); }},
      {"white", 3,
       [](int size) {
         // Three draws in this order: a gives the row offset, b the column offset, and c's parity
         // picks white. An even c turns the pixel white.
         const int a = pm::rand();
         const int b = pm::rand();
         const int c = pm::rand();
         return Offsets{c % 2 == 0, a % size - size / 2, b % size - size / 2};
       },
       [](const ScatterPlanes& p, int s, bool st) { SprayWhite(p, s, st); }},
      {"outline", 2,
       [](int size) {
         const int dy = Offset(size);
         const int dx = Offset(size);
         return Offsets{false, dy, dx, true};
       },
       [=](const ScatterPlanes& p, int s, bool st) { SprayOutline(p, s, sensitivity, st); }},
  };
}

TEST(Sprays, GiveTheBytesOfTheStraightforwardForm) {
  // Covers angles on both sides of 45 and the vertical 90 and -90, where 1/t is close to zero and
  // the column offset truncates to 0.
  for (const int angle : {0, 10, 45, -45, 60, 89, 90, -90})
    for (const auto& c : Cases(angle, 10))
      for (const int size : {1, 2, 3, 10, 40})
        for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {7, 5}, {13, 11}}) {
          // The seed depends on width and size, so the cases see different pictures.
          FilterImage image = FilterImage::Random(w, h, unsigned(w * 31 + size));
          // The current plane differs from the base, so that a pixel left
          // unwritten shows.
          const std::size_t stride = std::size_t(image.image.Stride());
          std::vector<BYTE> expected(image.image.pixels, image.image.pixels + image.image.PlaneSize());
          for (BYTE& b : expected) b = BYTE(b ^ 0x33);
          // The expected bytes and the current plane start out identical. Only the routine and the
          // reference then change them.
          std::memcpy(image.image.pixels, expected.data(), expected.size());
          ReferenceSpray(image.image.basePixels, expected.data(), w, h, stride, size, 10, c.draw);
          RecordingFrame frame;
          c.run({image.image.basePixels, image.image.pixels, w, h, stride}, size, true);
          EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), expected)
              << c.name << " size " << size << " on " << w << " x " << h;
          // With rowSteps true, the frame must record exactly one step per row.
          EXPECT_EQ(frame.RowSteps(), h) << c.name;
        }
}

TEST(Sprays, DrawAFixedNumberPerPixelAndRepeat) {
  for (const auto& c : Cases(30, 0)) {
    FilterImage image = FilterImage::Random(9, 7, 3);
    const std::size_t stride = std::size_t(image.image.Stride());
    const ScatterPlanes planes{image.image.basePixels, image.image.pixels, 9, 7, stride};
    const std::vector<BYTE> before = PlaneBytes(image.image, image.image.pixels);
    // DrawsOf counts the rand calls made inside the callable. For example, the white spray must
    // use 3 * 63 = 189 calls on this 9 x 7 picture.
    EXPECT_EQ(DrawsOf([&] { c.run(planes, 10, false); }), c.drawsPerPixel * 9 * 7) << c.name;
    const std::vector<BYTE> first = PlaneBytes(image.image, image.image.pixels);
    std::memcpy(image.image.pixels, before.data(), before.size());  // the outline reads the picture before it
    // The second run must repeat the first one's bytes, which shows the routine reseeds rather
    // than continuing the sequence.
    c.run(planes, 10, false);
    EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), first) << c.name;
  }
}

TEST(Sprays, FortyFiveDegreesIsJustBelowTheDiagonal) {
  // The double tangent of 45 degrees falls just short of 1. The angle spray therefore takes the
  // shallow branch, with the column moving by the full offset.
  EXPECT_EQ(std::tan(45 * 3.14159265358979 * 0.005555555555555556), 0.9999999999999983);
  // Pixels that name their place: blue the column, green the row.
  const int n = 21, size = 9;
  FilterImage image(n, n, [](int x, int r) { return Rgb{7, r, x}; });
  SprayAngle({image.image.basePixels, image.image.pixels, n, n, std::size_t(image.image.Stride())}, size, 45, false);
  pm::srand(0);
  for (int r = 0; r < n; ++r)
    for (int x = 0; x < n; ++x) {
      const int d = Offset(size);
      // Truncating d times a value just below 1 pulls a non-zero d one step toward zero. For
      // example, 4 becomes 3, -4 becomes -3, and 0 stays 0.
      const int dy = d > 0 ? d - 1 : d < 0 ? d + 1 : 0;
      if (x < 5 || x >= n - 5 || r < 5 || r >= n - 5) continue;  // mirrored candidates near the edges
      EXPECT_EQ(image.Current(x, r), (Rgb{7, r + dy, x + d})) << x << ", " << r;
    }
}

TEST(Sprays, WhiteSprayFollowsTheThirdDrawsParity) {
  FilterImage image = FilterImage::Random(12, 9, 5);
  // Byte 0 of every base pixel is zeroed, so no source pixel is white and a white result can only
  // come from the parity rule.
  for (int r = 0; r < 9; ++r)
    for (int x = 0; x < 12; ++x) image.image.basePixels[r * image.image.Stride() + 3 * x] = 0;  // no white pixel
  SprayWhite({image.image.basePixels, image.image.pixels, 12, 9, std::size_t(image.image.Stride())}, 5, false);
  pm::srand(0);
  for (int r = 0; r < 9; ++r)
    for (int x = 0; x < 12; ++x) {
      pm::rand();
      pm::rand();
      // The first two draws are skipped; only the third one's parity decides whether the pixel is
      // white.
      const bool even = pm::rand() % 2 == 0;
      EXPECT_EQ(image.Current(x, r) == (Rgb{255, 255, 255}), even) << x << ", " << r;
    }
}

TEST(Sprays, PixelWithNoCandidateInsideKeepsItsValue) {
  // Size 300 on one pixel: offsets -150..149; only 0 finds the pixel itself.
  FilterImage image({{10, 20, 30}});
  // The current byte is set differently from the base byte 10, so an unwritten pixel shows as 99.
  image.image.pixels[0] = 99;
  // A single pixel, given a stride of 4.
  SprayDirectional({image.image.basePixels, image.image.pixels, 1, 1, 4}, 300, SprayDirection::kHorizontal, false);
  pm::srand(0);
  // A non-zero offset puts both x+d and x-d outside a width of 1, so no candidate exists and the
  // pixel keeps its 99.
  const bool inside = pm::rand() % 300 - 150 == 0;
  EXPECT_FALSE(inside);
  EXPECT_EQ(image.image.pixels[0], 99);
}

TEST(Sprays, SizesTwoAndThreeDrawTheirOffsets) {
  for (const auto& [size, low, high] : {std::tuple{2, -1, 0}, {3, -1, 1}, {10, -5, 4}}) {
    RandomOffsets offset(size);
    int lo = 99, hi = -99;
    // Every raw value from 0 to 32767 is mapped, so lo and hi are the extremes of the offset
    // range. Size 2 gives -1..0 and size 3 gives -1..1.
    for (int r = 0; r <= 32767; ++r) lo = std::min(lo, offset(r)), hi = std::max(hi, offset(r));
    EXPECT_EQ(lo, low);
    EXPECT_EQ(hi, high);
  }
}

// A preview on a buffer is the spray on rows that run downward: the slanted
// previews take the mirrored slant so the screen shows the same direction.
TEST(SprayPreviews, ShowTheCommandsSlantOnScreen) {
  const int w = 15, h = 11;
  FilterImage image = FilterImage::Random(w, h, 9);
  const std::vector<BYTE> in = image.AsBuffer(image.image.basePixels);
  struct Slant {
    std::string name;
    std::function<void(const BYTE*, BYTE*)> preview;
    std::function<void(const ScatterPlanes&)> bufferSpray;
  };
  // The buffer's rows are packed at 3 bytes per pixel with no padding.
  const std::size_t stride = std::size_t(w) * 3;
  // Buffer rows run downward, so each slanted preview equals the opposite slant applied to the
  // buffer. Rising right pairs with rising left, and angle 30 pairs with -30. Uniform has no slant
  // and pairs with itself.
  const Slant slants[] = {
      {"rising right", [&](const BYTE* i, BYTE* o) { PreviewSprayRisingRight(i, o, w, h, 10); },
       [](const ScatterPlanes& p) { SprayDirectional(p, 10, SprayDirection::kRisingLeft, false); }},
      {"rising left", [&](const BYTE* i, BYTE* o) { PreviewSprayRisingLeft(i, o, w, h, 10); },
       [](const ScatterPlanes& p) { SprayDirectional(p, 10, SprayDirection::kRisingRight, false); }},
      {"angle 30", [&](const BYTE* i, BYTE* o) { PreviewSprayAngle(i, o, w, h, 10, 30); },
       [](const ScatterPlanes& p) { SprayAngle(p, 10, -30, false); }},
      {"uniform", [&](const BYTE* i, BYTE* o) { PreviewSpray(i, o, w, h, 10); },
       [](const ScatterPlanes& p) { ScatterUniform(p, 10, false); }},
  };
  for (const Slant& s : slants) {
    std::vector<BYTE> preview = in, expected = in;
    s.preview(in.data(), preview.data());
    s.bufferSpray({in.data(), expected.data(), w, h, stride});
    EXPECT_EQ(preview, expected) << s.name;
  }
  // Rising right on screen: in the command a source pixel up and to the
  // right lies at a higher stored row; in the preview at a lower buffer row.
  FilterImage numbered(31, 31, [](int x, int r) { return Rgb{7, r, x}; });
  SprayDirectional({numbered.image.basePixels, numbered.image.pixels, 31, 31, std::size_t(numbered.image.Stride())}, 9,
                   SprayDirection::kRisingRight, false);
  const Rgb centre = numbered.Current(15, 15);
  // Green holds the stored row and blue the column. A rising-right source moves both by the same
  // d.
  EXPECT_EQ(centre[1] - 15, centre[2] - 15);  // stored rows up as columns go right
  std::vector<BYTE> buffer = numbered.AsBuffer(numbered.image.basePixels), out = buffer;
  PreviewSprayRisingRight(buffer.data(), out.data(), 31, 31, 9);
  const BYTE* p = &out[(15 * 31 + 15) * 3];
  // AsBuffer reverses the row order, so stored row g lies at buffer row 30 - g.
  const int screenRowUp = 15 - (30 - p[1]);  // buffer row 15 - source buffer row
  // The source's rise on screen must equal its step to the right.
  EXPECT_EQ(screenRowUp, p[0] - 15);
}

TEST(Sprays, OutlineWhitensPixelsWhoseCandidateIsOutside) {
  FilterImage image(3, 3, [](int, int) { return Rgb{0, 0, 0}; });
  // Size 300 gives offsets of -150..149. Sensitivity 0 with all-black pixels means no candidate is
  // ever darker.
  SprayOutline({image.image.basePixels, image.image.pixels, 3, 3, std::size_t(image.image.Stride())}, 300, 0, false);
  // Offsets of -150..149 lie outside a 3 x 3 picture almost always; a
  // candidate inside is no darker than black, so every pixel turns white.
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(image.Current(x, r), (Rgb{255, 255, 255}));
}

}  // namespace
