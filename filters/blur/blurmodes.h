// The blur family's commands in numbers, without Qt: what each dialog mode
// passes to its method, read by the handlers, the dialogs and the tests.
//
// CBlurDlg: mode 1 blur, 2 sharpen, 3 strong blur (levels 1..5), 4
// gaussian blur (sigma 3..100). CUnsharpMaskDlg: mode 4 unsharp mask
// (radius level 1..5, amount step 1..40), mode 5 flow (direction 1..9,
// strength 1..5). The custom filter has no mode.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/dialogmodes.h"
#include "engine/blurkernel.h"
#include "filters/blur/blurpreview.h"
#include "platform/core/wintypes.h"

namespace blur {

// A kernel with its side and divisor, as the engine's convolutions take it.
using Convolution = ConvolutionKernel;

// Blur and unsharp radius: the blur kernel of the level.
Convolution BlurConvolution(int level);
Convolution SharpenConvolution(int level);
// The strong blur's passes of the level-5 kernel, and the flow's passes.
inline int StrongBlurPasses(int level) { return level + 1; }
inline int FlowPasses(int strength) { return strength + 1; }
// The unsharp amount of a step of the amount slider: tenths, held as a float.
inline float UnsharpAmount(int step) { return float(step * 0.1); }

// The read-outs: the amount in percent ("10%" for step 1) and the flow's
// direction texts ("0°", "25°", ... "180°"; the kernels run at 22.5° steps).
std::string UnsharpAmountText(int step);
std::string FlowDirectionText(int direction);

// The upper end of the main progress bar's range (from 0) for each
// command on an image of width x height: the method's row steps plus the
// height for the snapshot file.
int BlurProgressUpper(int mode, int position, int width, int height);
int UnsharpProgressUpper(int mode, int position2, int height);
inline int CustomProgressUpper(int height) { return 2 * height; }

// The custom filter's preview reads its fields as the C library's decimal
// conversion does: leading blanks skipped, an optional sign, the digits up
// to the first other character, 0 when there is no number. Digits beyond
// the int range wrap modulo 2^32 (only the low 16 bits of a weight count).
int DecimalValue(std::string_view text);

// ---- the mode tables -------------------------------------------------------------
// What each mode shows and how the slider positions become its method's
// arguments; the handler, the dialog and the preview read the same row.

enum BlurModeId { kBlur = 1, kSharpen = 2, kStrongBlur = 3, kGaussianBlur = 4 };

struct BlurArgs {
  Convolution convolution{};  // blur, sharpen; strong blur: the level-5 kernel
  int level = 0;              // blur, sharpen, strong blur
  int passes = 0;             // strong blur
  double sigma = 0;           // gaussian blur
};
using BlurPositions = std::array<int, 1>;
// preview(in, out, width, height, args, progress) over preview buffers.
using BlurMode =
    DialogMode<1, BlurArgs (*)(const BlurPositions&),
               void (*)(const BYTE* in, BYTE* out, int width, int height, const BlurArgs&, IPreviewProgress*)>;
const BlurMode* FindBlurMode(int mode);
BlurArgs ConvertBlur(int mode, int position);

enum UnsharpModeId { kUnsharpMask = 4, kFlow = 5 };

struct UnsharpArgs {
  Convolution convolution{};  // unsharp: the blur kernel of the radius
  float amount = 0;           // unsharp
  int direction = 0;          // flow
  int strength = 0;           // flow
};
using UnsharpPositions = std::array<int, 2>;
using UnsharpMode =
    DialogMode<2, UnsharpArgs (*)(const UnsharpPositions&),
               void (*)(const BYTE* in, BYTE* out, int width, int height, const UnsharpArgs&, IPreviewProgress*)>;
const UnsharpMode* FindUnsharpMode(int mode);
UnsharpArgs ConvertUnsharp(int mode, const UnsharpPositions& positions);

}  // namespace blur
