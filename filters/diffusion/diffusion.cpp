// The light-diffusion methods of the image: the spread of light over the
// stored rows, from the base plane into the current plane.
#include <array>

#include "engine/pmimage.h"
#include "filters/diffusion/lightspread.h"
#include "platform/core/progress.h"

namespace {
// Every diffusion method reads the base plane and writes the current plane, which is made when
// absent. SpreadLight reports its progress through the RowStep callback.
void Spread(CPmImage& image, BYTE threshold, const diffusion::SpreadShape& shape) {
  const PlaneView target = image.EnsurePlane(image.pixels);
  diffusion::SpreadLight(ConstPlaneView(image.basePixels, image.width, image.height), target, threshold, shape,
                         [] { RowStep(); });
}
}  // namespace

void CPmImage::ApplyDiffusionCloud(int radius, BYTE threshold) {
  // The cloud spreads light over a disc; the other three spread it along lines at the given
  // angles.
  Spread(*this, threshold, diffusion::DiscShape(radius));
}

void CPmImage::ApplyDiffusionLine(int radius, double angle, BYTE threshold) {
  // Line, cross and snow differ only in how many angles they pass to LinesShape: one, two and
  // three.
  const std::array<double, 1> angles = {angle};
  Spread(*this, threshold, diffusion::LinesShape(radius, angles));
}

void CPmImage::ApplyDiffusionCross(int radius, double angle1, double angle2, BYTE threshold) {
  const std::array<double, 2> angles = {angle1, angle2};
  Spread(*this, threshold, diffusion::LinesShape(radius, angles));
}

void CPmImage::ApplyDiffusionSnow(int radius, double angle1, double angle2, double angle3, BYTE threshold) {
  const std::array<double, 3> angles = {angle1, angle2, angle3};
  Spread(*this, threshold, diffusion::LinesShape(radius, angles));
}
