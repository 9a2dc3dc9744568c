// Oil paint and painting: the worked cases by hand (classes of width 50,
// the first window pixel of a one-class window, the rank's minimum, median
// and maximum), the straightforward forms below as the reference of the
// fast routines on pictures from 1 x 1 up, stale ranks, progress, reruns,
// and the washi roughness range.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/pmimage.h"
#include "filters/paint/oilpaint.h"
#include "filters/paint/painting.h"
#include "tests/engine/thread_equality.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

// ---- the straightforward forms ---------------------------------------------------

// Oil paint as written: five passes over the picture; per pixel the window
// gathered in its order, each axis reflected through the centre (and held
// at the edge when the picture is smaller than the window), each sample's
// count of later samples of its class, the first largest count.
void OilReference(PixelRows<const BYTE> in, PixelRows<BYTE> out, int r, int step) {
  const int side = 2 * r + 1, n = side * side;
  std::vector<int> cls(std::size_t(n), 0), count(std::size_t(n), 0);
  std::vector<const BYTE*> sample(std::size_t(n), nullptr);
  const auto reflect = [](int i, int d, int size) {
    int j = i + d;
    if (j < 0 || j >= size) j = i - d;
    return std::clamp(j, 0, size - 1);
  };
  const auto pixel = [&](int x, int y) {
    int k = 0;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx, ++k) {
        const BYTE* p = in.Pixel(reflect(x, dx, in.width), reflect(y, dy, in.height));
        const int level = int(0.59 * p[1] + 0.30 * p[2] + 0.11 * p[0]);
        cls[std::size_t(k)] = level / step;
        sample[std::size_t(k)] = p;
      }
    for (int i = 0; i < n; ++i) {
      count[std::size_t(i)] = 0;
      for (int j = i + 1; j < n; ++j) count[std::size_t(i)] += cls[std::size_t(j)] == cls[std::size_t(i)];
    }
    int m = 0;
    for (int i = 1; i < n; ++i)
      if (count[std::size_t(i)] > count[std::size_t(m)]) m = i;
    const BYTE* s = count[std::size_t(m)] == 0 ? in.Pixel(x, y) : sample[std::size_t(m)];
    std::copy(s, s + 3, out.Pixel(x, y));
  };
  const int w = in.width, h = in.height;
  const auto pass = [&](int y0, int y1, int x0, int x1) {
    for (int y = std::max(y0, 0); y <= std::min(y1, h - 1); ++y)
      for (int x = std::max(x0, 0); x <= std::min(x1, w - 1); ++x) pixel(x, y);
  };
  pass(r, h - r - 2, r, w - r - 2);
  pass(0, r - 1, r, w - r - 2);
  pass(h - r - 1, h - 1, r, w - r - 2);
  pass(0, h - 1, 0, r - 1);
  pass(0, h - 1, w - r - 1, w - 1);
}

// Painting as written: per pixel and channel the window's values under the
// border rule (a cell with no candidate inside takes the point reflection
// held inside the picture), sorted with the image's own sort, element rank.
void PaintingReference(PixelRows<const BYTE> in, PixelRows<BYTE> out, int r, int rank) {
  const int n = (2 * r + 1) * (2 * r + 1);
  rank = std::min(rank, n - 1);
  std::vector<BYTE> values(std::size_t(n), 0);
  const auto inside = [&](int x, int y) { return x >= 0 && x < in.width && y >= 0 && y < in.height; };
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int k = 0;
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r; dx <= r; ++dx) {
            int cx = std::clamp(x - dx, 0, in.width - 1), cy = std::clamp(y - dy, 0, in.height - 1);
            if (inside(x + dx, y + dy)) {
              cx = x + dx;
              cy = y + dy;
            } else if (inside(x - dx, y - dy)) {
              cx = x - dx;
              cy = y - dy;
            } else if (inside(x - dx, y + dy)) {
              cx = x - dx;
              cy = y + dy;
            } else if (inside(x + dx, y - dy)) {
              cx = x + dx;
              cy = y - dy;
            }
            values[std::size_t(k++)] = in.Pixel(cx, cy)[c];
          }
        CPmImage::SortBytes(values.data(), 0, n - 1);
        out.Pixel(x, y)[c] = values[std::size_t(rank)];
      }
}

ConstPlaneView Base(const FilterImage& p) { return {p.image.basePixels, p.image.width, p.image.height}; }

std::vector<BYTE> Reference(const FilterImage& p, void (*form)(PixelRows<const BYTE>, PixelRows<BYTE>, int, int), int a,
                            int b) {
  std::vector<BYTE> out(p.image.pixels, p.image.pixels + p.image.PlaneSize());
  form(Base(p), PlaneView(out.data(), p.image.width, p.image.height), a, b);
  return out;
}

using Form = void (*)(PixelRows<const BYTE>, PixelRows<BYTE>, int, int);

// The command on the picture and the preview on its region against the
// straightforward form, with the same two arguments.
void ExpectSameAsReference(FilterImage picture, Form form, int a, int b, void (CPmImage::*method)(int, int),
                           void (*preview)(const BYTE*, BYTE*, int, int, int, int)) {
  const int w = picture.image.width, h = picture.image.height;
  const std::vector<BYTE> expected = Reference(picture, form, a, b);
  (picture.image.*method)(a, b);
  ASSERT_EQ(PlaneBytes(picture.image, picture.image.pixels), expected);

  const std::vector<BYTE> region = picture.AsBuffer(picture.image.basePixels);
  std::vector<BYTE> fast = region, straight = region;
  preview(region.data(), fast.data(), w, h, a, b);
  form(ConstBufferView(region.data(), w, h), BufferView(straight.data(), w, h), a, b);
  ASSERT_EQ(fast, straight);
}

struct Size {
  int width, height;
};
// From smaller than every window up: 1 x 1, 2 x 3 and 3 x 3 first.
const Size kSizes[] = {{1, 1}, {2, 3}, {3, 3}, {3, 1}, {1, 5}, {4, 4}, {5, 7},
                       {6, 6}, {7, 7}, {8, 3}, {12, 9}, {13, 14}, {21, 15}};

// ---- oil paint ---------------------------------------------------------------------

Rgb Grey(int v) { return {v, v, v}; }

// Classes of width 50: 0..49, 50..99, ..., 200..249, 250..255. A 3 x 3
// picture of greys (stored rows from the bottom), radius 1: the centre's
// window is the picture in the order of its stored rows, and the centre
// takes the first grey of the most frequent class.
TEST(OilPaint, ClassesOfWidthFiftyDecideTheCentre) {
  struct Case {
    const char* what;
    int greys[9];  // window order: stored row 0 left to right, then rows 1, 2
    int step;
    int centre;  // the grey the centre takes
  };
  const Case cases[] = {
      {"49 | 50: five in 50..99 beat four in 0..49", {49, 50, 51, 52, 48, 47, 53, 46, 54}, 50, 50},
      {"249 | 250: 250..255 is one class", {249, 250, 248, 255, 251, 246, 254, 247, 252}, 50, 250},
      {"99 | 100", {100, 99, 101, 98, 102, 97, 104, 96, 120}, 50, 100},
      {"a tie goes to the class met first", {0, 100, 10, 110, 20, 120, 30, 130, 200}, 50, 0},
      {"one class: the first sample", {60, 61, 62, 63, 64, 65, 66, 67, 68}, 50, 60},
      {"all classes different keep the centre", {10, 20, 30, 40, 50, 60, 70, 80, 90}, 1, 50},
      {"step 1: two of one level", {10, 20, 30, 40, 50, 60, 70, 80, 30}, 1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilterImage picture(3, 3, [&](int x, int r) { return Grey(c.greys[3 * r + x]); });
    picture.image.ApplyOilPainting(1, c.step);
    EXPECT_EQ(picture.Current(1, 1), Grey(c.centre));
  }
}

// Where the whole window is one class the command takes the window's
// lower-left pixel on screen (the first stored row) and the preview its
// upper-left one (the first buffer row). On a 3 x 3 picture every window
// is the picture reflected through its pixel, so each pixel's first sample
// is its lower-left neighbour, reflected at the edges.
TEST(OilPaint, OneClassTakesTheLowerLeftInTheCommandAndTheUpperLeftInThePreview) {
  const auto grey = [](int x, int r) { return 60 + 3 * r + x; };  // 60..68: one class at step 50
  FilterImage picture(3, 3, [&](int x, int r) { return Grey(grey(x, r)); });
  const std::vector<BYTE> region = picture.AsBuffer(picture.image.basePixels);
  picture.image.ApplyOilPainting(1, 50);
  const auto below = [](int i) { return i == 0 ? 1 : i - 1; };
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(picture.Current(x, r), Grey(grey(below(x), below(r)))) << x << "," << r;
  EXPECT_EQ(picture.Current(1, 1), Grey(60));  // the lower-left pixel

  std::vector<BYTE> out = region;
  PreviewOilPainting(region.data(), out.data(), 3, 3, 1, 50);
  // Buffer row 0 is the top (stored row 2): the centre takes the top-left grey 66.
  EXPECT_EQ(out[3 * (1 * 3 + 1)], 66);
  for (int row = 0; row < 3; ++row)
    for (int x = 0; x < 3; ++x) {
      const int from = grey(below(x), 2 - below(row));
      for (int c = 0; c < 3; ++c) EXPECT_EQ(out[std::size_t(3 * (row * 3 + x) + c)], from) << x << "," << row;
    }
}

TEST(OilPaint, AUniformPictureStaysAtEveryRadiusAndStep) {
  for (int radius = 1; radius <= 5; ++radius)
    for (int step : {1, 10, 50}) {
      FilterImage picture(9, 13, [](int, int) { return Rgb{200, 30, 90}; });
      picture.image.ApplyOilPainting(radius, step);
      for (int r = 0; r < 13; ++r)
        for (int x = 0; x < 9; ++x) ASSERT_EQ(picture.Current(x, r), (Rgb{200, 30, 90}));
    }
}

// The fast routine gives the bytes of the form as written, command and
// preview, on pictures smaller than the window too (nothing read or
// written outside the planes: the padding stays).
TEST(OilPaint, SameBytesAsTheStraightforwardForm) {
  unsigned seed = 1;
  for (const Size s : kSizes)
    for (int radius = 1; radius <= 5; ++radius)
      for (int step : {1, 10, 50}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " r " << radius << " step " << step);
        ExpectSameAsReference(FilterImage::Random(s.width, s.height, seed++), OilReference, radius, step,
                              &CPmImage::ApplyOilPainting, PreviewOilPainting);
      }
}

// Five passes, one step per row of each: 3 x height on pictures at least
// 2r + 2 each way (the bar's range is 2 x height; it stops at its end).
TEST(OilPaint, ThreeRowStepsPerRow) {
  for (int radius = 1; radius <= 5; ++radius) {
    RecordingFrame frame;
    FilterImage picture = FilterImage::Random(20, 15, 4);
    picture.image.ApplyOilPainting(radius, 10);
    EXPECT_EQ(frame.RowSteps(), 45) << radius;
  }
}

TEST(OilPaint, RunsTwiceAlike) {
  FilterImage picture = FilterImage::Random(40, 30, 9);
  picture.image.ApplyOilPainting(3, 7);
  const std::vector<BYTE> first = PlaneBytes(picture.image, picture.image.pixels);
  picture.image.ApplyOilPainting(3, 7);
  EXPECT_EQ(PlaneBytes(picture.image, picture.image.pixels), first);
}

// ---- painting ------------------------------------------------------------------------

// A 7 x 7 picture holding 0, 5, ..., 240 once per channel in three orders:
// at radius 3 the centre's window is the picture, so rank 0 is 0 in every
// channel, rank 24 is 120 and rank 48 is 240.
TEST(Painting, RankZeroMiddleAndLastAreMinimumMedianMaximum) {
  const auto value = [](int x, int r, int c) {
    const int k = 7 * r + x;
    const int order[3] = {k, 48 - k, (k * 5) % 49};  // 5 is prime to 49: every index once
    return 5 * order[c];
  };
  struct Case {
    int rank, expected;
  };
  for (const Case c : {Case{0, 0}, Case{24, 120}, Case{48, 240}}) {
    FilterImage picture(7, 7, [&](int x, int r) { return Rgb{value(x, r, 0), value(x, r, 1), value(x, r, 2)}; });
    picture.image.ApplyPainting(3, c.rank);
    EXPECT_EQ(picture.Current(3, 3), (Rgb{c.expected, c.expected, c.expected})) << c.rank;
  }
}

// Channels are ranked apart: the median of each channel of three
// different pixels.
TEST(Painting, ChannelsAreRankedApart) {
  FilterImage picture(3, 3, [](int x, int r) {
    const int k = 3 * r + x;
    return Rgb{10 * k, 90 - 10 * k, k == 4 ? 255 : 0};
  });
  picture.image.ApplyPainting(1, 4);
  EXPECT_EQ(picture.Current(1, 1), (Rgb{40, 50, 0}));
}

// A rank not below the window's size, as a keyboard change of the radius
// used to leave it, picks the window's largest value: the command changes
// the picture and nothing reads past the window.
TEST(Painting, ARankBeyondTheWindowTakesItsLargestValue) {
  FilterImage picture(3, 3, [](int x, int r) { return Grey(10 * (3 * r + x)); });
  picture.image.ApplyPainting(1, 48);
  EXPECT_EQ(picture.Current(1, 1), Grey(80));
  EXPECT_EQ(WindowRank(1, 48), 8);
  EXPECT_EQ(WindowRank(3, 48), 48);
  EXPECT_EQ(WindowRank(2, 24), 24);
  const std::vector<BYTE> region = picture.AsBuffer(picture.image.basePixels);
  std::vector<BYTE> out = region;
  PreviewPainting(region.data(), out.data(), 3, 3, 1, 200);
  EXPECT_EQ(out[3 * 4], 80);
}

TEST(Painting, AUniformPictureStays) {
  for (int radius = 1; radius <= 7; ++radius)
    for (int rank : {0, 4, 100}) {
      FilterImage picture(11, 9, [](int, int) { return Rgb{1, 2, 3}; });
      picture.image.ApplyPainting(radius, rank);
      for (int r = 0; r < 9; ++r)
        for (int x = 0; x < 11; ++x) ASSERT_EQ(picture.Current(x, r), (Rgb{1, 2, 3}));
    }
}

TEST(Painting, SameBytesAsTheStraightforwardForm) {
  unsigned seed = 100;
  for (const Size s : kSizes)
    for (int radius = 1; radius <= 7; ++radius) {
      const int n = (2 * radius + 1) * (2 * radius + 1);
      for (int rank : {0, n / 3, n / 2, n - 1, n + 7}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " r " << radius << " rank " << rank);
        ExpectSameAsReference(FilterImage::Random(s.width, s.height, seed++), PaintingReference, radius, rank,
                              &CPmImage::ApplyPainting, PreviewPainting);
      }
    }
}

// Photo-like content (smooth ramps with a few edges), where the running
// counts move a little from pixel to pixel, and a picture of few values.
TEST(Painting, SameBytesOnSmoothAndFlatPictures) {
  FilterImage ramps(45, 31, [](int x, int r) { return Rgb{(3 * x + r) & 255, x < 30 ? 20 : 220, (x * r) & 255}; });
  FilterImage few(36, 25, [](int x, int r) { return Rgb{(x / 7) * 50, (r / 5) * 30, ((x + r) % 3) * 100}; });
  for (FilterImage* picture : {&ramps, &few})
    for (int radius : {1, 3, 7})
      for (int rank : {0, radius * 3, 2 * radius * (radius + 1), 400}) {
        const std::vector<BYTE> expected = Reference(*picture, PaintingReference, radius, rank);
        picture->image.ApplyPainting(radius, rank);
        ASSERT_EQ(PlaneBytes(picture->image, picture->image.pixels), expected) << radius << " " << rank;
      }
}

TEST(Painting, OneRowStepPerRowAndRunsTwiceAlike) {
  RecordingFrame frame;
  FilterImage picture = FilterImage::Random(23, 17, 5);
  picture.image.ApplyPainting(3, 24);
  EXPECT_EQ(frame.RowSteps(), 17);
  const std::vector<BYTE> first = PlaneBytes(picture.image, picture.image.pixels);
  picture.image.ApplyPainting(3, 24);
  EXPECT_EQ(PlaneBytes(picture.image, picture.image.pixels), first);
}

// Rows computed on several threads: the bytes and row steps of one.
TEST(PaintThreads, EveryThreadCountGivesTheOneThreadBytesAndSteps) {
  threads::ExpectSameWithEveryThreadCount("oil paint", [](CPmImage& i) { i.ApplyOilPainting(2, 10); });
  threads::ExpectSameWithEveryThreadCount("painting", [](CPmImage& i) { i.ApplyPainting(3, 24); });
  // Windows wider or longer than most of the pictures: ranked by sorting.
  threads::ExpectSameWithEveryThreadCount("painting, large window", [](CPmImage& i) { i.ApplyPainting(20, 900); });
  threads::ExpectSameWithEveryThreadCount("washi", [](CPmImage& i) {
    i.Backup();
    i.ApplySprayUniform(3);
    i.Backup();
    i.ApplyPainting(2, 12);
  });
}

// ---- washi ------------------------------------------------------------------------

TEST(Washi, RoughnessRangeFollowsTheLongerSideAndNeverReachesZero) {
  struct Case {
    int width, height, maximum, start;
  };
  const Case cases[] = {
      {1000, 600, 100, 10}, {600, 1000, 100, 10}, {4000, 3000, 400, 40}, {250, 30, 25, 2},
      {20, 20, 2, 2},       {19, 5, 2, 2},        {1, 1, 2, 2},          {5000, 10, 500, 50},
  };
  for (const Case& c : cases) {
    const RoughnessRange range = WashiRoughness(c.width, c.height);
    EXPECT_EQ(range.minimum, 2) << c.width << "x" << c.height;
    EXPECT_EQ(range.maximum, c.maximum) << c.width << "x" << c.height;
    EXPECT_EQ(range.start, c.start) << c.width << "x" << c.height;
  }
}

// The preview scatters and then ranks: on a uniform region nothing
// changes; on the smallest regions, with a roughness larger than the
// region, nothing outside is read and every pixel is one of the region's.
TEST(Washi, PreviewOnUniformAndTinyRegions) {
  std::vector<BYTE> flat(3 * 8 * 6, 77), out(flat.size(), 0);
  PreviewWashi(flat.data(), out.data(), 8, 6, 3, 24, 4);
  EXPECT_EQ(out, flat);
  for (const Size s : {Size{1, 1}, Size{2, 3}, Size{3, 3}}) {
    FilterImage picture = FilterImage::Random(s.width, s.height, 11);
    const std::vector<BYTE> region = picture.AsBuffer(picture.image.basePixels);
    std::vector<BYTE> result = region;
    PreviewWashi(region.data(), result.data(), s.width, s.height, 3, 24, 10);
    for (std::size_t i = 0; i < result.size(); ++i) {
      bool found = false;
      for (std::size_t j = i % 3; j < region.size() && !found; j += 3) found = region[j] == result[i];
      EXPECT_TRUE(found) << i;
    }
    std::vector<BYTE> again = region;
    PreviewWashi(region.data(), again.data(), s.width, s.height, 3, 24, 10);
    EXPECT_EQ(again, result);
  }
}

}  // namespace
