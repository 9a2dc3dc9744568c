/*
 * Turns the dialogs' slider positions into each method's arguments and preview routine, and
 * supplies the progress-range arithmetic, the read-out texts and the decimal parser. Each mode is
 * a row in a table. FindBlurMode and FindUnsharpMode look a row up by its mode id. ConvertBlur and
 * ConvertUnsharp apply the row's convert function. The dialogs call the row's convert and preview
 * directly, while the handlers go through Convert* at OK. Because both paths use the same row, the
 * preview and the command build the same arguments.
 */
#include "filters/blur/blurmodes.h"

#include <algorithm>
#include <cstdint>

#include "filters/blur/blurkernels.h"
#include "filters/blur/blurpreview.h"

namespace blur {

Convolution BlurConvolution(int level) { return {BlurKernel(level), BlurSide(level), BlurDivisor(level)}; }

Convolution SharpenConvolution(int level) { return {SharpenKernel(level), kSharpenSide, SharpenDivisor(level)}; }

// Appends "0%" to the step, which makes the text the step times 10 percent: step 1 gives "10%",
// and step 40 gives "400%".
std::string UnsharpAmountText(int step) { return std::to_string(step) + "0%"; }

std::string FlowDirectionText(int direction) {
  static const char* const kTexts[kFlowDirections] = {"0°",   "25°",  "45°",  "75°", "90°",
                                                      "115°", "135°", "165°", "180°"};
  // Clamped like FlowKernel, so the text always names the kernel that actually runs.
  return kTexts[std::clamp(direction, 1, kFlowDirections) - 1];
}

int BlurProgressUpper(int mode, int position, int width, int height) {
  switch (mode) {
    // Strong blur makes level + 1 passes of height row steps, plus one height for the snapshot.
    // For example, level 3 on 100 rows gives 5 * 100 = 500.
    case 3: return (position + 2) * height;
    // Gaussian blur makes one step per row and one per column, plus the snapshot. For example, a
    // 200 x 100 image gives 200 + 200 = 400.
    case 4: return width + 2 * height;
    default: return 2 * height;
  }
}

int UnsharpProgressUpper(int mode, int position2, int height) {
  // Flow makes strength + 1 passes, plus the snapshot. For example, strength 2 on 50 rows gives
  // 200.
  return mode == 5 ? (position2 + 2) * height : 2 * height;
}

int DecimalValue(std::string_view text) {
  std::size_t k = 0;
  while (k < text.size() && (text[k] == ' ' || (text[k] >= '\t' && text[k] <= '\r'))) ++k;
  bool negative = false;
  // A lone sign with no digits gives 0.
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
  std::uint32_t value = 0;
  // Unsigned arithmetic wraps instead of overflowing. Parsing stops at the first non-digit, so
  // "12ab" gives 12.
  for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) value = value * 10u + std::uint32_t(text[k] - '0');
  // For example, "-5" gives 0u - 5, which reads back as -5, and "4294967295" gives -1.
  return std::int32_t(negative ? 0u - value : value);
}

namespace {

BlurArgs BlurLevelArgs(const BlurPositions& p) { return {.convolution = BlurConvolution(p[0]), .level = p[0]}; }
BlurArgs SharpenArgs(const BlurPositions& p) { return {.convolution = SharpenConvolution(p[0]), .level = p[0]}; }
BlurArgs StrongBlurArgs(const BlurPositions& p) {
  // Always uses the level-5 kernel. The slider's level only sets the passes: level 2 gives 3
  // passes.
  return {.convolution = BlurConvolution(kMaxLevel), .level = p[0], .passes = StrongBlurPasses(p[0])};
}
// Sigma is the slider position itself, 3..100.
BlurArgs GaussianArgs(const BlurPositions& p) { return {.sigma = double(p[0])}; }

void PreviewOnce(const BYTE* in, BYTE* out, int w, int h, const BlurArgs& a, IPreviewProgress* progress) {
  PreviewConvolve(in, out, w, h, a.convolution.weights, a.convolution.side, a.convolution.divisor, progress);
}
void PreviewPasses(const BYTE* in, BYTE* out, int w, int h, const BlurArgs& a, IPreviewProgress* progress) {
  PreviewConvolveRepeated(in, out, w, h, a.convolution.weights, a.convolution.side, a.convolution.divisor, a.passes,
                          progress);
}
// The gaussian preview takes no progress, so the bar does not move.
void PreviewSigma(const BYTE* in, BYTE* out, int w, int h, const BlurArgs& a, IPreviewProgress*) {
  PreviewGaussian(in, out, w, h, a.sigma);
}

constexpr SliderMode kLevels = {kMinLevel, kMaxLevel, kMinLevel};

constexpr BlurMode kBlurModes[] = {
    {.mode = kBlur, .title = "ぼかし", .sliders = {kLevels}, .convert = BlurLevelArgs, .preview = PreviewOnce},
    {.mode = kSharpen, .title = "シャープ", .sliders = {kLevels}, .convert = SharpenArgs, .preview = PreviewOnce},
    {.mode = kStrongBlur, .title = "ぼかし強", .sliders = {kLevels}, .convert = StrongBlurArgs,
     .preview = PreviewPasses},
    {.mode = kGaussianBlur, .title = "ガウスぼかし", .sliders = {{{3, 100, 3}}}, .convert = GaussianArgs,
     .preview = PreviewSigma},
};

UnsharpArgs UnsharpMaskArgs(const UnsharpPositions& p) {
  // Tenths: step 15 gives an amount of 1.5.
  return {.convolution = BlurConvolution(p[0]), .amount = UnsharpAmount(p[1])};
}
// The positions are passed through unchanged. FlowKernel and FlowDirectionText do the clamping.
UnsharpArgs FlowArgs(const UnsharpPositions& p) { return {.direction = p[0], .strength = p[1]}; }

void PreviewUnsharpArgs(const BYTE* in, BYTE* out, int w, int h, const UnsharpArgs& a, IPreviewProgress* progress) {
  PreviewUnsharp(in, out, w, h, a.convolution.weights, a.convolution.side, a.convolution.divisor, a.amount, progress);
}
// The flow kernel in the preview's storage: the buffer runs top-down.
void PreviewFlow(const BYTE* in, BYTE* out, int w, int h, const UnsharpArgs& a, IPreviewProgress* progress) {
  // Strength 3 gives 4 passes. The divisor 58 is the flow kernel's sum.
  PreviewConvolveRepeated(in, out, w, h, FlowKernel(a.direction, FlowStorage::kPreview), kFlowSide, kFlowDivisor,
                          FlowPasses(a.strength), progress);
}

constexpr UnsharpMode kUnsharpModes[] = {
    {.mode = kUnsharpMask, .title = "アンシャープマスク",
     .sliders = {SliderMode{1, 5, 1, "半径"}, SliderMode{1, 40, 1, "適用", UnsharpAmountText}},
     .convert = UnsharpMaskArgs, .preview = PreviewUnsharpArgs},
    {.mode = kFlow, .title = "流れるように",
     .sliders = {SliderMode{1, kFlowDirections, 1, "角度", FlowDirectionText}, SliderMode{1, 5, 1, "強度"}},
     .convert = FlowArgs, .preview = PreviewFlow},
};

}  // namespace

const BlurMode* FindBlurMode(int mode) { return FindMode(kBlurModes, mode); }

BlurArgs ConvertBlur(int mode, int position) {
  const BlurMode* row = FindBlurMode(mode);
  // A mode with no row yields default, zeroed arguments.
  return row ? row->convert({position}) : BlurArgs{};
}

const UnsharpMode* FindUnsharpMode(int mode) { return FindMode(kUnsharpModes, mode); }

UnsharpArgs ConvertUnsharp(int mode, const UnsharpPositions& positions) {
  const UnsharpMode* row = FindUnsharpMode(mode);
  // Same fallback as ConvertBlur for an unknown mode.
  return row ? row->convert(positions) : UnsharpArgs{};
}

}  // namespace blur
