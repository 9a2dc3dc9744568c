// The tone dialogs' mode tables without Qt: the arithmetic by which each
// command turns its dialog's positions into its method's arguments, and
// what the rows tell the dialog.
#include "filters/common/tonemodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tone::LevelsArgs;

// Compares each field on its own, so a failure names which of the five differs, tagged with what.
void ExpectLevels(const LevelsArgs& a, const LevelsArgs& expected, const std::string& what) {
  EXPECT_EQ(a.outLow, expected.outLow) << what;
  EXPECT_EQ(a.outHigh, expected.outHigh) << what;
  EXPECT_EQ(a.inLow, expected.inLow) << what;
  EXPECT_EQ(a.inHigh, expected.inHigh) << what;
  EXPECT_EQ(a.channel, expected.channel) << what;
}

// Position p gives inputs p..255 - p on channel 0 with the full output range. For example, 30
// gives 30..225. Negative positions widen the inputs past 0..255, as -100 gives -100..355.
TEST(ToneModes, ContrastStretchesOrSqueezesTheLevelsSymmetrically) {
  const struct {
    int position;
    LevelsArgs levels;
  } cases[] = {
      {30, {0, 255, 30, 225, 0}},
      {100, {0, 255, 100, 155, 0}},
      {-100, {0, 255, -100, 355, 0}},
      {0, {0, 255, 0, 255, 0}},  // the start position changes nothing
  };
  for (const auto& c : cases)
    ExpectLevels(tone::ConvertToneLevel(tone::kContrast, c.position).levels, c.levels,
                 "contrast " + std::to_string(c.position));
}

// Brightness, posterize and two-levels hand the position over unchanged.
TEST(ToneModes, TheOtherToneLevelsPassThePosition) {
  EXPECT_EQ(tone::ConvertToneLevel(tone::kBrightness, -40).amount, -40);
  EXPECT_EQ(tone::ConvertToneLevel(tone::kBrightness, 100).amount, 100);
  EXPECT_EQ(tone::ConvertToneLevel(tone::kPosterize, 3).level, 3);
  EXPECT_EQ(tone::ConvertToneLevel(tone::kTwoLevels, 128).level, 128);
}

// Each position is divided by ten and compared exactly. The slider ends 5 and 50 give 0.5 and 5.0.
TEST(ToneModes, GammaPositionsAreTenths) {
  const struct {
    tone::ColorAdjustPositions positions;
    std::array<double, 3> gamma;
  } cases[] = {
      {{10, 10, 10}, {1.0, 1.0, 1.0}},  // the start: gamma 1.0 on every channel
      {{5, 25, 50}, {0.5, 2.5, 5.0}},   // the ends of the range
      {{5, 10, 37}, {0.5, 1.0, 3.7}},
  };
  for (const auto& c : cases) EXPECT_EQ(tone::ConvertColorAdjust(tone::kGamma, c.positions).gamma, c.gamma);
}

// The shifts come back as shorts with their signs kept, and the average positions as bytes.
TEST(ToneModes, ShiftsAndAverageTakeThePositionsInTheirTypes) {
  using Shifts = std::array<short, 3>;
  EXPECT_EQ(tone::ConvertColorAdjust(tone::kColorBalance, {255, 0, -255}).shifts, (Shifts{255, 0, -255}));
  EXPECT_EQ(tone::ConvertColorAdjust(tone::kCmyBalance, {10, -20, 30}).shifts, (Shifts{10, -20, 30}));
  EXPECT_EQ(tone::ConvertColorAdjust(tone::kHueSaturation, {45, -20, 10}).shifts, (Shifts{45, -20, 10}));
  EXPECT_EQ(tone::ConvertColorAdjust(tone::kAverageColor, {100, 200, 50}).average, (std::array<BYTE, 3>{100, 200, 50}));
}

// The dialog's two levels become the input bounds over the output range 0..255. A low level above
// the high one inverts.
TEST(ToneModes, HistogramMapsTheTwoLevelsToTheFullRange) {
  ExpectLevels(tone::HistogramLevels(20, 200, 2), {0, 255, 20, 200, 2}, "20..200 green");
  ExpectLevels(tone::HistogramLevels(0, 255, 0), {0, 255, 0, 255, 0}, "the start: identity");
  ExpectLevels(tone::HistogramLevels(255, 0, 3), {0, 255, 255, 0, 3}, "blue inverted");
}

// A missing mode gives a null row, and its converted arguments are all zero.
TEST(ToneModes, AModeOutsideTheTablesHasNoRowAndZeroArguments) {
  EXPECT_EQ(tone::FindToneLevelMode(0), nullptr);
  EXPECT_EQ(tone::FindToneLevelMode(5), nullptr);
  EXPECT_EQ(tone::FindColorAdjustMode(6), nullptr);
  EXPECT_EQ(tone::ConvertToneLevel(7, 100).level, 0);
  EXPECT_EQ(tone::ConvertColorAdjust(0, {1, 2, 3}).shifts, (std::array<short, 3>{0, 0, 0}));
}

// Every row starts its sliders inside their ranges, and the gamma's
// read-outs show tenths.
TEST(ToneModes, RowsStartInsideTheirRangesAndGammaReadsTenths) {
  // Every mode from kContrast to kTwoLevels must have a row, with each slider's start between its
  // minimum and maximum.
  for (int mode = tone::kContrast; mode <= tone::kTwoLevels; ++mode) {
    const tone::ToneLevelMode* row = tone::FindToneLevelMode(mode);
    ASSERT_NE(row, nullptr) << mode;
    for (const SliderMode& s : row->sliders) EXPECT_TRUE(s.minimum <= s.start && s.start <= s.maximum) << mode;
  }
  for (int mode = tone::kColorBalance; mode <= tone::kGamma; ++mode) {
    const tone::ColorAdjustMode* row = tone::FindColorAdjustMode(mode);
    ASSERT_NE(row, nullptr) << mode;
    for (const SliderMode& s : row->sliders) {
      EXPECT_TRUE(s.minimum <= s.start && s.start <= s.maximum) << mode;
      // Only the gamma row's sliders have a readOut function.
      EXPECT_EQ(s.readOut != nullptr, mode == tone::kGamma) << mode;
    }
  }
  // The gamma readOut prints a position as tenths with one decimal.
  const auto tenths = tone::FindColorAdjustMode(tone::kGamma)->sliders[0].readOut;
  const std::vector<std::string> shown = {tenths(5), tenths(10), tenths(25), tenths(50)};
  EXPECT_EQ(shown, (std::vector<std::string>{"0.5", "1.0", "2.5", "5.0"}));
}

}  // namespace
