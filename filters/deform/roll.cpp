/*
 * Computes the roll. Positions turns a size, an offset and a shade factor into one source index
 * and one loss per output column or row. RollRows then copies and shades pixels by that table,
 * into a new plane for the image and into the thumbnail buffer for the preview. RollImage swaps
 * the current plane for the rolled one and updates the size; PreviewRoll writes only the top-left
 * part, 2r wide or high, of out.
 */
#include "filters/deform/roll.h"

#include <cmath>
#include <cstddef>

#include "engine/pmimage.h"
#include "engine/truncate.h"
#include "platform/core/memory.h"

namespace roll {
namespace {

void ShadePixel(const BYTE* in, BYTE* out, double loss) {
  out[0] = LimitToByte(in[0] - loss);
  out[1] = LimitToByte(in[1] - loss);
  out[2] = LimitToByte(in[2] - loss);
}

}  // namespace

int Radius(int size) { return int(size / kTwoPi); }

// Shade 50 on a size of 600 gives (-50 / 600) x 30 = -2.5. The factor is negative, so a positive
// shade gives a negative loss and lightens with depth.
double ShadeFactor(int shade, int size) { return (-shade / double(size)) * 30; }

// The constant is 1/360, so angle 90 on size 600 gives trunc(150.0) = 150.
int Offset(int angle, int size) { return int(double(angle) * size * 0.002777777777777778); }

std::vector<Position> Positions(int size, int offset, double shadeFactor, double depthDivisor) {
  const int r = Radius(size);
  // A radius of 0 gives an empty table, and the loop below does not run.
  std::vector<Position> positions(std::size_t(2 * (r > 0 ? r : 0)));
  for (int j = 0; j < 2 * r; ++j) {
    // j / r runs from 0 to just under 2, so the acos argument stays within -1..1 and theta runs
    // from 0 to nearly pi.
    const double theta = std::acos(1 - double(j) / r);
    const double depth = r - r * std::sin(theta);
    // For size 600 (r = 95), j = 0 gives theta 0, q = offset mod 600 and depth r. At j = r, theta
    // is pi/2, q is offset + 150, and the depth is 0.
    int q = (offset + int(theta * size / kTwoPi + 0.5)) % size;
    // C++ % keeps the dividend's sign, so a negative offset is brought back into 0..size-1 here.
    if (q < 0) q += size;
    positions[std::size_t(j)] = {q, depth / depthDivisor * shadeFactor};
  }
  return positions;
}

void RollRows(PixelRows<const BYTE> source, PixelRows<BYTE> target, bool horizontal, bool bottomUp,
              const std::vector<Position>& positions, RowSteps steps) {
  if (horizontal) {
    ForEachRowOnAllCores(target.height, steps, [&](int i) {
      const BYTE* in = source.Row(i);
      BYTE* out = target.Row(i);
      for (const Position& p : positions) {
        ShadePixel(in + 3 * std::size_t(p.source), out, p.loss);
        out += 3;
      }
    });
    return;
  }
  const int rows = target.height;
  ForEachRowOnAllCores(rows, steps, [&](int j) {
    const Position& p = positions[std::size_t(j)];
    // In vertical mode the table counts rows from the top. For a stored plane both the source and
    // target row numbers are therefore flipped.
    const BYTE* in = source.Row(bottomUp ? source.height - 1 - p.source : p.source);
    BYTE* out = target.Row(bottomUp ? rows - 1 - j : j);
    for (int x = 0; x < target.width; ++x, in += 3, out += 3) ShadePixel(in, out, p.loss);
  });
}

void RollImage(CPmImage& image, bool horizontal, double shadeFactor, int offset) {
  const int size = horizontal ? image.width : image.height;
  const int r = Radius(size);
  if (r <= 0) return;
  const int newWidth = horizontal ? 2 * r : image.width;
  const int newHeight = horizontal ? image.height : 2 * r;
  OwnedPlane plane(AllocatePlane(std::size_t(Stride24(newWidth)) * std::size_t(newHeight), true));
  RollRows(image.View(image.basePixels), PlaneView(plane.get(), newWidth, newHeight), horizontal, true,
           Positions(size, offset, shadeFactor, 1.0), RowSteps::kEach);
  // The old current plane is released only after RollRows has finished writing the new one;
  // ownership of the new plane then passes to the image.
  ReleasePlane(image.pixels);
  image.pixels = plane.release();
  image.width = newWidth;
  image.height = newHeight;
}

void PreviewRoll(const BYTE* in, BYTE* out, int width, int height, bool horizontal, double scale,
                 double shadeFactor, int offset) {
  const int size = horizontal ? width : height;
  const int r = Radius(size);
  if (r <= 0) return;
  // The target keeps out's stride for the full width. In a horizontal roll the shorter rows
  // therefore start at the beginning of each buffer row.
  const std::size_t stride = std::size_t(PixelRowBytes(width));
  const PixelRows<BYTE> target{out, horizontal ? 2 * r : width, horizontal ? height : 2 * r, stride};
  // The offset is scaled to the thumbnail (150 at scale 0.25 becomes 37), and dividing the depth
  // by scale makes up for the smaller radius.
  RollRows(ConstBufferView(in, width, height), target, horizontal, false,
           Positions(size, TruncToInt(offset * scale), shadeFactor, scale), RowSteps::kNone);
}

}  // namespace roll
