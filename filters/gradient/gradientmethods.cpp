// The gradient family's image methods: each one shape and base of the
// generic gradient core.
#include "engine/pmimage.h"
#include "filters/gradient/gradient.h"

namespace {
using gradient::Base;
using gradient::Shape;

// Packs colour 2 and colour 1, in that order, with gradient::ColorsOf, adds bias, base and the
// point, and runs the core gradient of the given shape. Callers whose shape needs no column or row
// pass 0 for it.
void Apply(CPmImage& image, Shape shape, Base base, COLORREF color2, COLORREF color1, int cx, int cy, double bias) {
  gradient::ApplyGradient(image, shape, {gradient::ColorsOf(color2, color1), bias, base, cx, cy});
}
}  // namespace

// The horizontal and vertical pairs take no point, so cx and cy go in as 0. In every pair the
// Black and White methods differ only in the Base they pass.
void CPmImage::ApplyGradientLeftRightBlack(COLORREF color2, COLORREF color1, double bias) {
  Apply(*this, Shape::kHorizontal, Base::kBlack, color2, color1, 0, 0, bias);
}
void CPmImage::ApplyGradientLeftRightWhite(COLORREF color2, COLORREF color1, double bias) {
  Apply(*this, Shape::kHorizontal, Base::kWhite, color2, color1, 0, 0, bias);
}
void CPmImage::ApplyGradientTopBottomBlack(COLORREF color2, COLORREF color1, double bias) {
  Apply(*this, Shape::kVertical, Base::kBlack, color2, color1, 0, 0, bias);
}
void CPmImage::ApplyGradientTopBottomWhite(COLORREF color2, COLORREF color1, double bias) {
  Apply(*this, Shape::kVertical, Base::kWhite, color2, color1, 0, 0, bias);
}
void CPmImage::ApplyGradientCircleBlack(COLORREF color2, COLORREF color1, int cx, int cy, double bias) {
  Apply(*this, Shape::kCircle, Base::kBlack, color2, color1, cx, cy, bias);
}
void CPmImage::ApplyGradientCircleWhite(COLORREF color2, COLORREF color1, int cx, int cy, double bias) {
  Apply(*this, Shape::kCircle, Base::kWhite, color2, color1, cx, cy, bias);
}
// The centre-sides methods pass their column cx with row 0 for the centre-column shape. The
// top-bottom ones below pass row cy with column 0 for the centre-row shape.
void CPmImage::ApplyGradientCentreSidesBlack(COLORREF color2, COLORREF color1, int cx, double bias) {
  Apply(*this, Shape::kCentreColumn, Base::kBlack, color2, color1, cx, 0, bias);
}
void CPmImage::ApplyGradientCentreSidesWhite(COLORREF color2, COLORREF color1, int cx, double bias) {
  Apply(*this, Shape::kCentreColumn, Base::kWhite, color2, color1, cx, 0, bias);
}
void CPmImage::ApplyGradientCentreTopBottomBlack(COLORREF color2, COLORREF color1, int cy, double bias) {
  Apply(*this, Shape::kCentreRow, Base::kBlack, color2, color1, 0, cy, bias);
}
void CPmImage::ApplyGradientCentreTopBottomWhite(COLORREF color2, COLORREF color1, int cy, double bias) {
  Apply(*this, Shape::kCentreRow, Base::kWhite, color2, color1, 0, cy, bias);
}
// The from-point pair maps to the square shape, not the circle.
void CPmImage::ApplyGradientFromPointBlack(COLORREF color2, COLORREF color1, int cx, int cy, double bias) {
  Apply(*this, Shape::kSquare, Base::kBlack, color2, color1, cx, cy, bias);
}
void CPmImage::ApplyGradientFromPointWhite(COLORREF color2, COLORREF color1, int cx, int cy, double bias) {
  Apply(*this, Shape::kSquare, Base::kWhite, color2, color1, cx, cy, bias);
}

// The fades bypass Apply and call ApplyFade with a single colour. Only ApplyFadeCircle passes a
// point; the edge fades pass (0, 0).
void CPmImage::ApplyFadeRight(COLORREF color, double bias) {
  gradient::ApplyFade(*this, gradient::Fade::kRight, color, 0, 0, bias);
}
void CPmImage::ApplyFadeLeft(COLORREF color, double bias) {
  gradient::ApplyFade(*this, gradient::Fade::kLeft, color, 0, 0, bias);
}
void CPmImage::ApplyFadeDown(COLORREF color, double bias) {
  gradient::ApplyFade(*this, gradient::Fade::kDown, color, 0, 0, bias);
}
void CPmImage::ApplyFadeUp(COLORREF color, double bias) {
  gradient::ApplyFade(*this, gradient::Fade::kUp, color, 0, 0, bias);
}
void CPmImage::ApplyFadeCircle(COLORREF color, int cx, int cy, double bias) {
  gradient::ApplyFade(*this, gradient::Fade::kCircle, color, cx, cy, bias);
}
