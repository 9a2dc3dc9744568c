// The methods whose rows run on the row runner's threads give the same
// bytes and row steps with 1, 2 and 8 threads: the tone and colour methods,
// hue/saturation, single hue, the patterns, the circular mosaic, the
// gaussian blur, and the passes that read what they write (the in-place
// convolution and the in-place preview blur) with the commands built on them.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/blurkernel.h"
#include "filters/blur/blurmethods.h"
#include "filters/common/previewconvolve.h"
#include "filters/common/softmetal.h"
#include "filters/mosaic/circlemosaic.h"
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
    // The preview's routine, over the first bytes of the base plane as a
    // packed buffer of the image's size, into the over plane.
    list.push_back({"circular mosaic preview",
                    [](CPmImage& i) { CircleMosaicPreview(i.basePixels, i.overPixels, i.width, i.height, 3, 2); }});
    for (const double sigma : {0.7, 3.0, 25.0})
      list.push_back({"gaussian " + std::to_string(int(sigma * 10)), [=](CPmImage& i) { blur::GaussianBlur(i, sigma); }});
    list.push_back({"strong blur", [](CPmImage& i) { blur::StrongBlur(i, 2); }});
    list.push_back({"flow blur", [](CPmImage& i) { blur::FlowBlur(i, 3, 2); }});
    list.push_back({"soft glow", [](CPmImage& i) { i.ApplySoftGlow(3); }});
    list.push_back({"haze", [](CPmImage& i) { i.ApplyHaze(2); }});
    list.push_back({"dull", [](CPmImage& i) { i.ApplyDull(2); }});
    list.push_back({"pearl", [](CPmImage& i) { i.ApplyPearl(4); }});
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
