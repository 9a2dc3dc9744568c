// Small images for the filter tests: a base plane built pixel by pixel, the
// current plane a copy of it as the command template's Backup leaves it, and
// the preview buffer a dialog would cut from the same pixels.
#pragma once

#include <array>
#include <functional>
#include <random>
#include <vector>

#include "engine/pmimage.h"
#include "tests/engine/plane_fixture.h"

using Rgb = std::array<int, 3>;  // red, green, blue, as colours are written

struct FilterImage {
  // Every padding byte is 0x5A, so a test can see that none is written.
  static constexpr BYTE kPadding = 0x5A;

  FilterImage(int width, int height, const std::function<Rgb(int x, int r)>& colour) {
    SetSize(image, width, height);
    image.pixels = MakePlane(
        image, [&](int x, int r, int c) { return colour(x, r)[std::size_t(2 - c)]; }, kPadding);
    image.Backup();
  }
  // One stored row of the given pixels.
  explicit FilterImage(const std::vector<Rgb>& row)
      : FilterImage(int(row.size()), 1, [&](int x, int) { return row[std::size_t(x)]; }) {}

  static FilterImage Random(int width, int height, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    return FilterImage(width, height, [&](int, int) { return Rgb{byte(rng), byte(rng), byte(rng)}; });
  }
  // 16 x 16 pixels holding every byte value once in each channel, in three
  // different orders.
  static FilterImage AllValues() {
    return FilterImage(16, 16, [](int x, int r) {
      const int v = 16 * r + x;
      return Rgb{v, 255 - v, (v * 7) & 255};
    });
  }

  Rgb Pixel(const BYTE* plane, int x, int r) const {
    return {At(image, plane, x, r, 2), At(image, plane, x, r, 1), At(image, plane, x, r, 0)};
  }
  Rgb Current(int x, int r) const { return Pixel(image.pixels, x, r); }

  // The plane's pixels as a preview buffer: rows from the top, packed.
  std::vector<BYTE> AsBuffer(const BYTE* plane) const {
    std::vector<BYTE> buffer;
    for (int r = image.height - 1; r >= 0; --r)
      for (int x = 0; x < image.width; ++x)
        for (int c = 0; c < 3; ++c) buffer.push_back(At(image, plane, x, r, c));
    return buffer;
  }

  // Runs a command's method as its template does: back up, apply, free the base.
  void Command(const std::function<void(CPmImage&)>& method) {
    image.Backup();
    method(image);
    image.FreeBase();
  }

  CPmImage image;
};
