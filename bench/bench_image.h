// The photo-sized image every benchmark works on: 4000 x 3000 pixels with
// random base, current and over planes, made once.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/pmimage.h"

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// A photo-sized image with random base, current and over planes.
struct BenchImage {
  CPmImage image;
  BenchImage() {
    image.width = kWidth;
    image.height = kHeight;
    image.bytesPerPixel = 3;
    std::mt19937 rng(1);
    for (BYTE** plane : {&image.basePixels, &image.pixels, &image.overPixels}) {
      *plane = new BYTE[image.PlaneSize()]();
      for (std::size_t k = 0; k < image.PlaneSize(); k += 4) {
        const std::uint32_t v = rng();
        for (std::size_t b = 0; b < 4 && k + b < image.PlaneSize(); ++b) (*plane)[k + b] = BYTE(v >> (8 * b));
      }
    }
  }
};

// n random bytes, the same on every run.
inline std::vector<BYTE> RandomBytes(std::size_t n) {
  std::mt19937 rng(7);
  std::vector<BYTE> bytes(n);
  for (BYTE& b : bytes) b = BYTE(rng());
  return bytes;
}

inline BenchImage& Image() {
  static BenchImage image;
  return image;
}
