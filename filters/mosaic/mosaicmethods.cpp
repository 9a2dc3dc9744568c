// The image methods of the bead, pile, bar, facet and weave mosaics: each
// runs its routine over the base and current planes with the progress step
// of its rows of cells.
#include "engine/pmimage.h"
#include "filters/mosaic/bars.h"
#include "filters/mosaic/beads.h"
#include "filters/mosaic/facets.h"
#include "filters/mosaic/pile.h"
#include "filters/mosaic/pilemodes.h"
#include "platform/core/progress.h"

namespace {

// Every method shares this step. Each routine calls it before a row of cells with the rows that
// row covers, for instance r or 2r for the facets and weaves, and the step forwards that amount to
// RowStep.
const mosaic::BandStep kStep = [](int advance) { RowStep(advance); };

// MosaicCurrentPlane runs before the views are built, so the target view refers to an existing
// current plane while the base pixels serve as the source.
mosaic::SourceTarget Planes(CPmImage& image) {
  BYTE* target = image.MosaicCurrentPlane();
  return {image.View(image.basePixels), image.View(target)};
}

// Shared by the eight pile methods, which differ only in the PilePass they pass.
void Pile(CPmImage& image, int maxLength, double step, int band, int glossOn, mosaic::PilePass pass) {
  mosaic::LayPile(Planes(image), {maxLength, step, band, glossOn}, pass, kStep);
}

}  // namespace

// Allocates the current plane on first use; later calls return the same pointer without
// reallocating.
BYTE* CPmImage::MosaicCurrentPlane() {
  if (!pixels) pixels = NewPlane();
  return pixels;
}

// Single and double beads differ only in the flag passed to LayBeads.
void CPmImage::ApplyBeadsSingle(int radius, double light, double shadeStep, int squareness) {
  mosaic::LayBeads(Planes(*this), {radius, light, shadeStep, squareness}, false, kStep);
}
void CPmImage::ApplyBeadsDouble(int radius, double light, double shadeStep, int squareness) {
  mosaic::LayBeads(Planes(*this), {radius, light, shadeStep, squareness}, true, kStep);
}

// Across the eight pile methods, the first PilePass flag is set for columns, the second for
// forward and the third for the brightness variants.
void CPmImage::ApplyPileRowsForward(int maxLength, double step, int band, int glossOn) {
  Pile(*this, maxLength, step, band, glossOn, {false, true, false});
}
void CPmImage::ApplyPileRowsBackward(int maxLength, double step, int band, int glossOn) {
  Pile(*this, maxLength, step, band, glossOn, {false, false, false});
}
void CPmImage::ApplyPileColumnsForward(int maxLength, double step, int band, int glossOn) {
  Pile(*this, maxLength, step, band, glossOn, {true, true, false});
}
void CPmImage::ApplyPileColumnsBackward(int maxLength, double step, int band, int glossOn) {
  Pile(*this, maxLength, step, band, glossOn, {true, false, false});
}
void CPmImage::ApplyBrightnessPileRowsForward(int maxLength, double step, int band, int glossOn) {
  Pile(*this, maxLength, step, band, glossOn, {false, true, true});
}
void CPmImage::ApplyBrightnessPileRowsBackward(int maxLength, double step, int band, int glossOn) {
  Pile(*this, maxLength, step, band, glossOn, {false, false, true});
}
void CPmImage::ApplyBrightnessPileColumnsForward(int maxLength, double step, int band, int glossOn) {
  Pile(*this, maxLength, step, band, glossOn, {true, true, true});
}
void CPmImage::ApplyBrightnessPileColumnsBackward(int maxLength, double step, int band, int glossOn) {
  Pile(*this, maxLength, step, band, glossOn, {true, false, true});
}

// The two feeds differ only in the first flag; the second flag is false in every image call here.
void CPmImage::ApplyChocolateBarHorizontalFeed(int barWidth, int barLength, int depth, short light, short dark,
                                               int divisor) {
  mosaic::LayChocolate(Planes(*this), {barWidth, barLength, depth, light, dark, divisor}, false, false, kStep);
}
void CPmImage::ApplyChocolateBarVerticalFeed(int barWidth, int barLength, int depth, short light, short dark,
                                             int divisor) {
  mosaic::LayChocolate(Planes(*this), {barWidth, barLength, depth, light, dark, divisor}, true, false, kStep);
}

// Upward asks LayCrystal for the descending overlap order, and downward asks for the ascending
// one. PreviewCrystal swaps this mapping because its buffer rows run top-down.
void CPmImage::ApplyCrystalUpward(int radius, double light, double shade) {
  mosaic::LayCrystal(Planes(*this), {radius, light, shade}, true, kStep);
}
void CPmImage::ApplyCrystalDownward(int radius, double light, double shade) {
  mosaic::LayCrystal(Planes(*this), {radius, light, shade}, false, kStep);
}

// topDown is false here, so the one-sided up and down patterns use dy as the plane stores it;
// PreviewTwill passes true instead.
void CPmImage::ApplyTwillCross(int radius, double light, double shade, int pattern) {
  mosaic::LayTwill(Planes(*this), {radius, light, shade, pattern}, false, false, kStep);
}
void CPmImage::ApplyTwillDiagonal(int radius, double light, double shade, int pattern) {
  mosaic::LayTwill(Planes(*this), {radius, light, shade, pattern}, true, false, kStep);
}

void CPmImage::ApplyCylinderHorizontalFeed(int barWidth, int barLength, double light, double shade,
                                           BOOL horizontalRoundness, int divisor) {
  // The BOOL becomes a bool by comparison with zero, so any nonzero value selects horizontal
  // roundness. The first flag selects vertical feed.
  mosaic::LayCylinder(Planes(*this), {barWidth, barLength, light, shade, horizontalRoundness != 0, divisor}, false,
                      false, kStep);
}
void CPmImage::ApplyCylinderVerticalFeed(int barWidth, int barLength, double light, double shade,
                                         BOOL horizontalRoundness, int divisor) {
  mosaic::LayCylinder(Planes(*this), {barWidth, barLength, light, shade, horizontalRoundness != 0, divisor}, true,
                      false, kStep);
}

// Forwards the shared PileArgs to the image method named by the enumerator. A value outside the
// eight cases matches no case, and nothing runs.
void mosaic::ApplyPileMethod(CPmImage& image, PileMethod method, const PileArgs& a) {
  using M = PileMethod;
  switch (method) {
    case M::kRowsForward: return image.ApplyPileRowsForward(a.maxLength, a.step, a.band, a.glossOn);
    case M::kRowsBackward: return image.ApplyPileRowsBackward(a.maxLength, a.step, a.band, a.glossOn);
    case M::kColumnsForward: return image.ApplyPileColumnsForward(a.maxLength, a.step, a.band, a.glossOn);
    case M::kColumnsBackward: return image.ApplyPileColumnsBackward(a.maxLength, a.step, a.band, a.glossOn);
    case M::kBrightnessRowsForward: return image.ApplyBrightnessPileRowsForward(a.maxLength, a.step, a.band, a.glossOn);
    case M::kBrightnessRowsBackward:
      return image.ApplyBrightnessPileRowsBackward(a.maxLength, a.step, a.band, a.glossOn);
    case M::kBrightnessColumnsForward:
      return image.ApplyBrightnessPileColumnsForward(a.maxLength, a.step, a.band, a.glossOn);
    case M::kBrightnessColumnsBackward:
      return image.ApplyBrightnessPileColumnsBackward(a.maxLength, a.step, a.band, a.glossOn);
  }
}
