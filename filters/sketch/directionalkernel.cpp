/*
 * Turns a direction, a sensitivity and a strength into a square kernel of +1 and -1 cells and runs
 * it over an image. DirectionStep maps the radio index to a screen step. BuildDirectionalKernel
 * checks the combination and places the cells for the requested row order. The two Apply functions
 * differ only in inverted versus plain convolution, and BlurByVagueness hands straight to
 * SoftenOver.
 */
#include "filters/sketch/directionalkernel.h"

#include "engine/pmimage.h"
#include "filters/common/softmetal.h"

bool DirectionStep(int direction, int& dx, int& dy) {
  if (direction < 0 || direction > 8 || direction == 4) return false;
  // The index is in reading order, so 2 gives dx = 1, dy = 1 (top right) and 7 gives dx = 0, dy =
  // -1 (bottom centre).
  dx = direction % 3 - 1;
  dy = 1 - direction / 3;
  return true;
}

std::optional<DirectionalKernel> BuildDirectionalKernel(int direction, int sensitivity, int strength,
                                                        KernelRows rows) {
  int dx = 0, dy = 0;
  if (!DirectionStep(direction, dx, dy)) return std::nullopt;
  const int L = sensitivity;
  if (L < 1 || L > 5 || strength < 1 || strength > L) return std::nullopt;
  DirectionalKernel kernel;
  kernel.side = 2 * L + 1;
  // Screen offset (a, b): a columns right, b rows up.
  auto cell = [&](int a, int b) -> short& {
    // Screen row b above the centre is array row L + b when stored bottom-up and L - b when
    // top-down; for example L = 2, b = 1 lands on row 3 or row 1.
    const int row = rows == KernelRows::kBottomUp ? L + b : L - b;
    return kernel.weights[std::size_t(row * kernel.side + L + a)];
  };
  // Only the outer s steps are set: L = 3, s = 2 writes k = 2 and 3. The side is at most 11, so
  // every cell stays within the 121 weights.
  for (int k = L - strength + 1; k <= L; ++k) {
    cell(k * dx, k * dy) = 1;
    cell(-k * dx, -k * dy) = -1;
  }
  return kernel;
}

void ApplyDirectionalKernel(CPmImage& image, int direction, int sensitivity, int strength) {
  const auto kernel = BuildDirectionalKernel(direction, sensitivity, strength, KernelRows::kBottomUp);
  if (kernel) image.ConvolveInverted(kernel->weights.data(), kernel->side, 1);
}

void ApplyOutlineKernel(CPmImage& image, int direction, int sensitivity, int strength) {
  const auto kernel = BuildDirectionalKernel(direction, sensitivity, strength, KernelRows::kBottomUp);
  if (kernel) image.Convolve(kernel->weights.data(), kernel->side, 1);
}

void BlurByVagueness(CPmImage& image, int vagueness) { SoftenOver(image, vagueness); }
