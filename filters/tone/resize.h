// Resampling to a new size, and the box averages shared by the fine shrink
// and the thumbnail tilings.
//
// Sampling runs in stored rows from the bottom-left pixel. New column j
// stands for source position j / sx with sx = W' / (W - 1), held as a
// double (likewise rows), so the last source column and row are never
// reached: resampling to the same size is not the identity. A source one
// pixel wide or high puts every position at 0.
#pragma once

#include <optional>
#include <string>

#include "platform/core/wintypes.h"

class CPmImage;

namespace resize {

// The methods give the image the new size and a new current plane filled
// from the base plane (which keeps the old size), one row step per new row.
// The new plane is allocated before anything changes: when that fails,
// std::bad_alloc leaves the image as it was.
void ResizeNearest(CPmImage& image, int newWidth, int newHeight);
void ResizeBilinear(CPmImage& image, int newWidth, int newHeight);
// Each new pixel averages a box of trunc(1 / sx) x trunc(1 / sy) source
// pixels (at least 1 x 1), leaving out the pixels of the ignore colour when
// one is given; a box of nothing but that colour gives that colour.
void FineShrink(CPmImage& image, int newWidth, int newHeight, std::optional<COLORREF> ignore);

// The box average of a width x height stored plane into a target plane of
// targetWidth x targetHeight (the stored layout, its own stride), one row
// step per target row. Without an ignore colour an empty box gives black.
void ShrinkByBoxes(const BYTE* source, int width, int height, BYTE* target, int targetWidth, int targetHeight,
                   std::optional<COLORREF> ignore);

// ---- the size dialogs' arithmetic ----------------------------------------------
// The largest width or height the dialogs accept.
inline constexpr int kMaxSize = 30000;
// The number an edit's text stands for: its first 9 characters read as the C
// library's decimal conversion does (leading blanks, a sign, digits; 0 for
// text without a number).
int TypedSize(const std::string& text);
// The other side for keep-aspect: typed * to / from in 64-bit arithmetic,
// truncated, shown limited to 0 .. kMaxSize (0 for a zero from).
int KeepAspect(int typed, int from, int to);

}  // namespace resize
