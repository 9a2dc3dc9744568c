// Packed images as the imaging modules hand them out and take them in: a
// global-memory block holding a 40-byte bitmap header, for 8 bits per pixel
// a 256-entry colour table, then bottom-up rows padded to 4 bytes.
#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/globalmem.h"
#include "platform/core/wintypes.h"

namespace ik5 {

// A packed image being filled or read. Plain data on purpose: the codecs
// keep it in state that survives a long jump out of a library.
struct PackedImage {
  HGLOBAL handle;
  RGBQUAD* table;  // null for 24 bits per pixel
  BYTE* bits;      // the bottom stored row
  int width;
  int height;
  int stride;
  // Row y counted from the top of the picture.
  BYTE* Row(int y) const { return bits + long(height - 1 - y) * stride; }
};

// Allocates a zero-filled packed image of 8 or 24 bits per pixel; false (and
// nothing allocated) for a size outside the accepted range or when memory
// runs out.
bool NewPackedImage(int width, int height, int bitsPerPixel, PackedImage* image);
// Releases the block of an image that is not handed out, and clears it.
void DiscardPackedImage(PackedImage* image);

// Hands out a new image once fill has filled it, or releases it when fill
// fails (null) or throws (thrown on).
template <typename Fill>
HGLOBAL KeepIfFilled(PackedImage* image, const Fill& fill) {
  bool filled = false;
  try {
    filled = fill();
  } catch (...) {
    DiscardPackedImage(image);
    throw;
  }
  if (!filled) DiscardPackedImage(image);
  return image->handle;
}

// Reads a packed image handed in for saving: true only for a well-formed
// 24-bit bottom-up image whose block holds all its rows.
bool ViewPackedImage24(HGLOBAL handle, PackedImage* image);

// Fills the colour table with the grey ramp of samples of the given depth
// (1, 2, 4 or 8 bits: index i is i scaled to 0..255), optionally inverted.
void SetGreyTable(RGBQUAD* table, int sampleBits, bool whiteIsZero);

// A colour sample of alpha a laid over white: c·a/255 + (255 − a), rounded
// to nearest on the first term.
constexpr BYTE CompositeOnWhite(unsigned c, unsigned a) { return BYTE((c * a + 127) / 255 + (255 - a)); }
// The same for a sample already multiplied by its alpha; a sample larger
// than its alpha (a damaged file) is limited to white.
constexpr BYTE CompositePremultipliedOnWhite(unsigned c, unsigned a) {
  unsigned v = c + (255 - a);
  return BYTE(v > 255 ? 255 : v);
}

}  // namespace ik5
