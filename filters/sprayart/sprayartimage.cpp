// The sand art, glass and line methods of the image: each runs its routine
// on the image's base and current plane.
#include "engine/pmimage.h"
#include "filters/common/scatterimage.h"
#include "filters/sprayart/cutglass.h"
#include "filters/sprayart/lines.h"
#include "filters/sprayart/sandart.h"

// ImageScatterPlanes decides whether the routine runs at all: when it yields nothing, the image is
// left as it is. The plain sand art passes 0 as the colour with the kPlain ground.
void CPmImage::ApplySandArt(int size) {
  if (auto p = ImageScatterPlanes(*this)) SandArt(*p, size, SandGround::kPlain, 0, true);
}
// This uses the same SandArt call as the plain version, except for the kWhite ground and the
// caller's colour; the black base below differs only in kBlack.
void CPmImage::ApplySandArtWhiteBase(int size, COLORREF color) {
  if (auto p = ImageScatterPlanes(*this)) SandArt(*p, size, SandGround::kWhite, color, true);
}
void CPmImage::ApplySandArtBlackBase(int size, COLORREF color) {
  if (auto p = ImageScatterPlanes(*this)) SandArt(*p, size, SandGround::kBlack, color, true);
}

void CPmImage::ApplyCutGlassCross(int size) {
  if (auto p = ImageScatterPlanes(*this)) CutGlassCross(*p, size, true);
}
void CPmImage::ApplyCutGlassHorizontal(int size) {
  if (auto p = ImageScatterPlanes(*this)) CutGlassHorizontal(*p, size, true);
}
void CPmImage::ApplyCutGlassVertical(int size) {
  if (auto p = ImageScatterPlanes(*this)) CutGlassVertical(*p, size, true);
}
void CPmImage::ApplyBlockGlass(int size) {
  if (auto p = ImageScatterPlanes(*this)) BlockGlass(*p, size, true);
}

// Both line methods pass the maximum length and the thickness through unchanged, in that order.
void CPmImage::ApplyLinesHorizontal(int maxLength, int thickness) {
  if (auto p = ImageScatterPlanes(*this)) LinesHorizontal(*p, maxLength, thickness, true);
}
void CPmImage::ApplyLinesVertical(int maxLength, int thickness) {
  if (auto p = ImageScatterPlanes(*this)) LinesVertical(*p, maxLength, thickness, true);
}
