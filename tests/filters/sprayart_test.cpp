// Sand art, cut and block glass, lines and random strips against their
// straightforward form (the draws taken with the remainder arithmetic per
// pixel, the sines per pixel, the candidates tried one by one), and their
// worked cases: a flat area, size 2 comparing a pixel with itself, the
// undisplaced row 0 and column 0 of cut glass and its +-1 offsets, the
// odd/odd pixels of block glass, maxLength 2, bands thicker than the
// picture, the draws per method and reruns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "filters/sprayart/cutglass.h"
#include "filters/sprayart/lines.h"
#include "filters/sprayart/sandart.h"
#include "platform/core/crtrand.h"
#include "tests/filters/filter_image.h"
#include "tests/filters/random_draws.h"
#include "tests/support/recording_frame.h"

namespace {

// ---- the straightforward forms ------------------------------------------------------

struct Plane {
  const BYTE* in;
  BYTE* out;
  int w, h;
  std::size_t stride;
  const BYTE* In(int x, int y) const { return in + y * stride + 3 * x; }
  BYTE* Out(int x, int y) const { return out + y * stride + 3 * x; }
  bool Inside(int x, int y) const { return x >= 0 && x < w && y >= 0 && y < h; }
};

void Set(BYTE* d, int b, int g, int r) {
  d[0] = BYTE(b);
  d[1] = BYTE(g);
  d[2] = BYTE(r);
}

// The first of the four candidates inside; false when none is.
bool FirstInside(const Plane& p, int x, int y, int dy, int dx, int& sx, int& sy) {
  const int ys[4] = {y + dy, y - dy, y + dy, y - dy};
  const int xs[4] = {x + dx, x + dx, x - dx, x - dx};
  for (int i = 0; i < 4; ++i)
    if (p.Inside(xs[i], ys[i])) {
      sx = xs[i];
      sy = ys[i];
      return true;
    }
  return false;
}

void CopyCandidate(const Plane& p, int x, int y, int dy, int dx) {
  int sx, sy;
  if (FirstInside(p, x, y, dy, dx, sx, sy)) std::memcpy(p.Out(x, y), p.In(sx, sy), 3);
}

void ReferenceSand(const Plane& p, int size, SandGround ground, COLORREF color) {
  const int cb = (color >> 16) & 0xFF, cg = (color >> 8) & 0xFF, cr = color & 0xFF;
  pm::srand(0);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const int a = pm::rand();
      const int b = pm::rand();
      const int dy = a % size - size / 2, dx = b % size - size / 2;
      BYTE* d = p.Out(x, y);
      int sx, sy;
      if (!FirstInside(p, x, y, dy, dx, sx, sy)) {
        if (ground == SandGround::kWhite) Set(d, 255, 255, 255);
        if (ground == SandGround::kBlack) Set(d, 0, 0, 0);
        continue;
      }
      const BYTE* s = p.In(sx, sy);
      const double lc = 0.11 * d[0] + 0.59 * d[1] + 0.30 * d[2];
      const double ln = 0.11 * s[0] + 0.59 * s[1] + 0.30 * s[2];
      const bool lighter = lc < ln;
      switch (ground) {
        case SandGround::kPlain:
          if (lighter)
            std::memcpy(d, s, 3);
          else
            Set(d, 255, 255, 255);
          break;
        case SandGround::kWhite:
          if (lighter)
            Set(d, cb, cg, cr);
          else
            Set(d, 255, 255, 255);
          break;
        case SandGround::kBlack:
          if (lighter)
            Set(d, 0, 0, 0);
          else
            Set(d, cb, cg, cr);
          break;
      }
    }
}

void ReferenceCutCross(const Plane& p, int size) {
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) CopyCandidate(p, x, y, int(size * std::sin(y)), int(size * std::sin(x)));
}

void ReferenceCutHorizontal(const Plane& p, int size) {
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const int dy = int(std::sin(y) * size);
      if (p.Inside(x, y + dy))
        std::memcpy(p.Out(x, y), p.In(x, y + dy), 3);
      else if (p.Inside(x, y - dy))
        std::memcpy(p.Out(x, y), p.In(x, y - dy), 3);
    }
}

void ReferenceCutVertical(const Plane& p, int size) {
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const int dx = int(std::sin(x) * size);
      if (p.Inside(x + dx, y))
        std::memcpy(p.Out(x, y), p.In(x + dx, y), 3);
      else if (p.Inside(x - dx, y))
        std::memcpy(p.Out(x, y), p.In(x - dx, y), 3);
    }
}

void ReferenceBlock(const Plane& p, int size) {
  pm::srand(0);
  for (int y = 0; y < p.h; ++y) {
    const int rowSpan = (y + 1) % size + 1;
    for (int x = 0; x < p.w; ++x) {
      const int m = pm::rand() % rowSpan;
      const int colSpan = (x + 1) % size + 1;
      const int n = pm::rand() % colSpan;
      CopyCandidate(p, x, y, m - m / 2, n - n / 2);
    }
  }
}

void ReferenceLinesHorizontal(const Plane& p, int maxLength, int thickness) {
  pm::srand(0);
  for (int R = 0; R < p.h; R += thickness) {
    int h = 0;
    do {
      const int len = pm::rand() % maxLength;
      if (h == 0) {
        const int s = pm::rand() % (len + 1);
        for (int c = 0; c < len; ++c)
          for (int j = 0; j < thickness; ++j)
            if (c < p.w && R + j < p.h && s < p.w) std::memcpy(p.Out(c, R + j), p.In(s, R), 3);
      } else {
        for (int c = h; c < h + len; ++c)
          for (int j = 0; j < thickness; ++j)
            if (c < p.w && R + j < p.h) std::memcpy(p.Out(c, R + j), p.In(h, R), 3);
      }
      h += len;
    } while (h < p.w);
  }
}

void ReferenceLinesVertical(const Plane& p, int maxLength, int thickness) {
  pm::srand(0);
  for (int D = 0; D < p.w; D += thickness) {
    int g = 0;
    do {
      const int len = pm::rand() % maxLength;
      if (g == 0) {
        const int s = pm::rand() % (len + 1);
        for (int r = 0; r < len; ++r)
          for (int j = 0; j < thickness; ++j)
            if (r < p.h && D + j < p.w && s < p.h) std::memcpy(p.Out(D + j, r), p.In(D, s), 3);
      } else {
        for (int r = g; r < g + len; ++r)
          for (int j = 0; j < thickness; ++j)
            if (r < p.h && D + j < p.w) std::memcpy(p.Out(D + j, r), p.In(D, g), 3);
      }
      g += len;
    } while (g < p.h);
  }
}

// ---- the routines beside their references --------------------------------------------

struct Method {
  std::string name;
  std::function<void(const ScatterPlanes&, bool rowSteps)> run;
  std::function<void(const Plane&)> reference;
  int rowSteps;  // for a w x h picture: -1 one per row, else this many
};

std::vector<Method> Methods(int size, int thickness) {
  const COLORREF colour = RGB(200, 30, 90);
  std::vector<Method> methods;
  const std::pair<SandGround, const char*> grounds[] = {
      {SandGround::kPlain, "sand"}, {SandGround::kWhite, "sand white"}, {SandGround::kBlack, "sand black"}};
  for (const auto& [ground, name] : grounds)
    methods.push_back({name, [=](const ScatterPlanes& p, bool s) { SandArt(p, size, ground, colour, s); },
                       [=](const Plane& p) { ReferenceSand(p, size, ground, colour); }, -1});
  methods.push_back({"cut cross", [=](const ScatterPlanes& p, bool s) { CutGlassCross(p, size, s); },
                     [=](const Plane& p) { ReferenceCutCross(p, size); }, -1});
  methods.push_back({"cut horizontal", [=](const ScatterPlanes& p, bool s) { CutGlassHorizontal(p, size, s); },
                     [=](const Plane& p) { ReferenceCutHorizontal(p, size); }, -1});
  methods.push_back({"cut vertical", [=](const ScatterPlanes& p, bool s) { CutGlassVertical(p, size, s); },
                     [=](const Plane& p) { ReferenceCutVertical(p, size); }, -1});
  methods.push_back({"block", [=](const ScatterPlanes& p, bool s) { BlockGlass(p, size, s); },
                     [=](const Plane& p) { ReferenceBlock(p, size); }, -1});
  if (size >= 2) {
    methods.push_back({"lines horizontal",
                       [=](const ScatterPlanes& p, bool s) { LinesHorizontal(p, size, thickness, s); },
                       [=](const Plane& p) { ReferenceLinesHorizontal(p, size, thickness); }, -2});
    methods.push_back({"lines vertical", [=](const ScatterPlanes& p, bool s) { LinesVertical(p, size, thickness, s); },
                       [=](const Plane& p) { ReferenceLinesVertical(p, size, thickness); }, -3});
  }
  return methods;
}

int ExpectedSteps(int rule, int w, int h, int thickness) {
  if (rule == -1) return h;
  if (rule == -2) return (h + thickness - 1) / thickness;
  return (w + thickness - 1) / thickness;
}

TEST(SprayArt, GivesTheBytesOfTheStraightforwardForm) {
  for (const int size : {1, 2, 3, 10, 100, 300})
    for (const int thickness : {1, 2, 3, 50})
      for (const Method& m : Methods(size, thickness)) {
        if (thickness > 1 && m.rowSteps == -1) continue;  // thickness is the lines' only
        for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {7, 5}, {13, 11}, {40, 3}, {3, 40}}) {
          FilterImage image = FilterImage::Random(w, h, unsigned(w * 31 + size));
          const std::size_t stride = std::size_t(image.image.Stride());
          // The output differs from the input, so that a pixel left
          // unwritten shows.
          std::vector<BYTE> expected(image.image.pixels, image.image.pixels + image.image.PlaneSize());
          for (BYTE& b : expected) b = BYTE(b ^ 0x33);
          std::memcpy(image.image.pixels, expected.data(), expected.size());
          m.reference({image.image.basePixels, expected.data(), w, h, stride});
          RecordingFrame frame;
          m.run({image.image.basePixels, image.image.pixels, w, h, stride}, true);
          EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), expected)
              << m.name << " size " << size << " thickness " << thickness << " on " << w << " x " << h;
          EXPECT_EQ(frame.RowSteps(), ExpectedSteps(m.rowSteps, w, h, thickness)) << m.name;
        }
      }
}

// The block spans reach the picture's size: the remainders of the largest
// spans, and a size above every draw, as the plain remainder gives them.
TEST(SprayArt, BlockGlassOnLongSpans) {
  for (const int size : {32767, 32768, 32769, 40000, 1 << 30}) {
    const int w = 2, h = 33000;
    FilterImage image = FilterImage::Random(w, h, 3);
    const std::size_t stride = std::size_t(image.image.Stride());
    std::vector<BYTE> expected(image.image.pixels, image.image.pixels + image.image.PlaneSize());
    ReferenceBlock({image.image.basePixels, expected.data(), w, h, stride}, size);
    BlockGlass({image.image.basePixels, image.image.pixels, w, h, stride}, size, false);
    EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), expected) << size;
  }
}

// ---- worked cases ------------------------------------------------------------------

ScatterPlanes PlanesOf(FilterImage& image) {
  return {image.image.basePixels, image.image.pixels, image.image.width, image.image.height,
          std::size_t(image.image.Stride())};
}

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};
const Rgb kColour{200, 30, 90};

// A flat picture: every comparison is equal, so white, white and the
// colour; with offsets of at most 1 every pixel has a candidate inside.
TEST(SprayArt, FlatAreaUnderTheThreeSandArts) {
  const std::pair<SandGround, Rgb> cases[] = {
      {SandGround::kPlain, kWhite}, {SandGround::kWhite, kWhite}, {SandGround::kBlack, kColour}};
  for (const auto& [ground, result] : cases)
    for (const int size : {2, 3}) {
      FilterImage image(5, 4, [](int, int) { return Rgb{40, 80, 120}; });
      SandArt(PlanesOf(image), size, ground, RGB(200, 30, 90), false);
      for (int r = 0; r < 4; ++r)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(image.Current(x, r), result) << int(ground) << " " << x << ", " << r;
    }
}

// Size 2: offsets -1 and 0. Where both draws give 0 the pixel meets
// itself, which is never lighter.
TEST(SprayArt, SizeTwoComparesAPixelWithItself) {
  const std::pair<SandGround, Rgb> cases[] = {
      {SandGround::kPlain, kWhite}, {SandGround::kWhite, kWhite}, {SandGround::kBlack, kColour}};
  for (const auto& [ground, result] : cases) {
    FilterImage image = FilterImage::Random(9, 8, 11);
    SandArt(PlanesOf(image), 2, ground, RGB(200, 30, 90), false);
    pm::srand(0);
    int itself = 0;
    for (int r = 0; r < 8; ++r)
      for (int x = 0; x < 9; ++x) {
        const int a = pm::rand();
        const int b = pm::rand();
        EXPECT_TRUE(a % 2 - 1 == -1 || a % 2 - 1 == 0);
        if (a % 2 == 1 && b % 2 == 1) {
          ++itself;
          EXPECT_EQ(image.Current(x, r), result) << x << ", " << r;
        }
      }
    EXPECT_GT(itself, 5);
  }
}

// The plain sand art only lightens: a pixel keeps its value, takes a
// lighter one's or turns white.
TEST(SprayArt, PlainSandArtOnlyLightens) {
  FilterImage image = FilterImage::Random(17, 13, 5);
  SandArt(PlanesOf(image), 6, SandGround::kPlain, 0, false);
  const auto L = [](const Rgb& c) { return 0.11 * c[2] + 0.59 * c[1] + 0.30 * c[0]; };
  for (int r = 0; r < 13; ++r)
    for (int x = 0; x < 17; ++x)
      EXPECT_GE(L(image.Current(x, r)), L(image.Pixel(image.image.basePixels, x, r))) << x << ", " << r;
}

// Pixels that name their place: red the column, green the stored row.
FilterImage Places(int w, int h) {
  return FilterImage(w, h, [](int x, int r) { return Rgb{x, r, 7}; });
}

// sin(i) for i = 0 .. 10 is 0, .84, .91, .14, -.76, -.96, -.28, .66, .99,
// .41, -.54: with size 2 the offset is +-1 exactly where |sin| >= 0.5.
const int kSizeTwoOffsets[11] = {0, 1, 1, 0, -1, -1, 0, 1, 1, 0, -1};

TEST(SprayArt, CutGlassSizeTwoOffsets) {
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(kSizeTwoOffsets[i], int(2 * std::sin(i))) << i;
    EXPECT_EQ(kSizeTwoOffsets[i] != 0, std::fabs(std::sin(i)) >= 0.5) << i;
  }
  // 11 x 11: every displaced index stays inside, so no mirror is taken.
  struct Case {
    const char* name;
    void (*run)(const ScatterPlanes&, int, bool);
    bool rows, columns;
  };
  const Case cases[] = {{"cross", CutGlassCross, true, true},
                        {"horizontal", CutGlassHorizontal, true, false},
                        {"vertical", CutGlassVertical, false, true}};
  for (const Case& c : cases) {
    FilterImage image = Places(11, 11);
    c.run(PlanesOf(image), 2, false);
    for (int r = 0; r < 11; ++r)
      for (int x = 0; x < 11; ++x) {
        const int sx = x + (c.columns ? kSizeTwoOffsets[x] : 0);
        const int sr = r + (c.rows ? kSizeTwoOffsets[r] : 0);
        EXPECT_EQ(image.Current(x, r), (Rgb{sx, sr, 7})) << c.name << " " << x << ", " << r;
      }
  }
}

// Row 0 takes no vertical offset and column 0 no horizontal one, whatever
// the size.
TEST(SprayArt, CutGlassNeverMovesRowZeroOrColumnZero) {
  for (const int size : {2, 10, 300}) {
    FilterImage cross = Places(30, 20);
    CutGlassCross(PlanesOf(cross), size, false);
    FilterImage horizontal = Places(30, 20);
    CutGlassHorizontal(PlanesOf(horizontal), size, false);
    FilterImage vertical = Places(30, 20);
    CutGlassVertical(PlanesOf(vertical), size, false);
    for (int x = 0; x < 30; ++x) {
      EXPECT_EQ(cross.Current(x, 0)[1], 0) << size << " column " << x;
      EXPECT_EQ(horizontal.Current(x, 0), (Rgb{x, 0, 7})) << size;
    }
    for (int r = 0; r < 20; ++r) {
      EXPECT_EQ(cross.Current(0, r)[0], 0) << size << " row " << r;
      EXPECT_EQ(vertical.Current(0, r), (Rgb{0, r, 7})) << size;
    }
  }
}

// Size 2: the spans alternate 2, 1, 2, 1 from index 0, so a pixel in an odd
// row and an odd column is never moved; every other one takes 0 or 1
// toward the upper right, mirrored at the top and right borders.
TEST(SprayArt, BlockGlassSizeTwo) {
  const int w = 9, h = 7;
  FilterImage image = Places(w, h);
  BlockGlass(PlanesOf(image), 2, false);
  int moved = 0;
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      const Rgb got = image.Current(x, r);
      if (r % 2 == 1 && x % 2 == 1) {
        EXPECT_EQ(got, (Rgb{x, r, 7})) << x << ", " << r;
        continue;
      }
      const int towardX = x + 1 < w ? 1 : -1, towardR = r + 1 < h ? 1 : -1;
      EXPECT_TRUE(got[0] == x || (x % 2 == 0 && got[0] == x + towardX)) << x << ", " << r;
      EXPECT_TRUE(got[1] == r || (r % 2 == 0 && got[1] == r + towardR)) << x << ", " << r;
      moved += got != Rgb{x, r, 7};
    }
  EXPECT_GT(moved, 10);
}

// maxLength 2: runs of 0 or 1 pixel. Each band's first run takes its
// colour from index 0 or 1 and the later ones their own: only the first
// pixel of each row (column) can change.
TEST(SprayArt, MaxLengthTwoChangesOnlyTheFirstPixel) {
  const int w = 6, h = 5;
  FilterImage horizontal = Places(w, h);
  LinesHorizontal(PlanesOf(horizontal), 2, 1, false);
  FilterImage vertical = Places(w, h);
  LinesVertical(PlanesOf(vertical), 2, 1, false);
  int changed = 0;
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      const Rgb h1 = horizontal.Current(x, r), v1 = vertical.Current(x, r);
      if (x == 0) {
        EXPECT_TRUE(h1 == (Rgb{0, r, 7}) || h1 == (Rgb{1, r, 7})) << r;
        changed += h1 != Rgb{0, r, 7};
      } else {
        EXPECT_EQ(h1, (Rgb{x, r, 7}));
      }
      if (r == 0) {
        EXPECT_TRUE(v1 == (Rgb{x, 0, 7}) || v1 == (Rgb{x, 1, 7})) << x;
        changed += v1 != Rgb{x, 0, 7};
      } else {
        EXPECT_EQ(v1, (Rgb{x, r, 7}));
      }
    }
  EXPECT_GT(changed, 0);
}

// A band thicker than the picture is one band: every painted pixel has the
// colour of a pixel of the band's first row (column), so the strips show
// no variation across their thickness.
TEST(SprayArt, OneBandWhenThickerThanThePicture) {
  const int w = 12, h = 5;
  FilterImage horizontal = Places(w, h);
  RecordingFrame frame;
  LinesHorizontal(PlanesOf(horizontal), 4, 50, true);
  EXPECT_EQ(frame.RowSteps(), 1);
  int painted = 0;
  for (int x = 0; x < w; ++x) {
    const Rgb bottom = horizontal.Current(x, 0);
    for (int r = 1; r < h; ++r) {
      const Rgb got = horizontal.Current(x, r);
      EXPECT_TRUE(got == (Rgb{x, r, 7}) || (got == bottom && got[1] == 0)) << x << ", " << r;
      painted += got == bottom;
    }
  }
  EXPECT_GT(painted, 0);
  FilterImage vertical = Places(w, h);
  LinesVertical(PlanesOf(vertical), 4, 50, true);
  EXPECT_EQ(frame.RowSteps(), 2);
  painted = 0;
  for (int r = 0; r < h; ++r) {
    const Rgb left = vertical.Current(0, r);
    for (int x = 1; x < w; ++x) {
      const Rgb got = vertical.Current(x, r);
      EXPECT_TRUE(got == (Rgb{x, r, 7}) || (got == left && got[0] == 0)) << x << ", " << r;
      painted += got == left;
    }
  }
  EXPECT_GT(painted, 0);
}

// The generator's use: two draws per pixel in the sand arts and block
// glass, none in cut glass, and for the lines one per run plus one per
// band; a second run gives the same bytes.
TEST(SprayArt, DrawsPerMethodAndReruns) {
  const int w = 9, h = 7;
  for (const Method& m : Methods(10, 3)) {
    FilterImage image = FilterImage::Random(w, h, 3);
    const std::vector<BYTE> before = PlaneBytes(image.image, image.image.pixels);
    const long draws = DrawsOf([&] { m.run(PlanesOf(image), false); });
    if (m.name.rfind("sand", 0) == 0 || m.name == "block") {
      EXPECT_EQ(draws, 2 * w * h) << m.name;
    } else if (m.name.rfind("cut", 0) == 0) {
      pm::srand(0);
      EXPECT_EQ(DrawsOf([&] { m.run(PlanesOf(image), false); }), 0) << m.name;
    } else {
      EXPECT_GT(draws, 0) << m.name;
    }
    const std::vector<BYTE> first = PlaneBytes(image.image, image.image.pixels);
    std::memcpy(image.image.pixels, before.data(), before.size());  // the sand arts read the picture before them
    m.run(PlanesOf(image), false);
    EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), first) << m.name;
  }
}

// The lines draw len per run and s per band's first run: counted on a
// one-row picture with the draws replayed.
TEST(SprayArt, LinesDrawOnePerRunAndOneMorePerFirstRun) {
  const int w = 40;
  FilterImage image = FilterImage::Random(w, 1, 2);
  const long draws = DrawsOf([&] { LinesHorizontal(PlanesOf(image), 7, 1, false); });
  pm::srand(0);
  long expected = 0;
  int h = 0;
  while (h < w) {
    const int len = pm::rand() % 7;
    ++expected;
    if (h == 0) {
      pm::rand();
      ++expected;
    }
    h += len;
  }
  EXPECT_EQ(draws, expected);
}

// The previews are the routines on the buffer, from its top row.
TEST(SprayArt, PreviewsRunTheRoutinesOnTheBuffer) {
  const int w = 11, h = 9;
  FilterImage image = FilterImage::Random(w, h, 4);
  const std::vector<BYTE> in = image.AsBuffer(image.image.basePixels);
  const COLORREF colour = RGB(1, 2, 3);
  struct Case {
    std::function<void(BYTE*)> preview;
    std::function<void(const ScatterPlanes&)> routine;
  };
  const Case cases[] = {
      {[&](BYTE* o) { PreviewSandPainting(in.data(), o, w, h, 5); },
       [&](const ScatterPlanes& p) { SandArt(p, 5, SandGround::kPlain, 0, false); }},
      {[&](BYTE* o) { PreviewSandWhiteBase(in.data(), o, w, h, 5, colour); },
       [&](const ScatterPlanes& p) { SandArt(p, 5, SandGround::kWhite, colour, false); }},
      {[&](BYTE* o) { PreviewSandBlackBase(in.data(), o, w, h, 5, colour); },
       [&](const ScatterPlanes& p) { SandArt(p, 5, SandGround::kBlack, colour, false); }},
      {[&](BYTE* o) { PreviewCutGlass(in.data(), o, w, h, 3); },
       [&](const ScatterPlanes& p) { CutGlassCross(p, 3, false); }},
      {[&](BYTE* o) { PreviewCutGlassHorizontal(in.data(), o, w, h, 3); },
       [&](const ScatterPlanes& p) { CutGlassHorizontal(p, 3, false); }},
      {[&](BYTE* o) { PreviewCutGlassVertical(in.data(), o, w, h, 3); },
       [&](const ScatterPlanes& p) { CutGlassVertical(p, 3, false); }},
      {[&](BYTE* o) { PreviewBlockGlass(in.data(), o, w, h, 3); },
       [&](const ScatterPlanes& p) { BlockGlass(p, 3, false); }},
      {[&](BYTE* o) { PreviewLineHorizontal(in.data(), o, w, h, 4); },
       [&](const ScatterPlanes& p) { LinesHorizontal(p, 4, 1, false); }},
      {[&](BYTE* o) { PreviewLineVertical(in.data(), o, w, h, 4); },
       [&](const ScatterPlanes& p) { LinesVertical(p, 4, 1, false); }},
      {[&](BYTE* o) { PreviewRandomHorizontal(in.data(), o, w, h, 4, 2); },
       [&](const ScatterPlanes& p) { LinesHorizontal(p, 4, 2, false); }},
      {[&](BYTE* o) { PreviewRandomVertical(in.data(), o, w, h, 4, 2); },
       [&](const ScatterPlanes& p) { LinesVertical(p, 4, 2, false); }},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::vector<BYTE> shown = in;
    cases[i].preview(shown.data());
    std::vector<BYTE> expected = in;
    cases[i].routine(BufferPlanes(in.data(), expected.data(), w, h));
    EXPECT_EQ(shown, expected) << i;
    EXPECT_NE(shown, in) << i;
  }
}

}  // namespace
