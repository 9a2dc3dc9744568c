// Helpers of the bead, pile, bar and facet mosaic tests: an image's planes
// as the routines take them, grey pictures, and a plane read back as grey
// levels, top row on screen first.
#pragma once

#include <cstring>
#include <vector>

#include "filters/mosaic/mosaicplane.h"
#include "platform/core/progress.h"
#include "tests/filters/filter_image.h"

// The base plane read, the current plane written, the bar stepped per band.
inline mosaic::SourceTarget Planes(CPmImage& image) {
  return {image.View(image.basePixels), image.View(image.pixels)};
}
inline const mosaic::BandStep kImageStep = [](int advance) { RowStep(advance); };

inline FilterImage Grey(int width, int height, int level) {
  return FilterImage(width, height, [&](int, int) { return Rgb{level, level, level}; });
}

// Every pixel of the current plane set to one marker level, so that a test
// sees which pixels a routine leaves alone.
inline void MarkCurrent(FilterImage& f, BYTE marker) {
  for (int r = 0; r < f.image.height; ++r)
    std::memset(f.image.pixels + std::size_t(r) * f.image.Stride(), marker, std::size_t(3 * f.image.width));
}

// The blue channel of the current plane, screen rows top first.
inline std::vector<std::vector<int>> Levels(const FilterImage& f) {
  std::vector<std::vector<int>> rows;
  for (int r = f.image.height - 1; r >= 0; --r) {
    rows.emplace_back();
    for (int x = 0; x < f.image.width; ++x) rows.back().push_back(f.Current(x, r)[2]);
  }
  return rows;
}

// The blue channel of a packed top-down buffer, rows top first.
inline std::vector<std::vector<int>> Levels(const std::vector<BYTE>& buffer, int width, int height) {
  std::vector<std::vector<int>> rows(std::size_t(height), std::vector<int>(std::size_t(width), 0));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rows[std::size_t(y)][std::size_t(x)] = buffer[std::size_t(y * width + x) * 3];
  return rows;
}
