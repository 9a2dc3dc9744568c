// The previews of the blur family, over preview buffers: width x height
// pixels of blue, green, red, rows from the top of the region down, packed
// without gaps (the buffers of RunPreviewBuffers). in holds the region, out
// receives what the preview shows.
//
// The convolution previews see only the region: they compute the pixels
// whose whole kernel window lies inside it and leave a ring of (side - 1) / 2
// pixels along each edge white. Their kernel row 0 lies above the target on
// the screen, the reverse of Convolve, because the buffer runs top-down;
// the symmetric kernels give the command's bytes away from the ring, and
// the flow and custom kernels are passed in the preview's storage.
#pragma once

#include "platform/core/wintypes.h"

namespace blur {

// The dialog's progress bar as the routines see it (it is never shown, but
// it is set and stepped all the same). May be null.
class IPreviewProgress {
 public:
  virtual ~IPreviewProgress() = default;
  virtual void SetRange(int lower, int upper) = 0;
  virtual void SetPos(int pos) = 0;
  virtual void OffsetPos(int by) = 0;
};

// One convolution: each interior sum divided by divisor (truncating toward
// zero) and limited to 0..255. A divisor of 0 (a custom divisor still being
// typed) computes nothing and shows the region as it is.
void PreviewConvolve(const BYTE* in, BYTE* out, int width, int height, const short* kernel, int side, int divisor,
                     IPreviewProgress* progress);

// repeats convolutions, each in place: every pixel, once limited, is
// written back at once, so it reads this pass's values for the rows above
// it and the pixels to its left.
void PreviewConvolveRepeated(const BYTE* in, BYTE* out, int width, int height, const short* kernel, int side,
                             int divisor, int repeats, IPreviewProgress* progress);

// The unsharp mask of ApplyUnsharpMask on the interior: (a + 1) * o - a * b
// with o the pixel and b its unlimited blurred value.
void PreviewUnsharp(const BYTE* in, BYTE* out, int width, int height, const short* kernel, int side, int divisor,
                    float amount, IPreviewProgress* progress);

// The gaussian blur of ApplyGaussianBlur with the region's edges as the
// image's edges: every pixel is computed, there is no ring, and no progress.
void PreviewGaussian(const BYTE* in, BYTE* out, int width, int height, double sigma);

}  // namespace blur
