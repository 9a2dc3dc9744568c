/*
 * Holds the liquid dialog's three mode rows and looks a row up by mode number. Each row pairs its
 * slider settings with FromPositions, which turns the two positions into softness or effect and a
 * metal amount. It also pairs them with a preview routine that forwards those values to the molten
 * metal or illustration preview.
 */
#include "filters/liquid/liquidmodes.h"

#include <string>

#include "filters/liquid/liquid.h"

namespace liquid {
namespace {

// Gloss position 10 gives amount 70, and position 70 gives 10.
LiquidArgs FromPositions(const LiquidPositions& p) { return {p[0], GlossAmount(p[1])}; }

// These only shape the read-out text. The methods still get the raw position: effect 31 reads 1
// but weighs 31.
std::string MinusTen(int position) { return std::to_string(position - 10); }
std::string MinusThirty(int position) { return std::to_string(position - 30); }

void PreviewGray(const BYTE* in, BYTE* out, int w, int h, const LiquidArgs& a) {
  PreviewMoltenMetal(in, out, w, h, a.softness, a.amount, true);
}
void PreviewColor(const BYTE* in, BYTE* out, int w, int h, const LiquidArgs& a) {
  PreviewMoltenMetal(in, out, w, h, a.softness, a.amount, false);
}
void PreviewIllustrationArgs(const BYTE* in, BYTE* out, int w, int h, const LiquidArgs& a) {
  // The order swaps here: the amount goes first, then the effect as the mixing weight.
  PreviewIllustration(in, out, w, h, a.amount, a.softness);
}

constexpr SliderMode kSoftness{1, 5, 1, "やわらかさ"};
constexpr SliderMode kMoltenGloss{10, 70, 10, "光沢", MinusTen};

constexpr LiquidMode kModes[] = {
    {.mode = kMoltenMetalGray, .title = "溶けた金属（グレー）", .sliders = {kSoftness, kMoltenGloss},
     .convert = FromPositions, .preview = PreviewGray},
    {.mode = kMoltenMetalColor, .title = "溶けた金属（カラー）", .sliders = {kSoftness, kMoltenGloss},
     .convert = FromPositions, .preview = PreviewColor},
    {.mode = kIllustration, .title = "イラスト",
     .sliders = {SliderMode{31, 150, 31, "効果", MinusThirty}, SliderMode{30, 70, 30, "光沢", MinusThirty}},
     .convert = FromPositions, .preview = PreviewIllustrationArgs},
};

}  // namespace

const LiquidMode* FindLiquidMode(int mode) { return FindMode(kModes, mode); }

}  // namespace liquid
