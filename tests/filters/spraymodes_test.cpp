// The spray dialog's 29 modes as one table: what each mode shows and which
// values its handler and preview get.
#include "filters/common/spraymodes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "filters/blur/haze.h"
#include "filters/common/spray.h"
#include "res/resource_art.h"
#include "tests/filters/filter_image.h"

namespace {

// A slider's four dialog properties compared as one value. The defaulted == compares every field,
// so a mismatch in any of them fails the EXPECT_EQ calls below.
struct Slider {
  int minimum, maximum, start;
  std::string caption;
  bool operator==(const Slider&) const = default;
};

// One row of the expected table. An empty slider2 means the mode's second slider must report no
// range. A null colorKey means the mode shows no extra controls.
struct Expected {
  int mode;
  std::string title;
  Slider slider1;
  std::optional<Slider> slider2;
  const char* colorKey;
};

// kRadius and kSand differ only in their start value, 10 against 100. The three sand-art modes use
// kSand.
const Slider kRadius{2, 300, 10, "半径"};
const Slider kSand{2, 300, 100, "半径"};

// Rows are in mode order 0 to 28, so a row's mode also equals its index. The loop still looks each
// mode up through FindSprayMode rather than relying on this.
const Expected kModes[] = {
    {0, "スプレー（均等）", kRadius, std::nullopt, nullptr},
    {1, "カットガラス（縦横）", kRadius, std::nullopt, nullptr},
    {2, "ブロックガラス", kRadius, std::nullopt, nullptr},
    {3, "砂絵", kSand, std::nullopt, nullptr},
    {4, "スプレー（水平）", kRadius, std::nullopt, nullptr},
    {5, "スプレー（垂直）", kRadius, std::nullopt, nullptr},
    {6, "スプレー（右上がり）", kRadius, std::nullopt, nullptr},
    {7, "スプレー（左上がり）", kRadius, std::nullopt, nullptr},
    {8, "スプレー（任意の角度）", kRadius, Slider{-90, 90, 0, "角度"}, nullptr},
    {9, "ライン（水平）", kRadius, std::nullopt, nullptr},
    {10, "ライン（垂直）", kRadius, std::nullopt, nullptr},
    {11, "油絵", {1, 5, 1, "半径"}, Slider{1, 50, 10, "粗さ"}, nullptr},
    {12, "ランダム（横）", {2, 300, 10, "幅"}, Slider{1, 50, 10, "高さ"}, nullptr},
    {13, "ランダム（縦）", {2, 300, 10, "高さ"}, Slider{1, 50, 10, "幅"}, nullptr},
    {14, "カットガラス（水平）", kRadius, std::nullopt, nullptr},
    {15, "カットガラス（垂直）", kRadius, std::nullopt, nullptr},
    {16, "ノイズ（全面カラー）", {1, 255, 50, "効果"}, std::nullopt, nullptr},
    {17, "ノイズ（全面グレー）", {1, 255, 50, "効果"}, std::nullopt, nullptr},
    {18, "エッジ（濃淡で描く）", {1, 254, 1, "閾値"}, Slider{-255, 255, -50, "濃淡"}, nullptr},
    {19, "エッジ（指定色で描く）", {1, 254, 1, "閾値"}, std::nullopt, "edge_color"},
    {20, "砂絵（単一色・白ベース）", kSand, std::nullopt, "sand2_color"},
    {21, "砂絵（単一色・黒ベース）", kSand, std::nullopt, "sand3_color"},
    {22, "パール", kRadius, std::nullopt, nullptr},
    {23, "もやをかける", kRadius, std::nullopt, nullptr},
    {24, "くすませる", kRadius, std::nullopt, nullptr},
    {25, "ほんのり光る", kRadius, std::nullopt, nullptr},
    {26, "スプレー（輪郭）", kRadius, Slider{0, 50, 10, "感度"}, nullptr},
    {27, "エッジ（カラーで描く）", {1, 255, 10, "半径"}, std::nullopt, nullptr},
    {28, "スプレー（白く）", kRadius, std::nullopt, nullptr},
};

// A null caption becomes an empty string, so building the std::string never reads through a null
// pointer.
Slider Of(const SliderMode& m) { return {m.minimum, m.maximum, m.start, m.caption ? m.caption : ""}; }

TEST(SprayModes, EveryModesSetUp) {
  for (const Expected& e : kModes) {
    const spray::SprayMode* row = spray::FindSprayMode(e.mode);
    ASSERT_NE(row, nullptr) << e.mode;
    EXPECT_EQ(row->title, e.title);
    EXPECT_EQ(Of(row->sliders[0]), e.slider1) << e.mode;
    // Whether the second slider has a range, what the table expects, and UsesSlider2 must all
    // agree for every mode.
    EXPECT_EQ(row->sliders[1].HasRange(), e.slider2.has_value()) << e.mode;
    if (e.slider2) {
      EXPECT_EQ(Of(row->sliders[1]), *e.slider2) << e.mode;
    }
    EXPECT_EQ(spray::UsesSlider2(e.mode), e.slider2.has_value());
    // The colour group: shown with its caption in the three colour modes only.
    EXPECT_EQ(spray::UsesDrawColor(e.mode), e.colorKey != nullptr) << e.mode;
    if (e.colorKey) {
      EXPECT_STREQ(row->extra.colorKey, e.colorKey);
      // The three colour controls must be listed in exactly this order. No other control may be
      // shown.
      EXPECT_EQ(std::vector<int>(row->shown.begin(), row->shown.end()),
                (std::vector<int>{IDC_DRAW_COLOR_GROUP, IDC_DRAW_COLOR_BUTTON, IDC_DRAW_COLOR_SWATCH}));
      ASSERT_EQ(row->texts.size(), 1u);
      EXPECT_EQ(row->texts[0].id, IDC_DRAW_COLOR_GROUP);
      EXPECT_STREQ(row->texts[0].text, "描画色");
    } else {
      EXPECT_TRUE(row->shown.empty());
    }
    // The "°" only in mode 8.
    EXPECT_EQ(row->sliders[1].readOut != nullptr, e.mode == 8) << e.mode;
    // The handlers pass the positions on unchanged.
    const spray::SprayArgs args = row->convert({17, -4});
    EXPECT_EQ(args.position1, 17);
    EXPECT_EQ(args.position2, -4);
  }
  EXPECT_EQ(spray::DegreesReadOut(-35), "-35°");
  // These modes are the first values just outside 0 to 28 on each side.
  for (const int mode : {-1, 29}) {
    EXPECT_EQ(spray::FindSprayMode(mode), nullptr);
    EXPECT_FALSE(spray::UsesSlider2(mode));
  }
}

TEST(SprayModes, PreviewsOfRegisteredModesAndTheRawRegionOtherwise) {
  // Only the art and noise families' routines: other tests of this binary
  // register their families' modes too (the liquid's pearl).
  for (int mode = 0; mode < spray::kSprayModeCount; ++mode) spray::RegisterSprayPreview(mode, nullptr);
  RegisterSprayPreviews();
  RegisterNoiseHazePreviews();
  FilterImage image = FilterImage::Random(14, 12, 3);
  const std::vector<BYTE> in = image.AsBuffer(image.image.pixels);
  // These are the modes that the art and noise registrations are expected to cover.
  const std::vector<int> registered = {0, 4, 5, 6, 7, 8, 16, 17, 23, 24, 26, 28};
  for (int mode = 0; mode < spray::kSprayModeCount; ++mode) {
    std::vector<BYTE> out = in;
    // The output starts as a copy of the input, so an unregistered mode must leave it unchanged.
    spray::PreviewSprayMode(mode, in.data(), out.data(), 14, 12, {10, 10});
    const bool has = std::find(registered.begin(), registered.end(), mode) != registered.end();
    EXPECT_EQ(spray::FindSprayPreview(mode) != nullptr, has) << mode;
    if (!has) {
      EXPECT_EQ(out, in) << mode;
    }
  }
  // Mode 0 shows the uniform spray.
  std::vector<BYTE> viaTable = in, direct = in;
  // Position 10 reaches the spray routine as its radius, 10, and the second position is ignored.
  // The EXPECT_NE below shows the preview really changed the picture, so the equality is not true
  // merely because nothing happened.
  spray::PreviewSprayMode(0, in.data(), viaTable.data(), 14, 12, {10, 0});
  PreviewSpray(in.data(), direct.data(), 14, 12, 10);
  EXPECT_EQ(viaTable, direct);
  EXPECT_NE(viaTable, in);
}

}  // namespace
