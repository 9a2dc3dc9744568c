#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <ostream>
#include <vector>

#include "engine/pmimage.h"
#include "tests/support/bitmap_dc.h"

namespace {
constexpr COLORREF kGrey = RGB(1, 2, 3);  // what the target shows where nothing is drawn
constexpr int kScreen = 8;                // the target is kScreen x kScreen

// The colour of column x, stored row r of a test plane: blue the column,
// green ten times the row, red tells the planes apart.
COLORREF Px(int x, int r, BYTE tag = 100) { return RGB(tag, BYTE(10 * r), BYTE(x)); }

BYTE* MakePlane(int w, int h, BYTE tag) {
  const int stride = Stride24(w);
  auto* plane = new BYTE[std::size_t(stride) * h]();
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      BYTE* p = plane + r * stride + x * 3;
      p[0] = BYTE(x);
      p[1] = BYTE(10 * r);
      p[2] = tag;
    }
  return plane;
}

void SetSize(CPmImage& image, int w, int h) {
  image.width = w;
  image.height = h;
  image.bytesPerPixel = 3;
}

void FillPlane(BYTE* plane, const CPmImage& image, BYTE value) { std::memset(plane, value, image.PlaneSize()); }

// The target's pixels when expected(x, y) gives the drawn ones (kGrey
// where it returns CLR_INVALID).
std::vector<COLORREF> Screen(const std::function<COLORREF(int, int)>& expected) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < kScreen; ++y)
    for (int x = 0; x < kScreen; ++x) {
      const COLORREF c = expected(x, y);
      pixels.push_back(c == CLR_INVALID ? kGrey : c);
    }
  return pixels;
}

// A drawn block: screen column x and row y inside rect show the plane's
// column cols[x - left] and stored row rows[y - top].
std::vector<COLORREF> Block(const CRect& rect, const std::vector<int>& cols, const std::vector<int>& rows,
                            BYTE tag = 100) {
  return Screen([&](int x, int y) {
    if (!rect.PtInRect({x, y})) return CLR_INVALID;
    return Px(cols[x - rect.left], rows[y - rect.top], tag);
  });
}

// The target's pixels after draw on a w x h image of test pixels.
std::vector<COLORREF> DrawnFrom(int w, int h, const std::function<void(CPmImage&, CDC*)>& draw) {
  CPmImage image;
  SetSize(image, w, h);
  image.pixels = MakePlane(w, h, 100);
  CBitmapDC dc(kScreen, kScreen, kGrey);
  draw(image, &dc);
  return dc.Pixels();
}

const std::vector<COLORREF> kNothing = Screen([](int, int) { return CLR_INVALID; });

// Parameterised cases print as their names.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct ScaledCase {
  const char* name;
  int width, height;
  float zoom;
  std::vector<int> cols;  // plane column of each drawn screen column
  std::vector<int> rows;  // stored row of each drawn screen row, top first
};

class DrawScaledTest : public testing::TestWithParam<ScaledCase> {};

TEST_P(DrawScaledTest, DrawsTheNearestPlanePixels) {
  const ScaledCase& c = GetParam();
  const CRect drawn(0, 0, int(c.cols.size()), int(c.rows.size()));
  EXPECT_EQ(DrawnFrom(c.width, c.height, [&](CPmImage& image, CDC* dc) { image.Draw(dc, c.zoom); }),
            Block(drawn, c.cols, c.rows));
}

INSTANTIATE_TEST_SUITE_P(Zooms, DrawScaledTest,
                         testing::Values(ScaledCase{"OneToOne", 3, 2, 1.0f, {0, 1, 2}, {1, 0}},
                                         // 2 x 1 pixels: columns 0 and 2 of stored row 0.
                                         ScaledCase{"HalfOf5x3", 5, 3, 0.5f, {0, 2}, {0}},
                                         // 3 x 3 pixels: 1 / 0.3 = 3.33..., 2 / 0.3 = 6.67...
                                         ScaledCase{"PointThreeOf10x10", 10, 10, 0.3f, {0, 3, 6}, {6, 3, 0}},
                                         ScaledCase{"Double", 2, 2, 2.0f, {0, 0, 1, 1}, {1, 1, 0, 0}},
                                         // 4.5 x 3 truncates to 4 x 3; column dx takes dx * 3 / 4, row dy
                                         // takes dy * 2 / 3 counted from the top stored row.
                                         ScaledCase{"OneAndAHalf", 3, 2, 1.5f, {0, 0, 1, 2}, {1, 1, 0}}),
                         [](const auto& info) { return info.param.name; });

// The drawing in its straightforward form: a white memory context of the
// drawn size, the plane stretched onto it (enlargement, 1:1) or a reduced
// copy sampled pixel by pixel put on it, and one blit to the target.
void DrawThroughMemoryContext(const CPmImage& image, CDC* target, float zoom) {
  const double z = zoom;
  const int dw = int(z * image.width);
  const int dh = int(z * image.height);
  if (dw <= 0 || dh <= 0) return;
  std::unique_ptr<CDC> memory = target->CreateCompatibleMemoryDC(dw, dh);
  memory->FillSolidRect(CRect(0, 0, dw, dh), RGB(255, 255, 255));
  if (z >= 1) {
    memory->StretchDIBits(0, 0, dw, dh, 0, 0, image.width, image.height, image.pixels,
                          MakeBitmapHeader24(image.width, image.height));
  } else {
    std::vector<BYTE> reduced(std::size_t(Stride24(dw)) * dh);
    for (int y = 0; y < dh; ++y)
      for (int x = 0; x < dw; ++x)
        std::memcpy(&reduced[std::size_t(y) * Stride24(dw) + std::size_t(x) * 3],
                    image.pixels + std::size_t(int(y / z)) * image.Stride() + std::size_t(int(x / z)) * 3, 3);
    memory->SetDIBitsToDevice(0, 0, dw, dh, reduced.data(), MakeBitmapHeader24(dw, dh));
  }
  target->BitBlt(0, 0, dw, dh, memory.get(), 0, 0);
}

// Drawn straight into the target, the pixels are those of the memory
// context: every zoom covers the whole drawn rectangle.
TEST(DrawTest, DrawingStraightIntoTheTargetShowsWhatTheMemoryContextWould) {
  std::uint32_t seed = 7;
  for (const auto& [w, h] : {std::pair{7, 5}, std::pair{13, 11}, std::pair{1, 9}, std::pair{30, 2}})
    for (float zoom : {0.1f, 0.3f, 0.37f, 0.5f, 0.999f, 1.0f, 1.3f, 2.5f}) {
      CPmImage image;
      SetSize(image, w, h);
      image.pixels = new BYTE[image.PlaneSize()];
      for (std::size_t k = 0; k < image.PlaneSize(); ++k) {
        seed = seed * 1103515245u + 12345u;
        image.pixels[k] = BYTE(seed >> 24);
      }
      CBitmapDC drawn(40, 40, kGrey);
      CBitmapDC reference(40, 40, kGrey);
      image.Draw(&drawn, zoom);
      DrawThroughMemoryContext(image, &reference, zoom);
      EXPECT_EQ(drawn.Pixels(), reference.Pixels()) << w << "x" << h << " at " << zoom;
    }
}

TEST(DrawTest, ZoomTooSmallForOnePixelDrawsNothing) {
  struct Case {
    int width, height;
    float zoom;
  };
  for (const Case& c : {Case{10, 10, 0.05f}, Case{10, 5, 0.15f}, Case{5, 10, 0.15f}, Case{4, 4, 0.0f}})
    EXPECT_EQ(DrawnFrom(c.width, c.height, [&](CPmImage& image, CDC* dc) { image.Draw(dc, c.zoom); }), kNothing)
        << c.width << "x" << c.height << " at " << c.zoom;
}

// Each plane variant draws its own plane and nothing when the plane is
// absent; none of them recomposes.
TEST(DrawTest, PlaneVariantsDrawTheirPlaneWithoutComposing) {
  struct Case {
    const char* name;
    void (CPmImage::*draw)(CDC*, float);
    BYTE* CPmImage::*plane;
    BYTE tag;
  };
  const Case cases[] = {
      {"base", &CPmImage::DrawBase, &CPmImage::basePixels, 1},
      {"over", &CPmImage::DrawOver, &CPmImage::overPixels, 2},
      {"mask", &CPmImage::DrawMask, &CPmImage::maskPixels, 3},
  };
  for (const Case& c : cases) {
    CPmImage image;
    SetSize(image, 2, 2);
    image.pixels = MakePlane(2, 2, 0);
    image.basePixels = MakePlane(2, 2, 1);
    image.overPixels = MakePlane(2, 2, 2);
    image.maskPixels = MakePlane(2, 2, 3);
    image.maskChanged = 1;
    CBitmapDC dc(kScreen, kScreen, kGrey);
    (image.*c.draw)(&dc, 1.0f);
    EXPECT_EQ(dc.Pixels(), Block(CRect(0, 0, 2, 2), {0, 1}, {1, 0}, c.tag)) << c.name;
    EXPECT_EQ(image.maskChanged, 1) << c.name;
    EXPECT_EQ(image.pixels[2], 0) << c.name << ": the current plane was recomposed";

    delete[](image.*c.plane);
    image.*c.plane = nullptr;
    CBitmapDC empty(kScreen, kScreen, kGrey);
    (image.*c.draw)(&empty, 1.0f);
    EXPECT_EQ(empty.Pixels(), kNothing) << c.name;
  }
}

TEST(DrawTest, AbsentCurrentPlaneDrawsNothing) {
  CPmImage image;
  SetSize(image, 3, 3);
  CBitmapDC dc(kScreen, kScreen, kGrey);
  image.Draw(&dc, 1.0f);
  image.DrawPreview(&dc, 0, 0, 2, 2);
  image.DrawClipped(&dc, CRect(0, 0, 3, 3));
  EXPECT_EQ(dc.Pixels(), kNothing);
}

struct ClipCase {
  const char* name;
  CRect clip;
  CRect drawn;  // the screen rectangle that shows the image
};

class DrawClippedTest : public testing::TestWithParam<ClipCase> {};

// On a 4 x 3 image the screen row y shows stored row 2 - y.
TEST_P(DrawClippedTest, DrawsThePartInsideTheClipInPlace) {
  const ClipCase& c = GetParam();
  EXPECT_EQ(DrawnFrom(4, 3, [&](CPmImage& image, CDC* dc) { image.DrawClipped(dc, c.clip); }),
            Screen([&](int x, int y) {
              return c.drawn.PtInRect({x, y}) ? Px(x, 2 - y) : CLR_INVALID;
            }));
}

INSTANTIATE_TEST_SUITE_P(Clips, DrawClippedTest,
                         testing::Values(ClipCase{"Inside", CRect(1, 1, 3, 3), CRect(1, 1, 3, 3)},
                                         ClipCase{"WhollyOutside", CRect(5, 0, 8, 3), CRect()},
                                         ClipCase{"LargerThanImage", CRect(-5, -5, 50, 50), CRect(0, 0, 4, 3)},
                                         ClipCase{"OverTheTopRightCorner", CRect(2, -1, 9, 2), CRect(2, 0, 4, 2)},
                                         ClipCase{"Empty", CRect(2, 2, 2, 3), CRect()}),
                         [](const auto& info) { return info.param.name; });

struct PreviewCase {
  const char* name;
  int left, bottom, right, top;
  std::vector<int> cols;  // plane column of each screen column
  std::vector<int> rows;  // stored row of each screen row, top first
};

class DrawPreviewTest : public testing::TestWithParam<PreviewCase> {};

TEST_P(DrawPreviewTest, DrawsTheBlockAtTheOriginHighestRowOnTop) {
  const PreviewCase& c = GetParam();
  const CRect drawn(0, 0, int(c.cols.size()), int(c.rows.size()));
  EXPECT_EQ(DrawnFrom(3, 3, [&](CPmImage& image, CDC* dc) { image.DrawPreview(dc, c.left, c.bottom, c.right, c.top); }),
            Block(drawn, c.cols, c.rows));
}

INSTANTIATE_TEST_SUITE_P(Regions, DrawPreviewTest,
                         testing::Values(PreviewCase{"BottomLeftPixel", 0, 0, 1, 1, {0}, {0}},
                                         PreviewCase{"TopTwoRows", 0, 1, 2, 3, {0, 1}, {2, 1}},
                                         PreviewCase{"RightColumns", 1, 0, 3, 3, {1, 2}, {2, 1, 0}},
                                         PreviewCase{"Empty", 1, 1, 1, 3, {}, {}}),
                         [](const auto& info) { return info.param.name; });

// A 2 x 1 composition: base 0, over 255, mask 128 composes to 128.
class RecomposeTest : public testing::Test {
 protected:
  void SetUp() override {
    SetSize(image, 2, 1);
    image.pixels = MakePlane(2, 1, 100);
    image.basePixels = new BYTE[image.PlaneSize()]();
    image.overPixels = new BYTE[image.PlaneSize()]();
    image.maskPixels = new BYTE[image.PlaneSize()]();
    FillPlane(image.overPixels, image, 255);
    FillPlane(image.maskPixels, image, 128);
  }
  COLORREF Shown(const std::function<void(CDC*)>& draw) {
    CBitmapDC dc(kScreen, kScreen, kGrey);
    draw(&dc);
    return dc.GetPixel(0, 0);
  }
  CPmImage image;
};

const std::pair<const char*, std::function<void(CPmImage&, CDC*)>> kComposingDraws[] = {
    {"Draw", [](CPmImage& i, CDC* dc) { i.Draw(dc, 1.0f); }},
    {"DrawPreview", [](CPmImage& i, CDC* dc) { i.DrawPreview(dc, 0, 0, 2, 1); }},
    {"DrawClipped", [](CPmImage& i, CDC* dc) { i.DrawClipped(dc, CRect(0, 0, 2, 1)); }},
};

TEST_F(RecomposeTest, AnyFlagComposesOnceAndClearsAllThree) {
  for (const auto& [name, draw] : kComposingDraws) {
    for (BYTE CPmImage::*flag : {&CPmImage::maskChanged, &CPmImage::overChanged, &CPmImage::extraChanged}) {
      FillPlane(image.basePixels, image, 0);
      image.maskChanged = image.overChanged = image.extraChanged = 0;
      image.*flag = 1;
      EXPECT_EQ(Shown([&](CDC* dc) { draw(image, dc); }), RGB(128, 128, 128)) << name;
      EXPECT_EQ(image.maskChanged + image.overChanged + image.extraChanged, 0) << name;

      // No flag now: a changed base plane is not composed again.
      FillPlane(image.basePixels, image, 255);
      EXPECT_EQ(Shown([&](CDC* dc) { draw(image, dc); }), RGB(128, 128, 128)) << name;
    }
  }
}

TEST_F(RecomposeTest, AMissingPlaneKeepsTheFlagAndDrawsTheCurrentPlane) {
  for (const auto& [name, draw] : kComposingDraws) {
    for (BYTE* CPmImage::*missing : {&CPmImage::basePixels, &CPmImage::overPixels, &CPmImage::maskPixels}) {
      BYTE* kept = image.*missing;
      image.*missing = nullptr;
      image.maskChanged = 1;
      EXPECT_EQ(Shown([&](CDC* dc) { draw(image, dc); }), Px(0, 0)) << name;
      EXPECT_EQ(image.maskChanged, 1) << name;
      image.*missing = kept;
    }
  }
}

TEST_F(RecomposeTest, ComposesEvenWhenNothingIsDrawn) {
  image.overChanged = 1;
  CBitmapDC dc(kScreen, kScreen, kGrey);
  image.Draw(&dc, 0.1f);
  EXPECT_EQ(dc.Pixels(), kNothing);
  EXPECT_EQ(image.overChanged, 0);
  EXPECT_EQ(image.pixels[0], 128);
}
}  // namespace
