// IK5EFFECT: creation of packed images.
#include "imaging/common/packed.h"
#include "imaging/ik5api.h"
#include "imaging/ik5export.h"

// A new zero-filled 24-bit packed image; the fill colour and the remaining
// arguments are not used (callers overwrite every pixel). Null for any other
// depth or a size outside the accepted range.
IK5_EXPORT HGLOBAL IK5CreateImage(int width, int height, int bits, int, int, int, int, const char*, const char*,
                                  const char*) {
  if (bits != 24) return nullptr;
  ik5::PackedImage image;
  return ik5::NewPackedImage(width, height, 24, &image) ? image.handle : nullptr;
}
