// The printed-matter looks: the picture as if printed with few inks, by an
// ordered 4 x 4 threshold pattern or by error diffusion with two or three
// levels. One ordered scan and one diffusion scan serve every look; a look
// only chooses its inks (black and white, one ink on white, two inks) or
// works on each channel alone (the colour looks).
//
// Every look reads the base plane and writes the current plane, which is
// made zero-filled when absent. The diffusion keeps no error of its own: the
// error of a pixel is its value in the base plane minus its value in the
// current plane, so a pixel the scan has not written (the two-pixel frame)
// still holds the picture from before the command and has no error.
#pragma once

#include <array>

#include "platform/core/wintypes.h"

class CPmImage;

namespace printlook {

// The ordered-dither thresholds, size x size row-major: the 4 x 4 base table
// shifted left by four bits (0, 16, ..., 240). Pixel (x, r) meets
// matrix[(r mod size) * size + (x mod size)], r the stored row, so the
// pattern's phase is the picture's bottom-left pixel.
constexpr int kOrderedSize = 4;
std::array<int, kOrderedSize * kOrderedSize> OrderedMatrix();

// ---- monochrome and colour -------------------------------------------------
// One row step per row.
void MonoOrdered(CPmImage& image, const int* matrix, int size);
void ColorOrdered(CPmImage& image, const int* matrix, int size);
// One row step per scanned row: height - 4 (0 for 4 rows or fewer), three
// times that for the colour looks.
void MonoDiffusion(CPmImage& image);
void MonoThreeLevel(CPmImage& image);
void ColorDiffusion(CPmImage& image);
void ColorThreeLevel(CPmImage& image);

// ---- one ink on white ------------------------------------------------------
void SingleOrdered(CPmImage& image, const int* matrix, int size, COLORREF ink);
void SingleDiffusion(CPmImage& image, COLORREF ink);
void SingleThreeLevel(CPmImage& image, COLORREF ink);

// ---- two inks: dark and light ----------------------------------------------
void TwoColorOrdered(CPmImage& image, const int* matrix, int size, COLORREF dark, COLORREF light);
void TwoColorDiffusion(CPmImage& image, COLORREF dark, COLORREF light);
void TwoColorThreeLevel(CPmImage& image, COLORREF dark, COLORREF light);

// The middle ink of a three-level look: per channel (dark + light) / 2,
// truncated. Black on white gives grey 127.
COLORREF MiddleInk(COLORREF dark, COLORREF light);

}  // namespace printlook
