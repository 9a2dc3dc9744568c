// Small images for the engine tests: planes built pixel by pixel and read
// back by column, stored row and channel.
#pragma once

#include <cstring>
#include <vector>

#include "engine/pmimage.h"

// Gives an empty image a size, as loading a file would; no plane is made.
inline void SetSize(CPmImage& image, int width, int height) {
  image.width = width;
  image.height = height;
  image.bytesPerPixel = 3;
}

// A plane of the image's size: pixel bytes from value(x, storedRow, channel),
// every padding byte set to padding.
template <class ValueFn>
BYTE* MakePlane(const CPmImage& image, ValueFn value, BYTE padding = 0) {
  BYTE* plane = new BYTE[image.PlaneSize()]();
  std::memset(plane, padding, image.PlaneSize());
  for (int r = 0; r < image.height; ++r)
    for (int x = 0; x < image.width; ++x)
      for (int c = 0; c < 3; ++c) plane[std::size_t(r) * image.Stride() + 3 * x + c] = BYTE(value(x, r, c));
  return plane;
}

// A plane holding one colour (stored order blue, green, red).
inline BYTE* SolidPlane(const CPmImage& image, BYTE blue, BYTE green, BYTE red, BYTE padding = 0) {
  const BYTE colour[3] = {blue, green, red};
  return MakePlane(image, [&](int, int, int c) { return colour[c]; }, padding);
}

inline BYTE At(const CPmImage& image, const BYTE* plane, int x, int storedRow, int channel) {
  return plane[std::size_t(storedRow) * image.Stride() + 3 * x + channel];
}

inline std::vector<BYTE> PlaneBytes(const CPmImage& image, const BYTE* plane) {
  return std::vector<BYTE>(plane, plane + image.PlaneSize());
}

// The padding bytes of every row, in order.
inline std::vector<BYTE> PaddingBytes(const CPmImage& image, const BYTE* plane) {
  std::vector<BYTE> bytes;
  for (int r = 0; r < image.height; ++r)
    for (int i = 3 * image.width; i < image.Stride(); ++i) bytes.push_back(plane[std::size_t(r) * image.Stride() + i]);
  return bytes;
}

// The grey value of every pixel of one stored row; -1 for a pixel whose
// three bytes differ.
inline std::vector<int> GreyRow(const CPmImage& image, const BYTE* plane, int storedRow) {
  std::vector<int> row;
  for (int x = 0; x < image.width; ++x) {
    const BYTE b = At(image, plane, x, storedRow, 0);
    const bool grey = b == At(image, plane, x, storedRow, 1) && b == At(image, plane, x, storedRow, 2);
    row.push_back(grey ? b : -1);
  }
  return row;
}

// The grey value of column x in every stored row, bottom row first.
inline std::vector<int> GreyColumn(const CPmImage& image, const BYTE* plane, int x) {
  std::vector<int> column;
  for (int r = 0; r < image.height; ++r) column.push_back(GreyRow(image, plane, r)[std::size_t(x)]);
  return column;
}
