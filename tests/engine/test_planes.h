// Small planes for engine tests: filled by a rule or at random.
#pragma once

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "engine/pmimage.h"

// A new plane for an image of this size, as the engine allocates it, with
// every byte (padding included) set by `byte(offset)`.
inline BYTE* MakePlane(int width, int height, const std::function<BYTE(int offset)>& byte) {
  const int size = Stride24(width) * height;
  BYTE* plane = new BYTE[size]();
  for (int k = 0; k < size; ++k) plane[k] = byte(k);
  return plane;
}

// Pixels with one value in all three channels, from `value(x, storedRow)`;
// the padding stays 0.
inline BYTE* GreyPlane(int width, int height, const std::function<int(int x, int r)>& value) {
  const int stride = Stride24(width);
  BYTE* plane = new BYTE[stride * height]();
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) std::memset(plane + r * stride + 3 * x, value(x, r), 3);
  return plane;
}

inline BYTE* RandomPlane(int width, int height, std::mt19937& rng) {
  std::uniform_int_distribution<int> dist(0, 255);
  return MakePlane(width, height, [&](int) { return BYTE(dist(rng)); });
}

// An image of this size with no planes yet.
inline void SetSize(CPmImage& image, int width, int height) {
  image.width = width;
  image.height = height;
  image.bytesPerPixel = 3;
}

inline std::vector<BYTE> PlaneBytes(const CPmImage& image, const BYTE* plane) {
  return std::vector<BYTE>(plane, plane + image.PlaneSize());
}
