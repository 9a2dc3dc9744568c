/*
 * Holds the spray dialog's table of 29 modes and the per-mode preview slots that families fill in.
 * The rows are built from two helpers: plain rows carry up to two sliders, and colour rows also
 * show the colour group and name the colour's profile key. Lookups for the dialog go through
 * FindSprayMode. Previews are indexed directly by mode number and may be missing, in which case
 * PreviewSprayMode draws nothing.
 */
#include "filters/common/spraymodes.h"

#include "res/resource_art.h"

namespace spray {

namespace {

// Only the two positions are set; the colour is left at its default, and colour modes read it from
// the dialog instead.
SprayArgs Positions(const SprayPositions& p) { return {p[0], p[1]}; }

constexpr SliderMode kRadius{2, 300, 10, "半径"};
// It matches kRadius except for its third value, 100, which the sand-art modes use.
constexpr SliderMode kSand{2, 300, 100, "半径"};
constexpr SliderMode kEffect{1, 255, 50, "効果"};
constexpr SliderMode kThreshold{1, 254, 1, "閾値"};
constexpr SliderMode kNone{};

// These controls are shown only for the modes built with WithColor, and the group's caption is set
// from kColorGroupText.
constexpr int kColorGroup[] = {IDC_DRAW_COLOR_GROUP, IDC_DRAW_COLOR_BUTTON, IDC_DRAW_COLOR_SWATCH};
constexpr ControlText kColorGroupText[] = {{IDC_DRAW_COLOR_GROUP, "描画色"}};

constexpr SprayMode Plain(int mode, const char* title, SliderMode slider1 = kRadius, SliderMode slider2 = kNone) {
  return {.mode = mode, .title = title, .sliders = {slider1, slider2}, .convert = Positions};
}
// The second slider is always empty, so a colour mode has one slider plus the colour group.
constexpr SprayMode WithColor(int mode, const char* title, SliderMode slider1, const char* key) {
  return {.mode = mode, .title = title, .sliders = {slider1, kNone}, .convert = Positions,
          .shown = kColorGroup, .texts = kColorGroupText, .extra = {key}};
}

// The rows are listed in mode order 0 .. 28, one per mode number.
constexpr SprayMode kSprayModes[kSprayModeCount] = {
    Plain(0, "スプレー（均等）"),
    Plain(1, "カットガラス（縦横）"),
    Plain(2, "ブロックガラス"),
    Plain(3, "砂絵", kSand),
    Plain(4, "スプレー（水平）"),
    Plain(5, "スプレー（垂直）"),
    Plain(6, "スプレー（右上がり）"),
    Plain(7, "スプレー（左上がり）"),
    Plain(8, "スプレー（任意の角度）", kRadius, {-90, 90, 0, "角度", DegreesReadOut}),
    Plain(9, "ライン（水平）"),
    Plain(10, "ライン（垂直）"),
    Plain(11, "油絵", {1, 5, 1, "半径"}, {1, 50, 10, "粗さ"}),
    Plain(12, "ランダム（横）", {2, 300, 10, "幅"}, {1, 50, 10, "高さ"}),
    Plain(13, "ランダム（縦）", {2, 300, 10, "高さ"}, {1, 50, 10, "幅"}),
    Plain(14, "カットガラス（水平）"),
    Plain(15, "カットガラス（垂直）"),
    Plain(16, "ノイズ（全面カラー）", kEffect),
    Plain(17, "ノイズ（全面グレー）", kEffect),
    Plain(18, "エッジ（濃淡で描く）", kThreshold, {-255, 255, -50, "濃淡"}),
    WithColor(19, "エッジ（指定色で描く）", kThreshold, "edge_color"),
    WithColor(20, "砂絵（単一色・白ベース）", kSand, "sand2_color"),
    WithColor(21, "砂絵（単一色・黒ベース）", kSand, "sand3_color"),
    Plain(22, "パール"),
    Plain(23, "もやをかける"),
    Plain(24, "くすませる"),
    Plain(25, "ほんのり光る"),
    Plain(26, "スプレー（輪郭）", kRadius, {0, 50, 10, "感度"}),
    Plain(27, "エッジ（カラーで描く）", {1, 255, 10, "半径"}),
    Plain(28, "スプレー（白く）"),
};

// An empty slot means no preview routine, and the dialog then shows the raw region.
SprayPreview g_previews[kSprayModeCount] = {};

}  // namespace

std::string DegreesReadOut(int position) { return std::to_string(position) + "°"; }

const SprayMode* FindSprayMode(int mode) { return FindMode(kSprayModes, mode); }

SprayPreview FindSprayPreview(int mode) {
  // A mode outside 0 .. kSprayModeCount - 1 gives null rather than reading past the array.
  return mode >= 0 && mode < kSprayModeCount ? g_previews[mode] : nullptr;
}

void RegisterSprayPreview(int mode, SprayPreview preview) {
  // A second registration for the same mode replaces the first; an out-of-range mode is ignored.
  if (mode >= 0 && mode < kSprayModeCount) g_previews[mode] = preview;
}

bool UsesSlider2(int mode) {
  const SprayMode* row = FindSprayMode(mode);
  return row && row->sliders[1].HasRange();
}

bool UsesDrawColor(int mode) {
  const SprayMode* row = FindSprayMode(mode);
  // True only for rows built with WithColor (modes 19, 20 and 21), since only they set a colour
  // key.
  return row && row->extra.colorKey;
}

void PreviewSprayMode(int mode, const BYTE* in, BYTE* out, int width, int height, const SprayArgs& args) {
  // Modes with no registered routine leave out untouched.
  if (SprayPreview preview = FindSprayPreview(mode)) preview(in, out, width, height, args);
}

}  // namespace spray
