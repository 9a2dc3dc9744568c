// The image methods of the print looks, the two-colour filter, resizing
// and the tilings: each runs its routine over this image.
#include <optional>

#include "engine/pmimage.h"
#include "filters/tone/halftone.h"
#include "filters/tone/resize.h"
#include "filters/tone/tiling.h"
#include "filters/tone/twocolor.h"

// Each method hands this image to its printlook routine and passes the matrix and its size through
// as given.
void CPmImage::ApplyPrintMonoOrdered(const int* matrix, int size) { printlook::MonoOrdered(*this, matrix, size); }
void CPmImage::ApplyPrintColorOrdered(const int* matrix, int size) { printlook::ColorOrdered(*this, matrix, size); }
void CPmImage::ApplyPrintMonoErrorDiffusion() { printlook::MonoDiffusion(*this); }
void CPmImage::ApplyPrintColorErrorDiffusion() { printlook::ColorDiffusion(*this); }
void CPmImage::ApplyPrintColorThreeLevel() { printlook::ColorThreeLevel(*this); }
void CPmImage::ApplyPrintMonoThreeLevel() { printlook::MonoThreeLevel(*this); }
// The single-ink looks also forward the colour the prompt returned.
void CPmImage::ApplyPrintSingleOrdered(const int* matrix, int size, COLORREF colour) {
  printlook::SingleOrdered(*this, matrix, size, colour);
}
void CPmImage::ApplyPrintSingleErrorDiffusion(COLORREF colour) { printlook::SingleDiffusion(*this, colour); }
void CPmImage::ApplyPrintSingleThreeLevel(COLORREF colour) { printlook::SingleThreeLevel(*this, colour); }
// The two-ink looks pass dark before light, the same order the command layer uses.
void CPmImage::ApplyPrintTwoColorOrdered(const int* matrix, int size, COLORREF dark, COLORREF light) {
  printlook::TwoColorOrdered(*this, matrix, size, dark, light);
}
void CPmImage::ApplyPrintTwoColorErrorDiffusion(COLORREF dark, COLORREF light) {
  printlook::TwoColorDiffusion(*this, dark, light);
}
void CPmImage::ApplyPrintTwoColorThreeLevel(COLORREF dark, COLORREF light) {
  printlook::TwoColorThreeLevel(*this, dark, light);
}
void CPmImage::ApplyTwoColorFilter(int red1, int green1, int blue1, int red2, int green2, int blue2) {
  // The six channels are packed, first colour then second, into twocolor's argument in the order
  // received.
  twocolor::ApplyTwoColorFilter(*this, {red1, green1, blue1, red2, green2, blue2});
}

void CPmImage::ResizeNearest(int newWidth, int newHeight) { resize::ResizeNearest(*this, newWidth, newHeight); }
void CPmImage::ResizeBilinear(int newWidth, int newHeight) { resize::ResizeBilinear(*this, newWidth, newHeight); }
// The pair (colour, flag) becomes an optional: with ignore false, ignoreColor is dropped and no
// colour is left out, whatever its value.
void CPmImage::FineShrink(int newWidth, int newHeight, COLORREF ignoreColor, bool ignore) {
  resize::FineShrink(*this, newWidth, newHeight, ignore ? std::optional<COLORREF>(ignoreColor) : std::nullopt);
}

// Each tiling receives only the divisor the dialog's slider gave.
void CPmImage::ReducedImageTranslucent(int divisor) { tiling::Translucent(*this, divisor); }
void CPmImage::ReducedImageKaleidoscope(int divisor) { tiling::Kaleidoscope(*this, divisor); }
void CPmImage::ReducedImageWoven(int divisor) { tiling::Woven(*this, divisor); }
