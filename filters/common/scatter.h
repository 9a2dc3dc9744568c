// The scatter that the sprays and the filters built on them share: every
// pixel is taken from a random place near it. One generator for the whole
// process (platform/core/crtrand.h), reseeded with 0 by each routine, so a
// command gives the same pixels every time.
//
// Random offset of a spray width `size` (at least 1): rand() % size - size / 2,
// so size 10 gives -5 .. 4.
//
// Four-candidate rule for the pixel (x, y) and offsets (dy, dx): the first
// of (y + dy, x + dx), (y - dy, x + dx), (y + dy, x - dx), (y - dy, x - dx)
// inside the picture gives the source pixel; when none is inside the pixel
// keeps what the output held.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/crtrand.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"
#include "platform/core/wintypes.h"

// A routine's input and output: width x height pixels of blue, green, red,
// row i of each starting i * stride bytes after its pointer. For an image
// that is the base and the current plane (stored rows, bottom-up), for a
// preview the source and output buffer (rows top-down, packed).
struct ScatterPlanes {
  const BYTE* in;
  BYTE* out;
  int width;
  int height;
  std::size_t stride;

  const BYTE* InPixel(int x, int y) const { return in + std::size_t(y) * stride + std::size_t(x) * 3; }
  BYTE* OutPixel(int x, int y) const { return out + std::size_t(y) * stride + std::size_t(x) * 3; }
  bool Inside(int x, int y) const { return unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height); }
};

// A preview's source and output buffer (rows top-down, packed).
inline ScatterPlanes BufferPlanes(const BYTE* in, BYTE* out, int width, int height) {
  return {in, out, width, height, std::size_t(width > 0 ? width : 0) * 3};
}

// The random offset of every value rand() can give: the per-pixel
// remainder becomes one table look-up (same numbers as the arithmetic).
class RandomOffsets {
 public:
  explicit RandomOffsets(int size);
  int operator()(int randomValue) const { return table_[std::size_t(randomValue)]; }

 private:
  std::array<short, 32768> table_;
};

// The source pixel of the four-candidate rule: the first candidate inside
// the picture, null when none is.
inline const BYTE* FirstCandidate(const ScatterPlanes& p, int x, int y, int dy, int dx) {
  const int rows[4] = {y + dy, y - dy, y + dy, y - dy};
  const int columns[4] = {x + dx, x + dx, x - dx, x - dx};
  for (int i = 0; i < 4; ++i)
    if (p.Inside(columns[i], rows[i])) return p.InPixel(columns[i], rows[i]);
  return nullptr;
}

// The four-candidate rule for one pixel.
inline void CopyFromCandidates(const ScatterPlanes& p, int x, int y, int dy, int dx) {
  if (const BYTE* s = FirstCandidate(p, x, y, dy, dx)) {
    BYTE* d = p.OutPixel(x, y);
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
  }
}

// The frame of every scattering filter: rows from 0, each after its row
// step when rowSteps is set, columns left to right; pixel(x, y, random)
// makes the pixel's drawsPerPixel draws from random, which goes on from
// where the process-wide generator stands. The rows run on the row runner,
// each band with its own part of the sequence, so pixel may write only the
// output pixel (x, y) and read only the input and that pixel.
template <class PixelFn>
void EachPixelDrawing(const ScatterPlanes& p, int drawsPerPixel, bool rowSteps, const PixelFn& pixel) {
  RunRandomRows(
      0, p.height, std::uint64_t(drawsPerPixel) * std::uint64_t(p.width > 0 ? p.width : 0),
      [&](int first, int last, const RowHook& beforeRow, pm::RandSequence& random) {
        for (int y = first; y < last; ++y) {
          beforeRow(y);
          for (int x = 0; x < p.width; ++x) pixel(x, y, random);
        }
      },
      rowSteps ? RowHook([](int) { RowStep(); }) : RowHook());
}

// The frame of the uniform spray and of the filters that judge its
// candidate: srand(0), then per pixel (the frame above) two draws, the row
// offset first, handed to pixel(x, y, dy, dx). A size below 1 draws
// nothing.
template <class PixelFn>
void EachUniformOffset(const ScatterPlanes& p, int size, bool rowSteps, const PixelFn& pixel) {
  if (size < 1) return;
  const RandomOffsets offset(size);
  pm::srand(0);
  EachPixelDrawing(p, 2, rowSteps, [&](int x, int y, pm::RandSequence& random) {
    const int dy = offset(random.Next());
    const int dx = offset(random.Next());
    pixel(x, y, dy, dx);
  });
}

// The uniform spray: the frame above with the four-candidate rule. A size
// below 1 writes nothing and draws nothing.
void ScatterUniform(const ScatterPlanes& planes, int size, bool rowSteps);
