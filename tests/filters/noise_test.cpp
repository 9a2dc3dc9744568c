// The noise menu's routines on small pictures worked by hand, the median
// against a plain sort of the nine values, and the add-noise preview's
// limits on the values it reads from its controls.
#include "filters/blur/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/core/crtrand.h"
#include "tests/filters/filter_image.h"
#include "tests/filters/random_draws.h"
#include "tests/support/recording_frame.h"

namespace {

NoisePlanes Planes(FilterImage& image) {
  return {image.image.basePixels, image.image.pixels, image.image.width, image.image.height,
          std::size_t(image.image.Stride())};
}

const Rgb kBlack{0, 0, 0};
const Rgb kYellow{255, 255, 0};
const NoiseDot kYellowDot1{255, 255, 0, 1, 1};

TEST(AddNoise, GridDots) {
  struct Case {
    int size, step, width, height;
    int yellow;  // pixels painted
  };
  for (const Case c : {Case{10, 10, 23, 12, 23 * 12}, {1, 10, 23, 12, 3 * 2}, {3, 10, 12, 12, 3 * 3 + 2 * 3 * 2 + 2 * 2}}) {
    FilterImage image(c.width, c.height, [](int, int) { return kBlack; });
    RecordingFrame frame;
    AddNoiseGrid(Planes(image), {255, 255, 0, c.size, c.size}, c.step, c.step, true);
    int yellow = 0;
    for (int r = 0; r < c.height; ++r)
      for (int x = 0; x < c.width; ++x) {
        const bool expected = x % c.step < c.size && r % c.step < c.size;
        EXPECT_EQ(image.Current(x, r) == kYellow, expected) << x << ", " << r;
        yellow += image.Current(x, r) == kYellow;
      }
    EXPECT_EQ(yellow, c.yellow);
    // Copy pass one per row, then the bar advances by the step per row of dots.
    EXPECT_EQ(frame.RowSteps(), c.height + (c.height + c.step - 1) / c.step);
    EXPECT_EQ(frame.pos, c.height + (c.height + c.step - 1) / c.step * c.step);
  }
}

TEST(AddNoise, RandomDotsStayInsideAndRepeat) {
  FilterImage image(40, 30, [](int, int) { return kBlack; });
  EXPECT_EQ(DrawsOf([&] { AddNoiseRandom(Planes(image), {255, 255, 0, 3, 3}, 10, false); }), 37 * 27);
  pm::srand(0);
  std::vector<Rgb> expected(40 * 30, kBlack);
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 37; ++x)
      if (pm::rand() % 10 == 0)
        for (int r = y; r < y + 3; ++r)
          for (int c = x; c < x + 3; ++c) expected[std::size_t(r * 40 + c)] = kYellow;
  for (int r = 0; r < 30; ++r)
    for (int x = 0; x < 40; ++x) EXPECT_EQ(image.Current(x, r), expected[std::size_t(r * 40 + x)]);
  // Size 1: the top row and the right column never get a dot.
  FilterImage ones(20, 20, [](int, int) { return kBlack; });
  AddNoiseRandom(Planes(ones), kYellowDot1, 10, false);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(ones.Current(i, 19), kBlack);
    EXPECT_EQ(ones.Current(19, i), kBlack);
  }
  // No room for a dot: no draw at all.
  FilterImage narrow(3, 20, [](int, int) { return kBlack; });
  EXPECT_EQ(DrawsOf([&] { AddNoiseRandom(Planes(narrow), {255, 255, 0, 3, 3}, 10, false); }), 0);
}

// The image methods run alone (no backup first): the copy pass copies
// whole rows, so the current plane's padding is the base plane's after it,
// whatever an earlier method left there.
TEST(AddNoise, CopyPassCopiesWholeRows) {
  const std::function<void(CPmImage&)> methods[] = {
      [](CPmImage& i) { i.ApplyAddNoiseGrid(255, 255, 0, 10, 10, 2, 2); },
      [](CPmImage& i) { i.ApplyAddNoiseRandom(255, 255, 0, 1, 1, 10); },
  };
  for (const auto& method : methods)
    for (const int width : {5, 6, 7}) {
      FilterImage image = FilterImage::Random(width, 4, 9);
      for (int r = 0; r < 4; ++r)
        std::memset(image.image.pixels + std::size_t(r) * image.image.Stride() + 3 * width, 0xC3,
                    std::size_t(image.image.Stride() - 3 * width));
      method(image.image);
      EXPECT_EQ(PaddingBytes(image.image, image.image.pixels), PaddingBytes(image.image, image.image.basePixels))
          << width;
    }
}

// Eight passes of neighbour exchanges over the nine values, the fifth value.
BYTE BubbleMedian(BYTE v[9]) {
  for (int pass = 0; pass < 8; ++pass)
    for (int i = 0; i < 8; ++i)
      if (v[i] > v[i + 1]) std::swap(v[i], v[i + 1]);
  return v[4];
}

TEST(RemoveNoise, MedianOfEachChannel) {
  for (const auto& [w, h] : {std::pair{3, 3}, {7, 4}, {40, 9}, {33, 5}}) {
    FilterImage image = FilterImage::Random(w, h, unsigned(w + h));
    std::vector<BYTE> expected = PlaneBytes(image.image, image.image.pixels);
    const int s = image.image.Stride();
    for (int y = 1; y < h - 1; ++y)
      for (int x = 1; x < w - 1; ++x)
        for (int c = 0; c < 3; ++c) {
          BYTE v[9];
          for (int i = 0; i < 9; ++i) v[i] = image.image.basePixels[(y - 1 + i / 3) * s + 3 * (x - 1 + i % 3) + c];
          expected[std::size_t(y * s + 3 * x + c)] = BubbleMedian(v);
        }
    RecordingFrame frame;
    RemoveNoise(Planes(image), true);
    EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), expected) << w << " x " << h;
    EXPECT_EQ(frame.RowSteps(), h - 2);
  }
}

TEST(RemoveNoise, SpecksLinesAndSmallBlocksGoEdgesStay) {
  auto run = [](FilterImage image) {
    RemoveNoise(Planes(image), false);
    std::vector<Rgb> out;
    for (int r = 1; r < image.image.height - 1; ++r)
      for (int x = 1; x < image.image.width - 1; ++x) out.push_back(image.Current(x, r));
    return out;
  };
  const Rgb white{255, 255, 255};
  const std::vector<Rgb> allBlack(5 * 5, kBlack);
  EXPECT_EQ(run(FilterImage(7, 7, [&](int x, int r) { return x == 3 && r == 3 ? white : kBlack; })), allBlack);
  EXPECT_EQ(run(FilterImage(7, 7, [&](int x, int) { return x == 3 ? white : kBlack; })), allBlack);
  EXPECT_EQ(run(FilterImage(7, 7, [&](int x, int r) { return x / 2 == 1 && r / 2 == 1 ? white : kBlack; })), allBlack);
  const auto edge = [&](int x, int) { return x < 3 ? white : kBlack; };
  std::vector<Rgb> kept;
  for (int r = 1; r < 6; ++r)
    for (int x = 1; x < 6; ++x) kept.push_back(edge(x, r));
  EXPECT_EQ(run(FilterImage(7, 7, edge)), kept);
  // Two or fewer rows or columns: unchanged.
  for (const auto& [w, h] : {std::pair{2, 9}, {9, 1}}) {
    FilterImage image = FilterImage::Random(w, h, 1);
    const auto before = PlaneBytes(image.image, image.image.pixels);
    RemoveNoise(Planes(image), false);
    EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), before);
  }
}

TEST(FullNoise, AmplitudeOneRaisesEveryChannelByOne) {
  for (const bool grey : {false, true}) {
    FilterImage image({{0, 254, 255}, {10, 20, 30}});
    grey ? NoiseFullGray(Planes(image), 1, false) : NoiseFullColor(Planes(image), 1, false);
    EXPECT_EQ(image.Current(0, 0), (Rgb{1, 255, 255}));
    EXPECT_EQ(image.Current(1, 0), (Rgb{11, 21, 31}));
  }
}

TEST(FullNoise, RunningSignAndDraws) {
  FilterImage image = FilterImage::Random(6, 4, 2);
  // Colour: three draws per pixel, the sign kept from channel to channel.
  EXPECT_EQ(DrawsOf([&] { NoiseFullColor(Planes(image), 7, false); }), 3 * 24);
  pm::srand(0);
  int s = 7;
  for (int r = 0; r < 4; ++r)
    for (int x = 0; x < 6; ++x) {
      const Rgb base = image.Pixel(image.image.basePixels, x, r);
      Rgb expected;
      for (int c = 2; c >= 0; --c) {  // blue, green, red
        if (pm::rand() % 7 % 2) s = -s;
        expected[std::size_t(c)] = std::clamp(base[std::size_t(c)] + s, 0, 255);
      }
      EXPECT_EQ(image.Current(x, r), expected);
    }
  // Grey: one draw, the pixel moved as a whole.
  EXPECT_EQ(DrawsOf([&] { NoiseFullGray(Planes(image), 7, false); }), 24);
  for (int r = 0; r < 4; ++r)
    for (int x = 0; x < 6; ++x) {
      const Rgb base = image.Pixel(image.image.basePixels, x, r), now = image.Current(x, r);
      for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(now[std::size_t(c)] == std::clamp(base[std::size_t(c)] + 7, 0, 255) ||
                    now[std::size_t(c)] == std::clamp(base[std::size_t(c)] - 7, 0, 255));
    }
  // Amplitude 255: every channel ends at 0 or 255.
  NoiseFullColor(Planes(image), 255, false);
  for (int r = 0; r < 4; ++r)
    for (int x = 0; x < 6; ++x)
      for (const int v : image.Current(x, r)) EXPECT_TRUE(v == 0 || v == 255);
}

TEST(FullNoise, PreviewsRunTheCommandsRule) {
  FilterImage image = FilterImage::Random(5, 4, 8);
  const std::vector<BYTE> in = image.AsBuffer(image.image.basePixels);
  std::vector<BYTE> out(in.size()), expected(in.size());
  PreviewNoiseColor(in.data(), out.data(), 5, 4, 9);
  NoiseFullColor({in.data(), expected.data(), 5, 4, 15}, 9, false);
  EXPECT_EQ(out, expected);
  PreviewNoiseGray(in.data(), out.data(), 5, 4, 9);
  NoiseFullGray({in.data(), expected.data(), 5, 4, 15}, 9, false);
  EXPECT_EQ(out, expected);
}

// The preview reads its size and step from the up-down controls: a value
// out of range is limited to the dialog's range and an error shows the
// raw region, so no remainder by 0 and no endless or huge loop.
TEST(AddNoisePreview, LimitsTheControlsValues) {
  struct Case {
    std::optional<int> size, step;
    std::optional<std::pair<int, int>> used;
  };
  const Case cases[] = {
      {1, 100, std::pair{1, 100}}, {0, 0, std::pair{1, 10}},      {-5, -100, std::pair{1, 10}},
      {11, 10001, std::pair{10, 10000}}, {std::nullopt, 100, std::nullopt}, {3, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto v = AddNoisePreviewValues(c.size, c.step);
    ASSERT_EQ(v.has_value(), c.used.has_value());
    if (v) {
      EXPECT_EQ(std::pair(v->size, v->step), *c.used);
    }
  }
}

TEST(AddNoisePreview, DotsInsideTheControl) {
  // Grid step 10, size 2 over a 25 x 15 region in a 22 x 12 control.
  std::vector<std::pair<int, int>> plotted;
  AddNoisePreviewDots(25, 15, 22, 12, true, {2, 10}, [&](int x, int y) { plotted.push_back({x, y}); });
  std::vector<std::pair<int, int>> expected;
  for (int gy : {0, 10})
    for (int gx : {0, 10, 20})
      for (int y = gy; y < gy + 2 && y < 12; ++y)
        for (int x = gx; x < gx + 2 && x < 22; ++x) expected.push_back({x, y});
  EXPECT_EQ(plotted, expected);
  // Random: one draw per region pixel.
  EXPECT_EQ(DrawsOf([] { AddNoisePreviewDots(30, 20, 30, 20, false, {1, 10}, [](int, int) {}); }), 600);
}

}  // namespace
