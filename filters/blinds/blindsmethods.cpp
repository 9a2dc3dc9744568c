// The blinds family's image methods: each one direction, or two, of the
// band rule.
#include "engine/pmimage.h"
#include "filters/blinds/blinds.h"

using blinds::Direction;

// Each one-direction method passes its fixed direction to ApplyBlindsToImage, which reads the base
// plane and writes the current plane.
void CPmImage::ApplyBlindsHorizontal(int bandWidth, double shade) {
  blinds::ApplyBlindsToImage(*this, Direction::kHorizontal, bandWidth, shade);
}
void CPmImage::ApplyBlindsVertical(int bandWidth, double shade) {
  blinds::ApplyBlindsToImage(*this, Direction::kVertical, bandWidth, shade);
}
void CPmImage::ApplyBlindsLeftDiagonal(int bandWidth, double shade) {
  blinds::ApplyBlindsToImage(*this, Direction::kLeftDiagonal, bandWidth, shade);
}
void CPmImage::ApplyBlindsRightDiagonal(int bandWidth, double shade) {
  blinds::ApplyBlindsToImage(*this, Direction::kRightDiagonal, bandWidth, shade);
}
// The vertical set with shade1 runs first. The horizontal set with shade2 then reads its clamped
// result, and the base plane keeps the vertical-only picture.
void CPmImage::ApplyBlindsCross(int bandWidth, double shade1, double shade2) {
  blinds::ApplyTwoSetsToImage(*this, Direction::kVertical, Direction::kHorizontal, bandWidth, shade1, shade2);
}
// The same order applies here: the left diagonal with shade1 runs first, then the right diagonal
// with shade2 over the first's result.
void CPmImage::ApplyBlindsDiagonalCross(int bandWidth, double shade1, double shade2) {
  blinds::ApplyTwoSetsToImage(*this, Direction::kLeftDiagonal, Direction::kRightDiagonal, bandWidth, shade1,
                              shade2);
}
