// The blur family's commands in numbers: arguments, read-outs and progress ranges.
#include "filters/blur/blurmodes.h"

#include <gtest/gtest.h>

#include "filters/blur/blurkernels.h"

namespace {

TEST(BlurModes, ConvolutionsOfTheLevels) {
  for (int level = 1; level <= 5; ++level) {
    const blur::Convolution b = blur::BlurConvolution(level), s = blur::SharpenConvolution(level);
    EXPECT_EQ(b.weights, blur::BlurKernel(level));
    EXPECT_EQ(b.side, 2 * level + 1);
    EXPECT_EQ(b.divisor, blur::BlurDivisor(level));
    EXPECT_EQ(s.weights, blur::SharpenKernel(level));
    EXPECT_EQ(s.side, 3);
    EXPECT_EQ(s.divisor, 6 - level);
  }
  EXPECT_EQ(blur::StrongBlurPasses(1), 2);
  EXPECT_EQ(blur::StrongBlurPasses(5), 6);
  EXPECT_EQ(blur::FlowPasses(1), 2);
  EXPECT_EQ(blur::FlowPasses(5), 6);
}

// Steps 1 and 40 are 10% and 400%, amounts 0.1 and 4.0 held as floats.
TEST(BlurModes, UnsharpAmountAndItsReadOut) {
  EXPECT_EQ(blur::UnsharpAmount(1), 0.1f);
  EXPECT_EQ(blur::UnsharpAmount(40), 4.0f);
  EXPECT_EQ(blur::UnsharpAmount(7), float(7 * 0.1));
  EXPECT_EQ(blur::UnsharpAmountText(1), "10%");
  EXPECT_EQ(blur::UnsharpAmountText(40), "400%");
}

// The read-outs stay as the dialog has always shown them, though the
// kernels run at 22.5° steps.
TEST(BlurModes, FlowDirectionTexts) {
  const char* expected[] = {"0°", "25°", "45°", "75°", "90°", "115°", "135°", "165°", "180°"};
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(blur::FlowDirectionText(p), expected[p - 1]) << p;
}

TEST(BlurModes, ProgressRanges) {
  struct Case {
    int mode, position, width, height, upper;
  } cases[] = {{1, 5, 40, 30, 60}, {2, 1, 40, 30, 60}, {3, 1, 40, 30, 90}, {3, 5, 40, 30, 210}, {4, 100, 40, 30, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(blur::BlurProgressUpper(c.mode, c.position, c.width, c.height), c.upper) << c.mode << " " << c.position;
  EXPECT_EQ(blur::UnsharpProgressUpper(4, 40, 30), 60);
  EXPECT_EQ(blur::UnsharpProgressUpper(5, 1, 30), 90);
  EXPECT_EQ(blur::UnsharpProgressUpper(5, 5, 30), 210);
  EXPECT_EQ(blur::CustomProgressUpper(30), 60);
}

// The custom filter's fields as the preview reads them.
TEST(BlurModes, DecimalValueReadsLikeTheCLibrary) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"", 0},       {"abc", 0},     {"  42", 42},       {"-7x", -7},          {"+300", 300},
               {" \t-0", 0},  {"12 34", 12},  {"- 5", 0},         {"4294967297", 1},    {"65536", 65536}};
  for (const Case& c : cases) EXPECT_EQ(blur::DecimalValue(c.text), c.value) << "'" << c.text << "'";
}

// Each dialog opens at the low end of its range; the rows give the titles,
// the captions and read-outs, and turn positions into the arguments.
TEST(BlurModes, BlurDialogRows) {
  struct Case {
    int mode;
    const char* title;
    int minimum, maximum, start;
  } cases[] = {{1, "ぼかし", 1, 5, 1}, {2, "シャープ", 1, 5, 1}, {3, "ぼかし強", 1, 5, 1}, {4, "ガウスぼかし", 3, 100, 3}};
  for (const Case& c : cases) {
    const blur::BlurMode* row = blur::FindBlurMode(c.mode);
    ASSERT_NE(row, nullptr) << c.mode;
    EXPECT_STREQ(row->title, c.title);
    EXPECT_EQ(row->sliders[0].minimum, c.minimum);
    EXPECT_EQ(row->sliders[0].maximum, c.maximum);
    EXPECT_EQ(row->sliders[0].start, c.start);
  }
  EXPECT_EQ(blur::FindBlurMode(5), nullptr);
  EXPECT_EQ(blur::ConvertBlur(1, 3).convolution.weights, blur::BlurKernel(3));
  EXPECT_EQ(blur::ConvertBlur(2, 4).convolution.divisor, 2);
  const blur::BlurArgs strong = blur::ConvertBlur(3, 2);
  EXPECT_EQ(strong.convolution.weights, blur::BlurKernel(5));
  EXPECT_EQ(strong.passes, 3);
  EXPECT_EQ(blur::ConvertBlur(4, 30).sigma, 30.0);
}

// The unsharp amount comes from slider 2's position, whether the mouse or
// the keyboard moved it; the flow reads its direction and strength.
TEST(BlurModes, UnsharpDialogRows) {
  const blur::UnsharpMode* unsharp = blur::FindUnsharpMode(4);
  const blur::UnsharpMode* flow = blur::FindUnsharpMode(5);
  ASSERT_TRUE(unsharp && flow);
  EXPECT_STREQ(unsharp->title, "アンシャープマスク");
  EXPECT_STREQ(unsharp->sliders[0].caption, "半径");
  EXPECT_STREQ(unsharp->sliders[1].caption, "適用");
  EXPECT_EQ(unsharp->sliders[1].maximum, 40);
  EXPECT_EQ(unsharp->sliders[1].readOut(1), "10%");
  EXPECT_STREQ(flow->title, "流れるように");
  EXPECT_STREQ(flow->sliders[0].caption, "角度");
  EXPECT_STREQ(flow->sliders[1].caption, "強度");
  EXPECT_EQ(flow->sliders[0].maximum, 9);
  EXPECT_EQ(flow->sliders[0].readOut(2), "25°");
  const blur::UnsharpArgs a = blur::ConvertUnsharp(4, {5, 23});
  EXPECT_EQ(a.convolution.weights, blur::BlurKernel(5));
  EXPECT_EQ(a.amount, float(23 * 0.1));
  const blur::UnsharpArgs f = blur::ConvertUnsharp(5, {3, 4});
  EXPECT_EQ(f.direction, 3);
  EXPECT_EQ(f.strength, 4);
}

}  // namespace
