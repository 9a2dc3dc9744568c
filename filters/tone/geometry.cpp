// Flips, rotations and half mirrors: every pixel of the current plane is one
// pixel of the base plane, picked by a rule over (column x, stored row r).
#include <cstddef>
#include <cstring>

#include "engine/pixelmap.h"
#include "engine/pmimage.h"

namespace {
struct Source {
  int x;
  int r;
};

// target(x, r) := base(source(x, r)) for every pixel of target, rows from
// stored row 0 upward, one row step before each row. The base plane may
// have another shape (the quarter turns).
template <class SourceFn>
void Remap(ConstPlaneView base, PlaneView target, const SourceFn& source) {
  ForEachRow(target.height, RowSteps::kEach, [&](int r) {
    for (int x = 0; x < target.width; ++x) {
      const Source s = source(x, r);
      std::memcpy(target.Pixel(x, r), base.Pixel(s.x, s.r), 3);
    }
  });
}

bool Mirrored(int x, int r) { return ((x + r) & 1) != 0; }

// The quarter turns: the new plane (width and height swapped) is allocated
// while the image is still whole, so a failed allocation throws before
// anything changes. Only then is the old plane freed and the size swapped.
template <class SourceFn>
void TurnQuarter(CPmImage& image, const SourceFn& source) {
  const ConstPlaneView base(image.basePixels, image.width, image.height);
  const int newWidth = image.height;
  const int newHeight = image.width;
  // Sized for the turned image: NewPlane() would size it by the old shape.
  BYTE* turned = new BYTE[std::size_t(Stride24(newWidth)) * std::size_t(newHeight > 0 ? newHeight : 0)]();
  delete[] image.pixels;
  image.pixels = turned;
  image.width = newWidth;
  image.height = newHeight;
  Remap(base, image.View(image.pixels), source);
}
}  // namespace

void CPmImage::FlipHorizontal() {
  const int w = width;
  Remap(View(basePixels), EnsurePlane(pixels), [w](int x, int r) { return Source{w - 1 - x, r}; });
}

void CPmImage::FlipVertical() {
  const int h = height;
  Remap(View(basePixels), EnsurePlane(pixels), [h](int x, int r) { return Source{x, h - 1 - r}; });
}

void CPmImage::FlipBoth() {
  const int w = width, h = height;
  Remap(View(basePixels), EnsurePlane(pixels), [w, h](int x, int r) { return Source{w - 1 - x, h - 1 - r}; });
}

void CPmImage::Rotate180() { FlipBoth(); }

void CPmImage::Rotate90Clockwise() {
  const int w = width;
  TurnQuarter(*this, [w](int x, int r) { return Source{w - 1 - r, x}; });
}

void CPmImage::Rotate90CounterClockwise() {
  const int h = height;
  TurnQuarter(*this, [h](int x, int r) { return Source{r, h - 1 - x}; });
}

void CPmImage::HalfFlipHorizontal() {
  const int w = width;
  Remap(View(basePixels), EnsurePlane(pixels), [w](int x, int r) {
    return Mirrored(x, r) ? Source{w - 1 - x, r} : Source{x, r};
  });
}

void CPmImage::HalfFlipVertical() {
  const int h = height;
  Remap(View(basePixels), EnsurePlane(pixels), [h](int x, int r) {
    return Mirrored(x, r) ? Source{x, h - 1 - r} : Source{x, r};
  });
}

void CPmImage::HalfFlipBoth() {
  const int w = width, h = height;
  Remap(View(basePixels), EnsurePlane(pixels), [w, h](int x, int r) {
    return Mirrored(x, r) ? Source{w - 1 - x, h - 1 - r} : Source{x, r};
  });
}
