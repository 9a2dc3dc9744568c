/*
 * Checks the table of two-colour dialog modes: 23 rows, one for each mode from 1 to 23. Each row
 * holds its command, title, slider, stored colour keys with defaults, hidden controls and anchor.
 * The conversions from slider positions and COLORREFs are checked too. So is the preview registry,
 * which RegisterTwoColorPreviews and gradient::RegisterGradientPreviews fill between them and
 * which is looked up by mode.
 */
#include "filters/common/twocolormodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filters/gradient/gradientpreview.h"
#include "filters/tone/twocolor.h"
#include "res/commands.h"
#include "res/resource_print.h"

namespace {
using namespace twocolor;

// True when the control id is in the row's hidden list.
bool Hides(const TwoColorMode& row, int id) { return std::ranges::find(row.hidden, id) != row.hidden.end(); }

// Mode 0 and mode 24 lie outside the table, so both give null.
TEST(TwoColorModes, EveryModeOnce) {
  ASSERT_EQ(TwoColorModes().size(), 23u);
  for (int mode = 1; mode <= 23; ++mode) {
    const TwoColorMode* row = FindTwoColorMode(mode);
    ASSERT_NE(row, nullptr) << mode;
    EXPECT_EQ(row->mode, mode);
  }
  EXPECT_EQ(FindTwoColorMode(0), nullptr);
  EXPECT_EQ(FindTwoColorMode(24), nullptr);
}

// Sampled rows. A slider with a null caption is hidden, and its range is then left unchecked.
TEST(TwoColorModes, Rows) {
  const struct {
    int mode;
    int command;
    const char* title;
    int minimum, maximum, start;  // 0, 0, 0: hidden
    const char* caption;
    const char* key1;
    COLORREF default2;
    bool whiteBase, note, fadeHides;
    Anchor anchor;
  } cases[] = {
      {1, ID_FILTER_COLOR_TWO_COLORS, "カラーフィルタ（２色指定）", 0, 0, 0, nullptr, "ColorFilter1", 0xFF0000, false,
       false, false, Anchor::kNone},
      {2, ID_GRADIENT_LEFT_TO_RIGHT, "グラデーション（左から右へ）", 0, 100, 50, "色の片寄り", "ColorGra1", 0xFFFFFF,
       true, false, false, Anchor::kNone},
      {4, ID_GRADIENT_CENTER_TO_CIRCLE, "グラデーション（中心から円周へ）", 50, 150, 100, "色の片寄り", "ColorGra1",
       0xFFFFFF, true, false, false, Anchor::kCentre},
      {5, ID_GRADIENT_CIRCLE_BOTTOM_RIGHT, "グラデーション（右下中心の円）", 50, 150, 100, "色の片寄り", "ColorGra1",
       0xFFFFFF, true, false, false, Anchor::kBottomRight},
      {13, 33037, "グラデーション（左下から上と右へ）", 50, 150, 100, "色の片寄り", "ColorGra1", 0xFFFFFF, true, false,
       false, Anchor::kBottomLeft},
      {14, 33036, "グラデーション（左上から下と右へ）", 50, 150, 100, "色の片寄り", "ColorGra1", 0xFFFFFF, true, false,
       false, Anchor::kTopLeft},
      {16, ID_FILTER_PRINT_TWO_COLOR_ORDERED, "２色の印刷物（組織的）", 0, 0, 0, nullptr, "ColorGra1", 0xFFFFFF, false,
       true, false, Anchor::kNone},
      {18, ID_FILTER_PRINT_TWO_COLOR_THREE_LEVEL, "２色の印刷物（３値化）", 0, 0, 0, nullptr, "ColorGra1", 0xFFFFFF,
       false, true, false, Anchor::kNone},
      {19, ID_GRADIENT_FADE_RIGHT, "フェードアウト（右へ）", 0, 100, 50, "ぼかし位置", "ColorGra1", 0xFFFFFF, true,
       false, true, Anchor::kNone},
      {21, ID_GRADIENT_FADE_CIRCLE, "フェードアウト（円周へ）", 50, 150, 100, "ぼかし位置", "ColorGra1", 0xFFFFFF, true,
       false, true, Anchor::kCentre},
      {23, ID_GRADIENT_FADE_UP, "フェードアウト（上へ）", 0, 100, 50, "ぼかし位置", "ColorGra1", 0xFFFFFF, true, false,
       true, Anchor::kNone},
  };
  // Both families register before any lookup, so every mode finds a preview.
  RegisterTwoColorPreviews();
  gradient::RegisterGradientPreviews();
  for (const auto& c : cases) {
    const TwoColorMode& row = *FindTwoColorMode(c.mode);
    EXPECT_EQ(row.extra.command, c.command) << c.mode;
    EXPECT_STREQ(row.title, c.title);
    const SliderMode& slider = row.sliders[0];
    EXPECT_EQ(slider.hidden, c.caption == nullptr) << c.mode;
    if (c.caption) {
      EXPECT_EQ(slider.minimum, c.minimum) << c.mode;
      EXPECT_EQ(slider.maximum, c.maximum) << c.mode;
      EXPECT_EQ(slider.start, c.start) << c.mode;
      EXPECT_STREQ(slider.caption, c.caption);
    }
    EXPECT_STREQ(row.extra.keys.key1, c.key1);
    // Colour 1 defaults to white in every sampled row.
    EXPECT_EQ(row.extra.keys.default1, 0xFFFFFFu);
    EXPECT_EQ(row.extra.keys.default2, c.default2) << c.mode;
    EXPECT_EQ(row.extra.whiteBaseChecked, c.whiteBase) << c.mode;
    EXPECT_EQ(row.extra.coarserNote, c.note) << c.mode;
    EXPECT_EQ(row.extra.anchor, c.anchor) << c.mode;
    // The base radios show only in the gradients; colour 1 hides only in the fades.
    EXPECT_EQ(Hides(row, IDC_BASE_GROUP), c.mode < 2 || c.mode > 15) << c.mode;
    EXPECT_EQ(Hides(row, IDC_RADIO1), c.mode < 2 || c.mode > 15) << c.mode;
    EXPECT_EQ(Hides(row, IDC_COLOR_SWATCH), c.fadeHides) << c.mode;
    EXPECT_EQ(Hides(row, IDC_TWO_COLOR_BUTTON1), c.fadeHides) << c.mode;
    EXPECT_EQ(Hides(row, IDC_COLOR_GROUP), c.fadeHides) << c.mode;
    // Once both families have registered theirs, the two-colour filter and
    // the print looks preview the blend, the gradients and the fades their
    // own routines.
    EXPECT_NE(FindTwoColorPreview(c.mode), nullptr) << c.mode;
    // Mode 1 and modes 16 to 18 share the blend routine, so their lookups return the same pointer.
    // The other modes return a different one.
    EXPECT_EQ(FindTwoColorPreview(c.mode) == FindTwoColorPreview(1), c.mode == 1 || (c.mode >= 16 && c.mode <= 18))
        << c.mode;
  }
}

TEST(TwoColorModes, Conversions) {
  // Slider positions are hundredths, so 100 gives 1.0 and 37 gives 0.37. BiasFactor converts the
  // same way.
  EXPECT_EQ(FindTwoColorMode(4)->convert({100}), 1.0);
  EXPECT_EQ(FindTwoColorMode(2)->convert({37}), 37 * 0.01);
  EXPECT_EQ(BiasFactor(150), 150 * 0.01);
  // BytesOf splits the two COLORREFs, which hold red in the low byte, so 0xFF0000 gives blue 255.
  const Colors bytes = BytesOf(RGB(1, 2, 3), 0xFF0000);
  EXPECT_EQ(bytes.red1, 1);
  EXPECT_EQ(bytes.green1, 2);
  EXPECT_EQ(bytes.blue1, 3);
  EXPECT_EQ(bytes.red2, 0);
  EXPECT_EQ(bytes.green2, 0);
  EXPECT_EQ(bytes.blue2, 255);
  // The centre halves the sizes with truncation, so 7, 9 gives 3, 4. Corners use the width, the
  // height or 0.
  EXPECT_EQ(AnchorPoint(Anchor::kCentre, 7, 9), CPoint(3, 4));
  EXPECT_EQ(AnchorPoint(Anchor::kBottomRight, 7, 9), CPoint(7, 9));
  EXPECT_EQ(AnchorPoint(Anchor::kTopRight, 7, 9), CPoint(7, 0));
  EXPECT_EQ(AnchorPoint(Anchor::kBottomLeft, 7, 9), CPoint(0, 9));
}

// Mode 17's preview is the filter's blend. On bytes stored blue, green, red, black becomes colour
// 2 and white colour 1. The pixel 50, 100, 200 gives red 122, green 68, blue 50, as in the
// filter's worked example.
TEST(TwoColorModes, PrintLookPreviewIsTheFiltersBlend) {
  std::vector<BYTE> buffer = {0, 0, 0, 255, 255, 255, 50, 100, 200};
  TwoColorPreviewArgs args;
  args.args.bytes = BytesOf(RGB(250, 120, 10), RGB(0, 20, 90));
  RegisterTwoColorPreviews();
  FindTwoColorPreview(17)(buffer.data(), 3, 1, args);
  EXPECT_EQ(buffer, (std::vector<BYTE>{90, 20, 0, 10, 120, 250, 50, 68, 122}));
}

}  // namespace
