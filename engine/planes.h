// Rows of 24-bit pixels as the image code passes them around: a stored
// plane of the image (layout in engine/pmimage.h) or a dialog's preview
// buffer, each one pointer with its size instead of loose integers.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/wintypes.h"

// Bytes of one row that carry pixels; the rest of the stride is padding.
constexpr int PixelRowBytes(int width) { return width * 3; }

// width x height pixels of three bytes (blue, green, red), row i starting
// i * stride bytes after data. Which way the rows run on screen is the
// owner's business: see PlaneView and BufferView.
template <class Byte>
struct PixelRows {
  Byte* data = nullptr;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;

  Byte* Row(int i) const { return data + std::size_t(i) * stride; }
  Byte* Pixel(int x, int i) const { return Row(i) + std::size_t(x) * 3; }

  // Writable rows can always be read.
  operator PixelRows<const Byte>() const
    requires(!std::is_const_v<Byte>)
  {
    return {data, width, height, stride};
  }
};

// A stored plane: stride Stride24(width), row 0 the bottom row on screen,
// the padding at the end of each row carrying no picture.
template <class Byte>
struct BasicPlaneView : PixelRows<Byte> {
  BasicPlaneView(Byte* plane, int width, int height)
      : PixelRows<Byte>{plane, width, height, std::size_t(Stride24(width))} {}
  template <class Writable>
    requires(std::is_same_v<const Writable, Byte> && !std::is_same_v<Writable, Byte>)
  BasicPlaneView(const BasicPlaneView<Writable>& view) : PixelRows<Byte>(view) {}
};
using PlaneView = BasicPlaneView<BYTE>;
using ConstPlaneView = BasicPlaneView<const BYTE>;

// A preview buffer: the preview region's pixels, row 0 the top row on
// screen, packed without gaps.
template <class Byte>
struct BasicBufferView : PixelRows<Byte> {
  BasicBufferView(Byte* buffer, int width, int height)
      : PixelRows<Byte>{buffer, width, height, std::size_t(PixelRowBytes(width > 0 ? width : 0))} {}
  template <class Writable>
    requires(std::is_same_v<const Writable, Byte> && !std::is_same_v<Writable, Byte>)
  BasicBufferView(const BasicBufferView<Writable>& view) : PixelRows<Byte>(view) {}
};
using BufferView = BasicBufferView<BYTE>;
using ConstBufferView = BasicBufferView<const BYTE>;

inline BYTE* PlaneRow(BYTE* plane, int width, int row) { return PlaneView(plane, width, 1).Row(row); }
inline const BYTE* PlaneRow(const BYTE* plane, int width, int row) {
  return ConstPlaneView(plane, width, 1).Row(row);
}

// Sets every pixel to one colour (stored order blue, green, red); the
// padding keeps its value.
inline void FillPixels(BYTE* plane, int width, int height, BYTE blue, BYTE green, BYTE red) {
  const PlaneView view(plane, width, height);
  for (int r = 0; r < height; ++r) {
    BYTE* p = view.Row(r);
    for (int x = 0; x < width; ++x, p += 3) {
      p[0] = blue;
      p[1] = green;
      p[2] = red;
    }
  }
}
