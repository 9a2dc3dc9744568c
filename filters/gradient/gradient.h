// The two-colour gradients and the fade-outs. The gradients: every pixel gets a
// mix of colour 1 and colour 2 whose weights follow its position (one of six
// shapes), combined with the pixel's brightness: the black base darkens the mix
// by it, the white base lightens it. One core serves the image methods and the
// two-colour dialog's previews; they differ only in the luminance's summation
// order (the image adds blue last, the preview red last) and in coordinates.
#pragma once

#include "filters/common/twocolormodes.h"
#include "platform/core/wintypes.h"

class CPmImage;

namespace gradient {

enum class Shape { kHorizontal, kVertical, kCircle, kCentreColumn, kCentreRow, kSquare };
enum class Base { kBlack, kWhite };

struct GradientArgs {
  twocolor::Colors colors{};  // colour 1 and colour 2 bytes
  double bias = 0;
  Base base = Base::kWhite;
  int cx = 0;  // the point of the distance shapes
  int cy = 0;  // image: stored row (0 at the bottom); preview: row from the top
};

// The colour bytes of the image methods' COLORREF arguments (colour 2 first).
twocolor::Colors ColorsOf(COLORREF color2, COLORREF color1);

// Reads the base plane, writes the current plane (made zero-filled when
// absent), one row step per row.
void ApplyGradient(CPmImage& image, Shape shape, const GradientArgs& args);

// The dialog's preview: width x height pixels, rows from the top, packed,
// changed in place.
void PreviewGradient(BYTE* buffer, int width, int height, Shape shape, const GradientArgs& args);

// The fade-outs: each pixel mixes its own bytes with the fade colour
// (COLORREF, red in the low byte) by the same weights, without a
// brightness term. The circle fades out from (cx, cy); the straight fades
// take no point.
enum class Fade { kRight, kDown, kCircle, kLeft, kUp };

// Reads the base plane, writes the current plane (made zero-filled when
// absent), one row step per row; cy is the stored row.
void ApplyFade(CPmImage& image, Fade fade, COLORREF colour, int cx, int cy, double bias);
// The dialog's preview on the thumbnail buffer, cy counted from the top.
void PreviewFade(BYTE* buffer, int width, int height, Fade fade, COLORREF colour, int cx, int cy, double bias);

}  // namespace gradient
