// Pearl, molten metal and illustration: worked values by hand, pictures they
// must turn white or keep, the plain forms of each pipeline as references
// (pictures down to 1 x 1, where the in-place blur's window reaches far
// outside the plane), the previews' white frames, and the mode table.
#include "filters/liquid/liquid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/pmimage.h"
#include "filters/common/softmetal.h"
#include "filters/common/spraymodes.h"
#include "filters/liquid/liquidmodes.h"
#include "platform/core/crtrand.h"
#include "tests/engine/convolve_reference.h"
#include "tests/filters/filter_image.h"
#include "tests/filters/random_draws.h"
#include "tests/support/recording_frame.h"

namespace {

// ---- the plain forms -------------------------------------------------------------

int Metal(int v, int amount) { return 255 - (std::abs(v % 73 - 36) * amount) / 10; }
int Grey(const BYTE* p) {
  double g = p[0] * 0.11 + p[1] * 0.59;
  g = g + p[2] * 0.30;
  return g > 255 ? 255 : g < 0 ? 0 : int(g);
}

// The uniform spray from base into current, drawn pixel by pixel.
void PlainSpray(const BYTE* base, BYTE* current, int width, int height, std::size_t stride, int size) {
  pm::srand(0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int a = pm::rand();
      const int b = pm::rand();
      const int dy = a % size - size / 2, dx = b % size - size / 2;
      const int rows[4] = {y + dy, y - dy, y + dy, y - dy};
      const int columns[4] = {x + dx, x + dx, x - dx, x - dx};
      for (int i = 0; i < 4; ++i)
        if (rows[i] >= 0 && rows[i] < height && columns[i] >= 0 && columns[i] < width) {
          std::memcpy(current + std::size_t(y) * stride + 3 * std::size_t(x),
                      base + std::size_t(rows[i]) * stride + 3 * std::size_t(columns[i]), 3);
          break;
        }
    }
}

// The picture's current plane after pearl, from the picture alone.
std::vector<BYTE> PlainPearl(const CPmImage& picture, int size) {
  const std::size_t stride = std::size_t(picture.Stride());
  const std::vector<BYTE> before(picture.pixels, picture.pixels + picture.PlaneSize());
  std::vector<BYTE> work = before;
  PlainSpray(before.data(), work.data(), picture.width, picture.height, stride, size);
  const std::vector<short> kernel = reference::BlurKernel(5);
  for (int pass = 0; pass < 6; ++pass)
    reference::Convolve(work.data(), work.data(), picture.width, picture.height, kernel.data(), 11, 472, false);
  for (int r = 0; r < picture.height; ++r)
    for (std::size_t k = 0; k < 3 * std::size_t(picture.width); ++k) {
      BYTE& v = work[std::size_t(r) * stride + k];
      v = BYTE(255 - std::abs(before[std::size_t(r) * stride + k] - v));
    }
  return work;
}

// The picture's current plane after molten metal.
std::vector<BYTE> PlainMoltenMetal(const CPmImage& picture, int softness, int amount, bool grey) {
  const std::size_t stride = std::size_t(picture.Stride());
  std::vector<BYTE> work(picture.pixels, picture.pixels + picture.PlaneSize());
  const std::vector<short> kernel = reference::BlurKernel(5);
  for (int pass = 0; pass < softness; ++pass)
    reference::Convolve(work.data(), work.data(), picture.width, picture.height, kernel.data(), 11, 472, false);
  for (int r = 0; r < picture.height; ++r)
    for (int x = 0; x < picture.width; ++x) {
      BYTE* p = &work[std::size_t(r) * stride + 3 * std::size_t(x)];
      if (grey) p[0] = p[1] = p[2] = BYTE(Grey(p));
      for (int c = 0; c < 3; ++c) p[c] = BYTE(Metal(p[c], amount));
    }
  return work;
}

// A preview region's buffer after molten metal: the in-place integer blur
// over the interior into an integer buffer of 255s, grey, the table.
std::vector<BYTE> PlainMoltenPreview(std::vector<BYTE> bytes, int w, int h, int repeat, int amount, bool grey) {
  const std::vector<short> kernel = reference::BlurKernel(5);
  std::vector<int> result(bytes.size(), 255);
  for (int pass = 0; pass < repeat; ++pass)
    for (int y = 5; y < h - 5; ++y)
      for (int x = 5; x < w - 5; ++x)
        for (int c = 0; c < 3; ++c) {
          int sum = 0;
          for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 11; ++j) sum += kernel[std::size_t(i * 11 + j)] * bytes[std::size_t(((y - 5 + i) * w + x - 5 + j) * 3 + c)];
          const std::size_t k = std::size_t((y * w + x) * 3 + c);
          result[k] = bytes[k] = BYTE(std::min(std::max(sum / 472, 0), 255));
        }
  if (grey)
    for (std::size_t k = 0; k < bytes.size(); k += 3) bytes[k] = bytes[k + 1] = bytes[k + 2] = BYTE(Grey(&bytes[k]));
  for (int y = 5; y < h - 5; ++y)
    for (int x = 5; x < w - 5; ++x)
      for (int c = 0; c < 3; ++c) {
        const std::size_t k = std::size_t((y * w + x) * 3 + c);
        result[k] = Metal(bytes[k], amount);
      }
  return std::vector<BYTE>(result.begin(), result.end());
}

// A preview region's buffer after pearl, as its routine is written: the
// blur scaled by 0.00211864406779661 in floating point, each pass reading
// only the previous one.
std::vector<BYTE> PlainPearlPreview(const std::vector<BYTE>& source, int w, int h, int size) {
  std::vector<BYTE> sprayed = source, work = source;
  PlainSpray(source.data(), sprayed.data(), w, h, std::size_t(w) * 3, size);
  const std::vector<short> kernel = reference::BlurKernel(5);
  if (w > 10 && h > 10)
    for (int pass = 0; pass < 6; ++pass) {
      for (int y = 5; y <= h - 6; ++y)
        for (int x = 5; x <= w - 6; ++x)
          for (int c = 0; c < 3; ++c) {
            int sum = 0;
            for (int i = 0; i < 11; ++i)
              for (int j = 0; j < 11; ++j)
                sum += kernel[std::size_t(i * 11 + j)] * sprayed[std::size_t(((y - 5 + i) * w + x - 5 + j) * 3 + c)];
            const double v = sum * 0.00211864406779661;
            work[std::size_t((y * w + x) * 3 + c)] = BYTE(v > 255 ? 255 : v < 0 ? 0 : int(v));
          }
      sprayed = work;
    }
  for (std::size_t k = 0; k < work.size(); ++k) work[k] = BYTE(255 - std::abs(source[k] - work[k]));
  return work;
}

std::vector<BYTE> Current(const FilterImage& image) { return PlaneBytes(image.image, image.image.pixels); }

struct Size {
  int width, height;
};
// The pictures of five pixels or less on a side, and larger ones.
const Size kSmall[] = {{1, 1}, {3, 3}, {5, 7}, {2, 6}, {7, 1}};
const Size kLarger[] = {{23, 17}, {12, 30}};

// ---- pearl -------------------------------------------------------------------------

TEST(Pearl, FlatPictureTurnsPureWhite) {
  for (const Size s : {Size{1, 1}, Size{5, 7}, Size{23, 17}}) {
    FilterImage image(s.width, s.height, [](int, int) { return Rgb{180, 40, 90}; });
    image.image.FreeBase();
    image.image.ApplyPearl(10);
    for (int r = 0; r < s.height; ++r)
      for (int x = 0; x < s.width; ++x) EXPECT_EQ(image.Current(x, r), (Rgb{255, 255, 255}));
    EXPECT_EQ(image.image.basePixels, nullptr);
    EXPECT_EQ(image.image.overPixels, nullptr);
  }
}

// Small pictures included: the blur's window reads only the plane, with
// the reflection limited to it; the padding is never written.
TEST(Pearl, MatchesThePlainFormOnEverySize) {
  std::vector<Size> all(std::begin(kSmall), std::end(kSmall));
  all.insert(all.end(), std::begin(kLarger), std::end(kLarger));
  for (const Size s : all)
    for (const int size : {2, 10, 37}) {
      SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height) + " size " + std::to_string(size));
      FilterImage image = FilterImage::Random(s.width, s.height, unsigned(s.width * 31 + s.height));
      image.image.FreeBase();
      const std::vector<BYTE> expected = PlainPearl(image.image, size);
      RecordingFrame frame;
      image.image.ApplyPearl(size);
      EXPECT_EQ(Current(image), expected);
      EXPECT_EQ(image.image.basePixels, nullptr);
      // The spray's rows, the six blurs' interior rows, the difference's rows.
      EXPECT_EQ(frame.RowSteps(), 2 * s.height + 6 * std::max(s.height - 10, 0));
      // Run again on the same picture, the same bytes.
      FilterImage again = FilterImage::Random(s.width, s.height, unsigned(s.width * 31 + s.height));
      again.image.FreeBase();
      again.image.ApplyPearl(size);
      EXPECT_EQ(Current(again), expected);
    }
}

TEST(Pearl, OneByOneIsWhiteAndStrongContrastDarkens) {
  FilterImage one({{0, 0, 0}});
  one.image.FreeBase();
  one.image.ApplyPearl(10);
  EXPECT_EQ(one.Current(0, 0), (Rgb{255, 255, 255}));
  // A black and white checkerboard: the blurred copy is mid-grey, so the
  // differences are large wherever the picture is black or white.
  FilterImage board(24, 24, [](int x, int r) { return (x + r) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
  board.image.FreeBase();
  board.image.ApplyPearl(10);
  EXPECT_LT(board.Current(12, 12)[0], 160);
}

TEST(PearlPreview, SmallRegionsAreAllWhite) {
  for (const Size s : {Size{10, 30}, Size{30, 10}, Size{10, 10}, Size{3, 3}, Size{1, 1}}) {
    FilterImage image = FilterImage::Random(s.width, s.height, 9);
    const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
    std::vector<BYTE> out = in;
    PreviewPearl(in.data(), out.data(), s.width, s.height, 10);
    EXPECT_EQ(out, std::vector<BYTE>(in.size(), 255)) << s.width << " x " << s.height;
  }
}

TEST(PearlPreview, MatchesItsPlainFormWithAWhiteFrame) {
  for (const Size s : {Size{11, 11}, Size{20, 16}, Size{33, 12}}) {
    FilterImage image = FilterImage::Random(s.width, s.height, 11);
    const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
    std::vector<BYTE> out = in;
    PreviewPearl(in.data(), out.data(), s.width, s.height, 7);
    EXPECT_EQ(out, PlainPearlPreview(in, s.width, s.height, 7));
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        if (x < 5 || x >= s.width - 5 || y < 5 || y >= s.height - 5) {
          const std::size_t k = std::size_t(y * s.width + x) * 3;
          EXPECT_EQ(out[k] & out[k + 1] & out[k + 2], 255) << x << ", " << y;
        }
    // The spray dialog's mode 22 runs it.
    RegisterLiquidPreviews();
    std::vector<BYTE> viaMode = in;
    spray::PreviewSprayMode(22, in.data(), viaMode.data(), s.width, s.height, {7, 0, 0});
    EXPECT_EQ(viaMode, out);
  }
}

// The preview scales its sums by 0.00211864406779661, the command divides
// by 472: every sum the kernel can give truncates to the same byte, so the
// preview may divide too.
TEST(PearlPreview, FloatScaleEqualsTheDivision) {
  for (int sum = 0; sum <= 472 * 255; ++sum) ASSERT_EQ(int(sum * 0.00211864406779661), sum / 472) << sum;
}

// ---- molten metal -----------------------------------------------------------------

TEST(MoltenMetal, OneByOneByHand) {
  // The blur keeps a lone pixel (the weights sum to the divisor); then the
  // table of amount 70 (gloss 10): 100 -> |27 - 36| = 9 -> 255 - 63 = 192,
  // 50 -> 14 -> 157, 200 (mod 73 = 54) -> 18 -> 129.
  struct Case {
    bool grey;
    Rgb expected;
  };
  // Grey: blue 200 x 0.11 + green 50 x 0.59 + red 100 x 0.30 = 81.5 -> 81 -> |8 - 36| = 28 -> 59.
  for (const Case c : {Case{false, Rgb{192, 157, 129}}, Case{true, Rgb{59, 59, 59}}}) {
    FilterImage one({{100, 50, 200}});
    one.image.FreeBase();
    SoftenedMetal(one.image, 3, 70, c.grey);
    EXPECT_EQ(one.Current(0, 0), c.expected) << c.grey;
  }
}

TEST(MoltenMetal, MatchesThePlainFormOnEverySize) {
  std::vector<Size> all(std::begin(kSmall), std::end(kSmall));
  all.insert(all.end(), std::begin(kLarger), std::end(kLarger));
  for (const Size s : all)
    for (const int softness : {1, 5})
      for (const bool grey : {false, true}) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height) + " softness " +
                     std::to_string(softness) + (grey ? " grey" : " colour"));
        FilterImage image = FilterImage::Random(s.width, s.height, unsigned(s.height * 7 + s.width));
        image.image.FreeBase();
        const std::vector<BYTE> expected = PlainMoltenMetal(image.image, softness, 45, grey);
        RecordingFrame frame;
        SoftenedMetal(image.image, softness, 45, grey);
        EXPECT_EQ(Current(image), expected);
        // The blurs' interior rows, then the metal look's one or two passes.
        EXPECT_EQ(frame.RowSteps(), softness * std::max(s.height - 10, 0) + (grey ? 2 : 1) * s.height);
        EXPECT_EQ(image.image.overPixels, nullptr);
        ASSERT_NE(image.image.basePixels, nullptr);  // the blurred copy, which the template frees
      }
}

TEST(MoltenMetalPreview, SmallRegionsWhiteLargerOnesFramed) {
  for (const Size s : {Size{10, 30}, Size{30, 10}, Size{4, 4}}) {
    FilterImage image = FilterImage::Random(s.width, s.height, 3);
    const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
    std::vector<BYTE> out = in;
    PreviewMoltenMetal(in.data(), out.data(), s.width, s.height, 2, 70, false);
    EXPECT_EQ(out, std::vector<BYTE>(in.size(), 255)) << s.width << " x " << s.height;
  }
  for (const Size s : {Size{11, 11}, Size{24, 18}})
    for (const int repeat : {1, 3, 5})
      for (const bool grey : {false, true}) {
        FilterImage image = FilterImage::Random(s.width, s.height, 8);
        const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
        std::vector<BYTE> out = in;
        PreviewMoltenMetal(in.data(), out.data(), s.width, s.height, repeat, 30, grey);
        EXPECT_EQ(out, PlainMoltenPreview(in, s.width, s.height, repeat, 30, grey)) << repeat << grey;
      }
  // A softness outside 1..5 runs no preview: the region shows as it is.
  FilterImage image = FilterImage::Random(20, 20, 2);
  const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
  for (const int repeat : {0, 6}) {
    std::vector<BYTE> out(in.size(), 0);
    PreviewMoltenMetal(in.data(), out.data(), 20, 20, repeat, 30, true);
    EXPECT_EQ(out, in);
  }
}

// ---- illustration -------------------------------------------------------------------

TEST(Illustration, WorkedPixels) {
  struct Case {
    Rgb pixel;
    int amount, weight;
    Rgb expected;
  };
  const Case cases[] = {
      // Grey 119 (200 x 0.30 + 100 x 0.59), T[119] at amount 50 = 255 - 10 x 5 = 205; effect 31
      // keeps 224/255 of each channel: (31 x 205 + 224 x c) / 255.
      {{200, 100, 0}, 50, 31, {200, 112, 24}},
      // Black: T[0] = 255 - 36 x 5 = 75; 31 x 75 / 255 = 9.1.
      {{0, 0, 0}, 50, 31, {9, 9, 9}},
      // White stays white at any effect (T[255] = 255).
      {{255, 255, 255}, 50, 31, {255, 255, 255}},
      {{255, 255, 255}, 10, 150, {255, 255, 255}},
      // Effect 150 takes 150/255 of the curve: T[0] at amount 10 = 219;
      // (150 x 219 + 105 x 0) / 255 = 128.8.
      {{0, 0, 0}, 10, 150, {128, 128, 128}},
  };
  for (const Case& c : cases) {
    FilterImage image({c.pixel});
    RecordingFrame frame;
    image.image.ApplyIllustration(c.amount, c.weight);
    EXPECT_EQ(image.Current(0, 0), c.expected) << c.pixel[0] << " " << c.weight;
    EXPECT_EQ(frame.RowSteps(), 2);
    EXPECT_EQ(image.Pixel(image.image.basePixels, 0, 0), c.pixel);  // the base plane is not changed
  }
}

TEST(Illustration, TableMatchesTheFormulaAndGreyStaysGrey) {
  for (const int weight : {31, 77, 150})
    for (const int amount : {10, 40, 50}) {
      const IllustrationTable table(amount, weight);
      for (int g = 0; g < 256; ++g)
        for (int c = 0; c < 256; ++c) {
          const double v = (weight * Metal(g, amount) + (255 - weight) * c) * 0.00392156862745098;
          ASSERT_EQ(table(BYTE(g), BYTE(c)), int(v)) << weight << " " << amount << " " << g << " " << c;
        }
    }
  FilterImage mid(6, 5, [](int, int) { return Rgb{128, 128, 128}; });
  mid.image.ApplyIllustration(50, 90);
  for (int r = 0; r < 5; ++r)
    for (int x = 0; x < 6; ++x) {
      const Rgb p = mid.Current(x, r);
      EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
    }
}

TEST(Illustration, CommandAndPreviewAgreeWithThePlainForm) {
  FilterImage image = FilterImage::Random(13, 9, 21);
  const std::vector<BYTE> in = image.AsBuffer(image.image.basePixels);
  image.image.ApplyIllustration(40, 100);
  const std::vector<BYTE> command = image.AsBuffer(image.image.pixels);
  std::vector<BYTE> plain = in;
  for (std::size_t k = 0; k < in.size(); k += 3) {
    const int t = Metal(Grey(&in[k]), 40);
    for (int c = 0; c < 3; ++c) plain[k + std::size_t(c)] = BYTE(int((100 * t + 155 * in[k + std::size_t(c)]) * 0.00392156862745098));
  }
  EXPECT_EQ(command, plain);
  std::vector<BYTE> out = in;
  PreviewIllustration(in.data(), out.data(), 13, 9, 40, 100);
  EXPECT_EQ(out, plain);
  EXPECT_EQ(PaddingBytes(image.image, image.image.pixels),
            std::vector<BYTE>(PaddingBytes(image.image, image.image.pixels).size(), FilterImage::kPadding));
}

// ---- the dialog's modes -------------------------------------------------------------

TEST(LiquidModes, TitlesRangesReadOutsAndArguments) {
  struct Case {
    int mode;
    const char* title;
    SliderMode first, second;
    const char* firstCaption;
    const char* firstReadOut;  // of the minimum
    const char* secondReadOut;
  };
  const Case cases[] = {
      {liquid::kMoltenMetalGray, "溶けた金属（グレー）", {1, 5, 1}, {10, 70, 10}, "やわらかさ", "1", "0"},
      {liquid::kMoltenMetalColor, "溶けた金属（カラー）", {1, 5, 1}, {10, 70, 10}, "やわらかさ", "1", "0"},
      {liquid::kIllustration, "イラスト", {31, 150, 31}, {30, 70, 30}, "効果", "1", "0"},
  };
  for (const Case& c : cases) {
    const liquid::LiquidMode* row = liquid::FindLiquidMode(c.mode);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->title, c.title);
    const SliderMode* sliders[2] = {&row->sliders[0], &row->sliders[1]};
    const SliderMode* wanted[2] = {&c.first, &c.second};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(sliders[i]->minimum, wanted[i]->minimum);
      EXPECT_EQ(sliders[i]->maximum, wanted[i]->maximum);
      EXPECT_EQ(sliders[i]->start, wanted[i]->minimum);  // each slider starts at its minimum
    }
    EXPECT_STREQ(sliders[0]->caption, c.firstCaption);
    EXPECT_STREQ(sliders[1]->caption, "光沢");
    const auto readOut = [](const SliderMode* s, int p) { return s->readOut ? s->readOut(p) : std::to_string(p); };
    EXPECT_EQ(readOut(sliders[0], sliders[0]->minimum), c.firstReadOut);
    EXPECT_EQ(readOut(sliders[1], sliders[1]->minimum), c.secondReadOut);
    const liquid::LiquidArgs args = row->convert({3, 42});
    EXPECT_EQ(args.softness, 3);
    EXPECT_EQ(args.amount, 38);
  }
  EXPECT_EQ(liquid::FindLiquidMode(3), nullptr);
  EXPECT_EQ(liquid::FindLiquidMode(-1), nullptr);
  EXPECT_EQ(liquid::FindLiquidMode(liquid::kIllustration)->sliders[0].readOut(150), "120");
  EXPECT_EQ(liquid::FindLiquidMode(liquid::kIllustration)->sliders[1].readOut(70), "40");
  EXPECT_EQ(liquid::FindLiquidMode(liquid::kMoltenMetalGray)->sliders[1].readOut(70), "60");
}

}  // namespace
