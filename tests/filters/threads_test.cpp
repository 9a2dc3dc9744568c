// The methods whose rows run on the row runner's threads give the same
// bytes and row steps with 1, 2 and 8 threads: the tone and colour methods,
// hue/saturation, single hue, the patterns, the circular mosaic, the glass
// effect, the square pyramid, the sketch looks, the random filters (sprays,
// sand art, haze, dull, pearl, soft glow, the full-area noises, the piles),
// the gaussian blur, and the passes that read what they write (the
// in-place convolution and the in-place preview blur) with the commands
// built on them.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/blurkernel.h"
#include "filters/art/glasseffect.h"
#include "filters/blur/blurmethods.h"
#include "filters/blur/noise.h"
#include "filters/common/previewconvolve.h"
#include "filters/common/softmetal.h"
#include "filters/common/spray.h"
#include "filters/mosaic/circlemosaic.h"
#include "filters/sketch/sketchlooks.h"
#include "tests/engine/thread_equality.h"

namespace {

struct MethodCase {
  std::string what;
  std::function<void(CPmImage&)> method;
};

const std::vector<MethodCase>& Cases() {
  static const std::vector<MethodCase> cases = [] {
    std::vector<MethodCase> list = {
        {"colour balance", [](CPmImage& i) { i.ApplyColorBalance(40, -70, 255); }},
        {"brightness", [](CPmImage& i) { i.ApplyBrightness(-33); }},
        {"hue/saturation", [](CPmImage& i) { i.ApplyHueSaturation(123, -40, 25); }},
        {"colour average", [](CPmImage& i) { i.ColorAverage(10, 200, 99); }},
        {"CMY", [](CPmImage& i) { i.ChangeCMY(20, -5, 60); }},
        {"fill", [](CPmImage& i) { i.FillCurrent(300, 7, -2); }},
        {"levels, all channels", [](CPmImage& i) { i.ApplyLevels(10, 240, 30.5f, 200, 0); }},
        {"levels, green", [](CPmImage& i) { i.ApplyLevels(0, 255, 255, 0, 2); }},
        {"gamma", [](CPmImage& i) { i.ApplyGamma(0.4, 1.0, 2.2); }},
        {"invert", [](CPmImage& i) { i.ApplyInvert(); }},
        {"grayscale", [](CPmImage& i) { i.ApplyGrayscale(); }},
        {"posterize", [](CPmImage& i) { i.ApplyPosterize(5); }},
        {"two tones", [](CPmImage& i) { i.ApplyTwoTone(128); }},
        {"single hue", [](CPmImage& i) { i.ApplySingleHue(217); }},
        {"horizontal stripes", [](CPmImage& i) { i.ApplyStripesHorizontal(RGB(1, 2, 3)); }},
        {"vertical stripes", [](CPmImage& i) { i.ApplyStripesVertical(RGB(1, 2, 3)); }},
        {"high density", [](CPmImage& i) { i.ApplyDensityHigh(RGB(1, 2, 3)); }},
        {"medium density", [](CPmImage& i) { i.ApplyDensityMedium(RGB(1, 2, 3)); }},
        {"low density", [](CPmImage& i) { i.ApplyDensityLow(RGB(1, 2, 3)); }},
    };
    for (const int radius : {1, 2, 3, 7})
      for (const int squareness : {0, 4})
        list.push_back({"circular mosaic " + std::to_string(radius) + " " + std::to_string(squareness),
                        [=](CPmImage& i) { i.ApplyCircleMosaic(radius, squareness); }});
    // Glass cells and pyramid blocks of bands that overlap by one or more
    // rows, wider and longer than the smaller pictures, apexes inside and
    // outside their blocks.
    for (const auto& [w, l] : std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {4, 3}, {5, 4}, {10, 10}, {2, 7}}) {
      const std::string size = " " + std::to_string(w) + " x " + std::to_string(l);
      list.push_back({"glass triangles" + size, [=](CPmImage& i) { i.ApplyGlassTriangles(w, l); }});
      list.push_back({"glass rhombi" + size, [=](CPmImage& i) { i.ApplyGlassDiamonds(w, l); }});
      list.push_back({"glass hexagons" + size, [=](CPmImage& i) { i.ApplyGlassHexagons(w, l); }});
    }
    for (const auto& p : std::vector<std::array<int, 4>>{
             {2, 2, 1, 1}, {4, 4, 2, 2}, {8, 6, 3, 5}, {6, 5, 0, 0}, {5, 7, 9, -2}, {40, 40, 20, 20}, {12, 3, 6, 1}})
      list.push_back({"pyramid " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]) +
                          " " + std::to_string(p[3]),
                      [=](CPmImage& i) { i.ApplyPyramid(p[0], p[1], p[2], p[3]); }});
    list.push_back({"pyramid preview", [](CPmImage& i) {
                      PyramidPreview(i.basePixels, i.overPixels, i.width, i.height, 6, 4, 2, 3);
                    }});
    list.push_back({"glass preview", [](CPmImage& i) {
                      GlassPreview(i.basePixels, i.overPixels, i.width, i.height, GlassShape::kHexagons, 4, 3);
                    }});
    // The sketch looks' plane steps, alone and in the looks' pipelines.
    list.push_back({"compose through the inverted current plane", [](CPmImage& i) {
                      if (!i.pixels) return;
                      i.CopyCurrentToMask();
                      i.InvertMask();
                      i.FillBase(255, 254, 253);
                      i.Compose();
                    }});
    for (int mode = kTrace; mode <= kConte; ++mode)
      list.push_back({"sketch look " + std::to_string(mode), [=](CPmImage& i) {
                        SketchSettings s;
                        s.direction = 0;
                        s.sensitivity = 2;
                        s.strength = 1;
                        s.vagueness = 3;
                        s.brightness = 40;
                        ApplySketchLook(i, mode, s);
                      }});
    // The preview's routine, over the first bytes of the base plane as a
    // packed buffer of the image's size, into the over plane.
    list.push_back({"circular mosaic preview",
                    [](CPmImage& i) { CircleMosaicPreview(i.basePixels, i.overPixels, i.width, i.height, 3, 2); }});
    // The random filters: each band draws its own part of the one-thread
    // sequence.
    const std::vector<MethodCase> random = {
        {"uniform spray", [](CPmImage& i) { i.ApplySprayUniform(10); }},
        {"horizontal spray", [](CPmImage& i) { i.ApplySprayHorizontal(7); }},
        {"vertical spray", [](CPmImage& i) { i.ApplySprayVertical(7); }},
        {"rising right spray", [](CPmImage& i) { i.ApplySprayUpRight(9); }},
        {"rising left spray", [](CPmImage& i) { i.ApplySprayUpLeft(9); }},
        {"angled spray", [](CPmImage& i) { i.ApplySprayAnyAngle(11, 30); }},
        {"white spray", [](CPmImage& i) { i.ApplySprayWhite(6); }},
        {"outline spray", [](CPmImage& i) { i.ApplySprayOutline(8, 10); }},
        {"sand art", [](CPmImage& i) { i.ApplySandArt(10); }},
        {"sand art on white", [](CPmImage& i) { i.ApplySandArtWhiteBase(10, RGB(200, 30, 7)); }},
        {"sand art on black", [](CPmImage& i) { i.ApplySandArtBlackBase(10, RGB(200, 30, 7)); }},
        {"haze", [](CPmImage& i) { i.ApplyHaze(10); }},
        {"dull", [](CPmImage& i) { i.ApplyDull(10); }},
        {"pearl", [](CPmImage& i) { i.ApplyPearl(10); }},
        {"soft glow", [](CPmImage& i) { i.ApplySoftGlow(10); }},
        {"pile rows forward", [](CPmImage& i) { i.ApplyPileRowsForward(6, 10.0, 1, 1); }},
        {"pile columns backward", [](CPmImage& i) { i.ApplyPileColumnsBackward(9, 25.5, 3, 0); }},
        {"brightness pile rows", [](CPmImage& i) { i.ApplyBrightnessPileRowsBackward(5, 10.0, 4, 1); }},
        {"brightness pile columns", [](CPmImage& i) { i.ApplyBrightnessPileColumnsForward(12, 10.0, 1, 0); }},
        {"full colour noise", [](CPmImage& i) { i.ApplyNoiseFullColor(50); }},
        {"full colour noise, odd amplitude", [](CPmImage& i) { i.ApplyNoiseFullColor(3); }},
        {"full grey noise", [](CPmImage& i) { i.ApplyNoiseFullGray(7); }},
        {"full grey noise, amplitude 1", [](CPmImage& i) { i.ApplyNoiseFullGray(1); }},
        {"full colour noise preview",
         [](CPmImage& i) { PreviewNoiseColor(i.basePixels, i.overPixels, i.width, i.height, 20); }},
        {"spray preview", [](CPmImage& i) { PreviewSpray(i.basePixels, i.overPixels, i.width, i.height, 10); }},
        {"white spray preview",
         [](CPmImage& i) { PreviewSprayWhite(i.basePixels, i.overPixels, i.width, i.height, 10); }},
    };
    list.insert(list.end(), random.begin(), random.end());
    for (const double sigma : {0.7, 3.0, 25.0})
      list.push_back({"gaussian " + std::to_string(int(sigma * 10)), [=](CPmImage& i) { blur::GaussianBlur(i, sigma); }});
    list.push_back({"strong blur", [](CPmImage& i) { blur::StrongBlur(i, 2); }});
    list.push_back({"flow blur", [](CPmImage& i) { blur::FlowBlur(i, 3, 2); }});
    list.push_back({"soft glow at 3", [](CPmImage& i) { i.ApplySoftGlow(3); }});
    list.push_back({"haze at 2", [](CPmImage& i) { i.ApplyHaze(2); }});
    list.push_back({"dull at 2", [](CPmImage& i) { i.ApplyDull(2); }});
    list.push_back({"pearl at 4", [](CPmImage& i) { i.ApplyPearl(4); }});
    list.push_back({"molten metal grey", [](CPmImage& i) { SoftenedMetal(i, 2, 70, true); }});
    list.push_back({"molten metal colour", [](CPmImage& i) { SoftenedMetal(i, 1, 30, false); }});
    // The in-place preview blur over the over plane's first bytes as a
    // packed buffer of the image's size.
    list.push_back({"in-place preview blur", [](CPmImage& i) {
                      PreviewConvolveRepeated(i.overPixels, i.width, i.height, kBlurLevel5.weights, kBlurLevel5.side,
                                              kBlurLevel5.divisor, 2);
                    }});
    return list;
  }();
  return cases;
}

class FilterThreads : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FilterThreads, EveryThreadCountGivesTheOneThreadBytesAndSteps) {
  const MethodCase& c = Cases()[GetParam()];
  threads::ExpectSameWithEveryThreadCount(c.what, c.method);
}

INSTANTIATE_TEST_SUITE_P(Methods, FilterThreads, ::testing::Range(std::size_t(0), Cases().size()),
                         [](const auto& info) {
                           std::string name;
                           for (char ch : Cases()[info.param].what)
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
