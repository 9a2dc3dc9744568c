#include "filters/tone/histogramgraph.h"

#include <gtest/gtest.h>

#include <array>

namespace {
struct Counts {
  std::array<int, 256> red{}, green{}, blue{};
  tone::HistogramGraph Layout(int channel, int width, int height) const {
    return tone::LayoutHistogramGraph(red.data(), green.data(), blue.data(), channel, width, height);
  }
};

TEST(HistogramGraph, ScalesToTheTallestInnerColumn) {
  // Graph 102 pixels high: columns run from y 100 up; the inner maximum is
  // bin 1 with 10 + 10 + 30 = 50.
  Counts c;
  c.red[1] = 10, c.green[1] = 10, c.blue[1] = 30;
  c.red[2] = 25;
  c.blue[0] = 100;    // bins 0 and 255 do not set the scale,
  c.green[255] = 75;  // and are cut at the top when taller
  const struct {
    int channel;
    int bin;
    int top;
  } cases[] = {
      {0, 1, 0},  {0, 2, 50}, {0, 3, 100}, {0, 0, 0},  {0, 255, 0}, {1, 1, 80},
      {1, 2, 50}, {2, 1, 80}, {2, 255, 0}, {3, 1, 40}, {3, 0, 0},   {3, 255, 100},
  };
  for (const auto& k : cases) {
    const tone::HistogramGraph g = c.Layout(k.channel, 300, 102);
    EXPECT_EQ(g.max, 50.0f);
    EXPECT_EQ(g.bottom, 100);
    EXPECT_EQ(g.top[std::size_t(k.bin)], k.top) << "channel " << k.channel << " bin " << k.bin;
  }
}

TEST(HistogramGraph, FirstColumnIsCentred) {
  const struct {
    int width;
    int x0;
  } cases[] = {{300, 22}, {255, 0}, {256, 0}, {158, -48}};
  const Counts c;
  for (const auto& k : cases) EXPECT_EQ(c.Layout(0, k.width, 50).x0, k.x0) << k.width;
}

TEST(HistogramGraph, OnlyBlackAndWhiteKeepsInnerColumnsEmpty) {
  // Every pixel 0 or 255: the inner maximum is 0 and the scale falls back
  // to 1; the empty columns stay at the bottom, the two ends reach the top.
  Counts c;
  c.red[0] = c.green[0] = c.blue[0] = 6;
  c.red[255] = c.green[255] = c.blue[255] = 4;
  for (int channel = 0; channel < 4; ++channel) {
    const tone::HistogramGraph g = c.Layout(channel, 300, 130);
    EXPECT_EQ(g.max, 1.0f);
    EXPECT_EQ(g.top[0], 0);
    EXPECT_EQ(g.top[255], 0);
    for (int k = 1; k < 255; ++k) ASSERT_EQ(g.top[std::size_t(k)], 128) << "channel " << channel << " bin " << k;
  }
}

TEST(HistogramGraph, CountsOfAHugeImageDoNotOverflow) {
  // 30000 x 30000 pixels of one grey: the three counts together exceed an int.
  Counts c;
  c.red[128] = c.green[128] = c.blue[128] = 900000000;
  c.red[129] = c.green[129] = c.blue[129] = 450000000;
  const tone::HistogramGraph g = c.Layout(0, 300, 102);
  EXPECT_EQ(g.max, 2700000000.0f);
  EXPECT_EQ(g.top[128], 0);
  EXPECT_EQ(g.top[129], 50);
}

}  // namespace
