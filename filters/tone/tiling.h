// The thumbnail tilings: the picture reduced by a divisor d into a
// box-averaged thumbnail T, then tiled over the picture at its own size,
// from the bottom-left corner, the tiles at the right and top edges cut off.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/wintypes.h"

class CPmImage;

namespace tiling {

// tw x th = (W div d) x (H div d) pixels in the stored layout (rows
// bottom-up, stride Stride24(width)).
struct Thumbnail {
  int width = 0;
  int height = 0;
  std::vector<BYTE> pixels;
  const BYTE* Pixel(int c, int q) const;
};

// The box average of the stored plane: the rule of the fine shrink without
// an ignore colour. One row step per thumbnail row.
Thumbnail MakeThumbnail(const BYTE* plane, int width, int height, int divisor);

// Whether a divisor leaves a thumbnail of at least one pixel.
bool FitsDivisor(int width, int height, int divisor);

// Each reads the base plane and writes every pixel of a new current plane
// of the same size, allocated before the old one is freed; th + H row
// steps. A divisor that does not fit leaves the image as it is.
//
// Translucent: pixels with x + r odd show T(x mod tw, r mod th), the others
// keep the picture.
void Translucent(CPmImage& image, int divisor);
// Kaleidoscope: neighbouring tiles mirror each other across their shared
// edge; the bottom-left tile is T turned by 180 degrees.
void Kaleidoscope(CPmImage& image, int divisor);
// Woven: a square tile of side u + v (u <= v the thumbnail's sides, T
// transposed first for a landscape picture) holding four copies of T
// interlocked, black where none reaches.
void Woven(CPmImage& image, int divisor);

// ---- the reduced-image dialog ---------------------------------------------------
// The divisor slider runs from 2 to min(30, W, H), starting at 10 (or the
// maximum when that is smaller); a picture under 2 pixels wide or high
// cannot be reduced.
inline constexpr int kMinDivisor = 2;
inline constexpr int kStartDivisor = 10;
int MaxDivisor(int width, int height);
bool CanReduce(int width, int height);
// "10分の１".
std::string DivisorReadOut(int divisor);
// The dialog's title and the command's history text: mode 1 woven, 2
// translucent, 3 kaleidoscope; null for another mode.
const char* ReducedImageTitle(int mode);

}  // namespace tiling
