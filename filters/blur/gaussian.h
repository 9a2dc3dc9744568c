// The gaussian blur's two passes over planes of blue, green, red bytes.
//
// A pass blurs along one axis: the output at position j is the sum over
// the offsets k = -R..R for which j + k lies inside the axis of
// g(k) * input(j + k), divided by the sum of those g(k), both summed in
// order of increasing k in double precision; g(k) = exp(-k² / (2 sigma²)),
// R = trunc(3 sigma). The result is limited to 0..255 and truncated.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/wintypes.h"

namespace blur {

// g(-R) .. g(R).
std::vector<double> GaussianWeights(double sigma);

// Planes of width x height pixels, rows stride bytes apart. The rows (or
// bands of columns) run on the row runner's threads. step, when set, runs
// on the calling thread once per row (GaussianRows) or column
// (GaussianColumns), in order: with one thread before its work, with more
// after it.
void GaussianRows(const BYTE* source, BYTE* target, int width, int height, std::ptrdiff_t stride,
                  const std::vector<double>& weights, void (*step)());
void GaussianColumns(const BYTE* source, BYTE* target, int width, int height, std::ptrdiff_t stride,
                     const std::vector<double>& weights, void (*step)());

}  // namespace blur
