// The image methods of the blur family, as routines over the image. Each
// reads and writes the planes its command names and makes the row steps of
// its command's progress range.
#pragma once

class CPmImage;

namespace blur {

// Base plane to current plane (allocated zero-filled when absent): the
// unsharp mask with the blurred value of kernel / divisor (see unsharp.h).
// One row step per interior row.
void UnsharpMask(CPmImage& image, const short* kernel, int side, int divisor, float amount);

// Base plane to current plane: the gaussian of standard deviation sigma as
// a horizontal pass (one row step per row) into the current plane, copied
// over the base plane, then a vertical pass from it (one row step per
// column). Taps outside the image are skipped and the weights renormalised.
void GaussianBlur(CPmImage& image, double sigma);

// The strong blur of a level 1..5: the current plane copied to the over
// plane, level + 1 in-place passes of the level-5 blur kernel there, the
// result copied back and the over plane freed. The base plane is untouched.
void StrongBlur(CPmImage& image, int level);

// The flow of a direction 1..9 and a strength 1..5: the base plane copied
// to the over plane, strength + 1 in-place passes of the flow kernel there,
// the base plane freed, the result copied to the current plane and the over
// plane freed.
void FlowBlur(CPmImage& image, int direction, int strength);

}  // namespace blur
