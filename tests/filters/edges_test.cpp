// The edge filters and the soft glow: hand fixtures of each rule, the
// neighbour every pixel is compared with (upper-right on screen, in the
// command and its preview alike), the XOR threshold table, the rows left
// alone, progress, and previews against their commands.
#include "filters/sketch/edges.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/pmimage.h"
#include "filters/sketch/softglow.h"
#include "tests/filters/filter_image.h"
#include "tests/support/recording_frame.h"

namespace {

using Method = std::function<void(CPmImage&)>;
using Preview = std::function<void(const BYTE*, BYTE*, int, int)>;

struct EdgeFilter {
  const char* name;
  Method method;
  Preview preview;
};

// The five filters at their dialogs' start values (given colour: the
// default white).
std::vector<EdgeFilter> Filters() {
  auto none = [](const BYTE*, BYTE*, int, int) {};
  return {
      {"black base", [](CPmImage& i) { i.ApplyEdgesBlackBase(); }, none},
      {"white base", [](CPmImage& i) { i.ApplyEdgesWhiteBase(); }, none},
      {"shaded", [](CPmImage& i) { i.ApplyEdgesShaded(1, -50); },
       [](const BYTE* in, BYTE* out, int w, int h) { PreviewEdgeShade(in, out, w, h, 1, -50); }},
      {"given colour", [](CPmImage& i) { i.ApplyEdgesGivenColor(1, 0xFFFFFF); },
       [](const BYTE* in, BYTE* out, int w, int h) { PreviewEdgeSpecifiedColor(in, out, w, h, 1, 0xFFFFFF); }},
      {"in colour", [](CPmImage& i) { i.ApplyEdgesInColor(10); },
       [](const BYTE* in, BYTE* out, int w, int h) { PreviewEdgeColor(in, out, w, h, 10); }},
  };
}

TEST(Edges, UniformPicture) {
  const Rgb ground{40, 90, 200};
  const Rgb expected[] = {{0, 0, 0}, {255, 255, 255}, ground, ground, {255, 255, 255}};
  const auto filters = Filters();
  for (std::size_t f = 0; f < filters.size(); ++f) {
    FilterImage image(5, 4, [&](int, int) { return ground; });
    RecordingFrame frame;
    image.Command(filters[f].method);
    EXPECT_EQ(frame.RowSteps(), 4 - 1) << filters[f].name;
    for (int r = 0; r < 4; ++r)
      for (int x = 0; x < 5; ++x) {
        const bool kept = r == 3 || x == 4;  // the top row and the rightmost column
        EXPECT_EQ(image.Current(x, r), kept ? ground : expected[f]) << filters[f].name << " " << x << "," << r;
      }
  }
}

TEST(Edges, SinglePixelOnBlackShowsOnItselfAndBelowLeft) {
  FilterImage image(5, 5, [](int x, int r) { return x == 2 && r == 2 ? Rgb{9, 80, 201} : Rgb{0, 0, 0}; });
  image.Command([](CPmImage& i) { i.ApplyEdgesBlackBase(); });
  for (int r = 0; r < 5; ++r)
    for (int x = 0; x < 5; ++x) {
      const bool lit = (x == 2 && r == 2) || (x == 1 && r == 1);
      EXPECT_EQ(image.Current(x, r), lit ? (Rgb{9, 80, 201}) : (Rgb{0, 0, 0})) << x << "," << r;
    }
}

// A one-pixel line rising to the right at 45 degrees on screen (stored row
// r = x): every line pixel's upper-right neighbour is a line pixel, so no
// filter marks the line away from its ends, and the preview agrees.
TEST(Edges, RisingLineLooksTheSameInCommandAndPreview) {
  for (const EdgeFilter& filter : Filters()) {
    FilterImage image(7, 7, [](int x, int r) { return x == r ? Rgb{250, 250, 250} : Rgb{20, 60, 20}; });
    const std::vector<BYTE> region = image.AsBuffer(image.image.pixels);
    image.Command(filter.method);
    for (int x = 1; x < 5; ++x) {
      const Rgb line = image.Current(x, x);
      const std::string name = filter.name;
      const Rgb expected = name == "black base"                          ? Rgb{0, 0, 0}
                           : name == "white base" || name == "in colour" ? Rgb{255, 255, 255}
                                                                         : Rgb{250, 250, 250};
      EXPECT_EQ(line, expected) << name;
    }
    // The preview of the same pixels gives the command's bytes.
    std::vector<BYTE> out = region;
    filter.preview(region.data(), out.data(), 7, 7);
    if (std::string(filter.name).find("base") == std::string::npos) {
      EXPECT_EQ(out, image.AsBuffer(image.image.pixels)) << filter.name;
    }
  }
}

TEST(Edges, PreviewsMatchTheirCommandsOnAnyPicture) {
  for (const EdgeFilter& filter : Filters()) {
    if (std::string(filter.name).find("base") != std::string::npos) continue;
    FilterImage image = FilterImage::Random(13, 9, 11);
    const std::vector<BYTE> region = image.AsBuffer(image.image.pixels);
    image.Command(filter.method);
    std::vector<BYTE> out = region;
    filter.preview(region.data(), out.data(), 13, 9);
    EXPECT_EQ(out, image.AsBuffer(image.image.pixels)) << filter.name;
  }
}

struct XorCase {
  Rgb p, n;
  int threshold;
  Rgb expected;
};

TEST(Edges, InColourComparesTheBitwiseXor) {
  const XorCase cases[] = {
      {{127, 127, 127}, {128, 128, 128}, 255, {127, 127, 127}},  // XOR 255 everywhere
      {{128, 128, 128}, {129, 129, 129}, 2, {255, 255, 255}},    // XOR 1
      {{128, 128, 128}, {129, 129, 129}, 1, {128, 128, 128}},
      {{0, 0, 0}, {255, 255, 255}, 255, {0, 0, 0}},
      {{0, 0, 0}, {255, 255, 254}, 255, {255, 255, 255}},  // one channel below
      {{10, 20, 30}, {10, 20, 30}, 1, {255, 255, 255}},
  };
  for (const XorCase& c : cases) {
    // p at the bottom left, n its upper-right neighbour.
    FilterImage image(2, 2, [&](int x, int r) { return x == 1 && r == 1 ? c.n : c.p; });
    image.Command([&](CPmImage& i) { i.ApplyEdgesInColor(c.threshold); });
    EXPECT_EQ(image.Current(0, 0), c.expected);
  }
}

struct ShadeCase {
  int threshold, offset;
  Rgb expected;
};

TEST(Edges, ShadedTakesTheDarkerPixelShifted) {
  // p grey 100 (L 103), n grey 90 (L 92.7): the step is 10.3.
  const ShadeCase cases[] = {
      {10, 0, {90, 90, 90}},      {10, 255, {255, 255, 255}}, {10, -255, {0, 0, 0}},
      {10, -50, {40, 40, 40}},    {11, -50, {100, 100, 100}}, {1, 7, {97, 97, 97}},
  };
  for (const ShadeCase& c : cases) {
    FilterImage image(2, 2, [](int x, int r) { return x == 1 && r == 1 ? Rgb{90, 90, 90} : Rgb{100, 100, 100}; });
    image.Command([&](CPmImage& i) { i.ApplyEdgesShaded(c.threshold, c.offset); });
    EXPECT_EQ(image.Current(0, 0), c.expected) << c.threshold << " " << c.offset;
  }
  // A step exactly at the threshold counts: grey 0 next to grey 100 at red
  // only is a step of 33.
  FilterImage image(2, 2, [](int x, int r) { return x == 1 && r == 1 ? Rgb{100, 0, 0} : Rgb{0, 0, 0}; });
  image.Command([](CPmImage& i) { i.ApplyEdgesGivenColor(33, 0x0000FF); });
  EXPECT_EQ(image.Current(0, 0), (Rgb{255, 0, 0}));
}

TEST(Edges, NarrowPicturesAndRegionsStayUnchanged) {
  for (const auto& [w, h] : {std::pair{1, 1}, {1, 5}, {6, 1}}) {
    for (const EdgeFilter& filter : Filters()) {
      FilterImage image = FilterImage::Random(w, h, 2);
      const auto before = PlaneBytes(image.image, image.image.pixels);
      const std::vector<BYTE> region = image.AsBuffer(image.image.pixels);
      image.Command(filter.method);
      EXPECT_EQ(PlaneBytes(image.image, image.image.pixels), before);
      std::vector<BYTE> out = region;
      filter.preview(region.data(), out.data(), w, h);
      EXPECT_EQ(out, region);
    }
  }
}

TEST(SoftGlow, UniformPictureTurnsBlackWithItsProgress) {
  for (const auto& [w, h] : {std::pair{23, 17}, {8, 6}}) {
    FilterImage image(w, h, [](int, int) { return Rgb{30, 140, 220}; });
    RecordingFrame frame;
    image.image.ApplySoftGlow(10);
    EXPECT_EQ(image.image.basePixels, nullptr);
    EXPECT_EQ(image.image.overPixels, nullptr);
    EXPECT_EQ(frame.RowSteps(), h + 6 * std::max(0, h - 10) + h);
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) EXPECT_EQ(image.Current(x, r), (Rgb{0, 0, 0}));
    const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
    FilterImage again(w, h, [](int, int) { return Rgb{30, 140, 220}; });
    const std::vector<BYTE> region = again.AsBuffer(again.image.pixels);
    std::vector<BYTE> out = region;
    PreviewFaintGlow(region.data(), out.data(), w, h, 10);
    EXPECT_EQ(out, in);
  }
}

// The preview's frame of 5 pixels keeps the region's pixels through the
// smoothing, so its difference is black; a region of 10 or fewer pixels
// across is black all over.
TEST(SoftGlow, PreviewFrameIsBlack) {
  for (const auto& [w, h] : {std::pair{20, 16}, {10, 30}}) {
    FilterImage image = FilterImage::Random(w, h, 8);
    const std::vector<BYTE> region = image.AsBuffer(image.image.pixels);
    std::vector<BYTE> out = region;
    PreviewFaintGlow(region.data(), out.data(), w, h, 7);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (w <= 10 || h <= 10 || y < 5 || x < 5 || y >= h - 5 || x >= w - 5) {
          for (int c = 0; c < 3; ++c) EXPECT_EQ(out[std::size_t(y * w + x) * 3 + c], 0) << x << "," << y;
        }
  }
}

TEST(SoftGlow, SmallPicturesReadOnlyThePlaneAndRepeat) {
  for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {5, 5}, {7, 1}}) {
    FilterImage first = FilterImage::Random(w, h, 3), second = FilterImage::Random(w, h, 3);
    first.image.ApplySoftGlow(300);
    second.image.ApplySoftGlow(300);
    EXPECT_EQ(PlaneBytes(first.image, first.image.pixels), PlaneBytes(second.image, second.image.pixels));
    for (BYTE b : PaddingBytes(first.image, first.image.pixels)) EXPECT_EQ(b, FilterImage::kPadding);
  }
}

}  // namespace
