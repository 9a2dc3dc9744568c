/*
 * Holds the mode tables of the tone-level and colour-adjustment dialogs and the lookups over them.
 * Each row pairs a convert function, which turns slider positions into an argument struct, with a
 * preview adapter, which unpacks that struct into the matching tonepreview routine.
 * ConvertToneLevel, ConvertColorAdjust and the Preview functions all go through the row's own
 * convert, so the command and its preview get the same numbers. A mode missing from a table gives
 * default arguments or leaves the buffer untouched. Histogram correction has no table:
 * HistogramLevels fills LevelsArgs directly and PreviewHistogram hands them to PreviewLevels.
 */
#include "filters/common/tonemodes.h"

#include "filters/common/tonepreview.h"

namespace tone {

namespace {

// ---- tone level ---------------------------------------------------------------------
// A positive v stretches v..255 - v to 0..255, a negative one squeezes.
ToneLevelArgs ContrastArgs(const ToneLevelPositions& p) {
  // The fields are outLow 0, outHigh 255, inLow v, inHigh 255 - v, channel 0. For v = -50 the
  // input range becomes -50..305, so 0 maps to about 35 and 255 to about 219. The slider's ±100
  // range never lets the two bounds meet.
  const float v = float(p[0]);
  return {.levels = {0, 255, v, 255 - v, 0}};
}
// The slider's range is -100..100, so the short cast never narrows the value.
ToneLevelArgs BrightnessArgs(const ToneLevelPositions& p) { return {.amount = short(p[0])}; }
// Posterization and two levels share this conversion: the single position is passed through as the
// level count or as the threshold.
ToneLevelArgs LevelArgs(const ToneLevelPositions& p) { return {.level = p[0]}; }

void PreviewContrast(BYTE* b, int w, int h, const ToneLevelArgs& a) {
  PreviewLevels(b, w, h, a.levels.outLow, a.levels.outHigh, a.levels.inLow, a.levels.inHigh, a.levels.channel);
}
void PreviewBrightnessArgs(BYTE* b, int w, int h, const ToneLevelArgs& a) { PreviewBrightness(b, w, h, a.amount); }
void PreviewPosterizeArgs(BYTE* b, int w, int h, const ToneLevelArgs& a) { PreviewPosterize(b, w, h, a.level); }
void PreviewTwoToneArgs(BYTE* b, int w, int h, const ToneLevelArgs& a) { PreviewTwoTone(b, w, h, a.level); }

constexpr ToneLevelMode kToneLevelModes[] = {
    {.mode = kContrast, .title = "コントラスト", .sliders = {{{-100, 100, 0, ""}}},
     .convert = ContrastArgs, .preview = PreviewContrast},
    {.mode = kBrightness, .title = "明るさ", .sliders = {{{-100, 100, 0, ""}}},
     .convert = BrightnessArgs, .preview = PreviewBrightnessArgs},
    {.mode = kPosterize, .title = "ポスタリゼーション", .sliders = {{{2, 10, 4, "階調数"}}},
     .convert = LevelArgs, .preview = PreviewPosterizeArgs},
    {.mode = kTwoLevels, .title = "二階調", .sliders = {{{0, 255, 128, "閾値"}}},
     .convert = LevelArgs, .preview = PreviewTwoToneArgs},
};

// ---- colour adjustment ------------------------------------------------------------------
using Means = std::array<std::int64_t, 3>;

// Every three-slider signed mode stores its positions here. The widest range is ±255, which fits a
// short.
ColorAdjustArgs ShiftArgs(const ColorAdjustPositions& p) {
  return {.shifts = {short(p[0]), short(p[1]), short(p[2])}};
}
// The average-colour sliders run 0..255, so the BYTE casts keep each position exactly.
ColorAdjustArgs AverageArgs(const ColorAdjustPositions& p) {
  return {.average = {BYTE(p[0]), BYTE(p[1]), BYTE(p[2])}};
}
// The positions are tenths: the start 10 is a gamma of 1.0.
ColorAdjustArgs GammaArgs(const ColorAdjustPositions& p) {
  return {.gamma = {p[0] * 0.1, p[1] * 0.1, p[2] * 0.1}};
}

// Only the average-colour adapter reads the means. The other adapters take and ignore them so that
// every row has the one preview signature.
void PreviewBalanceArgs(BYTE* b, int w, int h, const ColorAdjustArgs& a, const Means&) {
  PreviewColorBalance(b, w, h, a.shifts[0], a.shifts[1], a.shifts[2]);
}
void PreviewCmyArgs(BYTE* b, int w, int h, const ColorAdjustArgs& a, const Means&) {
  PreviewChangeCMY(b, w, h, a.shifts[0], a.shifts[1], a.shifts[2]);
}
void PreviewHueSaturationArgs(BYTE* b, int w, int h, const ColorAdjustArgs& a, const Means&) {
  PreviewHueSaturation(b, w, h, a.shifts[0], a.shifts[1], a.shifts[2]);
}
void PreviewAverageArgs(BYTE* b, int w, int h, const ColorAdjustArgs& a, const Means& means) {
  PreviewColorAverage(b, w, h, a.average[0], a.average[1], a.average[2], means);
}
void PreviewGammaArgs(BYTE* b, int w, int h, const ColorAdjustArgs& a, const Means&) {
  PreviewGamma(b, w, h, a.gamma[0], a.gamma[1], a.gamma[2]);
}

// A symmetric slider starting at 0 with no read-out function.
constexpr SliderMode Signed(int range, const char* caption) { return {-range, range, 0, caption}; }
// An asymmetric slider. The gamma rows pass FormatTenths as their read-out.
constexpr SliderMode Channel(int minimum, int maximum, int start, const char* caption,
                             std::string (*readOut)(int) = nullptr) {
  return {minimum, maximum, start, caption, readOut};
}

constexpr ColorAdjustMode kColorAdjustModes[] = {
    {.mode = kColorBalance, .title = "カラーバランス",
     .sliders = {Signed(255, "シアン～赤"), Signed(255, "マゼンダ～緑"), Signed(255, "黄色～青")},
     .convert = ShiftArgs, .preview = PreviewBalanceArgs},
    {.mode = kCmyBalance, .title = "シアン・マゼンダ・イエロー　カラー調整",
     .sliders = {Signed(100, "   C"), Signed(100, "   M"), Signed(100, "   Y")},
     .convert = ShiftArgs, .preview = PreviewCmyArgs},
    {.mode = kHueSaturation, .title = "色相・彩度・輝度",
     .sliders = {Signed(180, "色相"), Signed(255, "彩度"), Signed(255, "輝度")},
     .convert = ShiftArgs, .preview = PreviewHueSaturationArgs},
    {.mode = kAverageColor, .title = "平均色調整",
     .sliders = {Channel(0, 255, 128, "   R"), Channel(0, 255, 128, "   G"), Channel(0, 255, 128, "   B")},
     .convert = AverageArgs, .preview = PreviewAverageArgs},
    {.mode = kGamma, .title = "ガンマ補正",
     .sliders = {Channel(5, 50, 10, "   R", FormatTenths), Channel(5, 50, 10, "   G", FormatTenths),
                 Channel(5, 50, 10, "   B", FormatTenths)},
     .convert = GammaArgs, .preview = PreviewGammaArgs},
};

}  // namespace

const ToneLevelMode* FindToneLevelMode(int mode) { return FindMode(kToneLevelModes, mode); }

ToneLevelArgs ConvertToneLevel(int mode, int position) {
  const ToneLevelMode* row = FindToneLevelMode(mode);
  // An unknown mode gives the defaults: identity levels, an amount of 0 and a level of 0.
  return row ? row->convert({position}) : ToneLevelArgs{};
}

const ColorAdjustMode* FindColorAdjustMode(int mode) { return FindMode(kColorAdjustModes, mode); }

ColorAdjustArgs ConvertColorAdjust(int mode, const ColorAdjustPositions& positions) {
  const ColorAdjustMode* row = FindColorAdjustMode(mode);
  // An unknown mode gives all-zero shifts, averages and gammas.
  return row ? row->convert(positions) : ColorAdjustArgs{};
}

LevelsArgs HistogramLevels(int minLevel, int maxLevel, int channel) {
  // The output is always 0..255 and the input is minLevel..maxLevel. For example, 20..220
  // stretches by 255 / 200.
  return {0, 255, float(minLevel), float(maxLevel), channel};
}

void PreviewColorAdjust(BYTE* buffer, int width, int height, int mode, int position1, int position2, int position3,
                        const std::array<std::int64_t, 3>& means) {
  // The means are passed through unchanged. Only the average-colour row uses them.
  if (const ColorAdjustMode* row = FindColorAdjustMode(mode))
    row->preview(buffer, width, height, row->convert({position1, position2, position3}), means);
}

void PreviewToneLevel(BYTE* buffer, int width, int height, int mode, int position) {
  // Null is returned for modes other than 1..4, and the buffer is then left as it is.
  if (const ToneLevelMode* row = FindToneLevelMode(mode)) row->preview(buffer, width, height, row->convert({position}));
}

void PreviewHistogram(BYTE* buffer, int width, int height, int minLevel, int maxLevel, int channel) {
  const LevelsArgs a = HistogramLevels(minLevel, maxLevel, channel);
  PreviewLevels(buffer, width, height, a.outLow, a.outHigh, a.inLow, a.inHigh, a.channel);
}

}  // namespace tone
