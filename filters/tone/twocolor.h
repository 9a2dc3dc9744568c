// The two-colour filter: each pixel's luminance L blends colour 1 (weight
// L) with colour 2 (weight 255 - L), so light pixels approach colour 1 and
// dark pixels colour 2. One pixel rule for the image method and for the
// two-colour dialog's thumbnail preview.
#pragma once

#include "filters/common/twocolormodes.h"
#include "platform/core/wintypes.h"

class CPmImage;

namespace twocolor {


// Per channel trunc((c1 * L + c2 * (255 - L)) * (1 / 255)) in double
// precision, L = (0.11 B + 0.59 G) + 0.30 R untruncated. in and out may be
// the same pixel.
struct TwoColorPixel {
  explicit TwoColorPixel(const Colors& colors);
  double c1[3];  // blue, green, red of colour 1
  double c2[3];
  void operator()(const BYTE* in, BYTE* out) const;
};

// Reads the base plane and writes the current plane (made zero-filled when
// absent), one row step per row.
void ApplyTwoColorFilter(CPmImage& image, const Colors& colors);

// The dialog's preview of the filter: width x height pixels, rows from the
// top, packed, changed in place. No row steps.
void PreviewTwoColor(BYTE* buffer, int width, int height, const Colors& colors);

// Registers the blend as the two-colour dialog's preview of the filter and
// the two-ink print looks (modes 1 and 16 to 18).
void RegisterTwoColorPreviews();

}  // namespace twocolor
