// The blur family's commands in numbers, without Qt: what each dialog mode
// passes to its method, read by the handlers, the dialogs and the tests.
//
// CBlurDlg: mode 1 blur, 2 sharpen, 3 strong blur (levels 1..5), 4
// gaussian blur (sigma 3..100). CUnsharpMaskDlg: mode 4 unsharp mask
// (radius level 1..5, amount step 1..40), mode 5 flow (direction 1..9,
// strength 1..5). The custom filter has no mode.
#pragma once

#include <string>
#include <string_view>

namespace blur {

struct Convolution {
  const short* kernel;
  int side;
  int divisor;
};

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

}  // namespace blur
