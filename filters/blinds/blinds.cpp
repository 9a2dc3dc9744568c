/*
 * Implements the band rule. OffsetRuns precomputes one band's offsets and two repeated runs of
 * them. ApplyBands then picks, for each row, which run and start index to use by direction and
 * adds the offsets with clamping, spreading rows over all cores. The image wrappers read the base
 * plane and write the current plane; the previews work in place on a top-down buffer.
 */
#include "filters/blinds/blinds.h"

#include <cstddef>

#include "engine/pmimage.h"
#include "engine/truncate.h"

namespace blinds {
namespace {

// The offsets of a band's positions 0 .. a - 1 repeated over length
// entries: upward[k] is the offset of position k, so a row whose positions
// grow by one per column from m reads upward[m + c]; downward[k] serves the
// rows whose positions fall by one per column: from m it reads
// downward[(a - 1 - m) + c].
struct OffsetRuns {
  std::vector<int> band;
  std::vector<int> upward;
  std::vector<int> downward;

  OffsetRuns(int bandWidth, double shade, int length) {
    band.resize(std::size_t(bandWidth));
    for (int k = 0; k < bandWidth; ++k) band[std::size_t(k)] = BandOffset(k, bandWidth, shade);
    upward.resize(std::size_t(length));
    downward.resize(std::size_t(length));
    for (int k = 0; k < length; ++k) {
      upward[std::size_t(k)] = band[std::size_t(k % bandWidth)];
      // downward is band reversed: downward[k] = band[a - 1 - k % a].
      downward[std::size_t(k)] = band[std::size_t(bandWidth - 1 - k % bandWidth)];
    }
  }
};

void AddOffsets(const BYTE* in, BYTE* out, int width, const int* offsets) {
  for (int x = 0; x < width; ++x, in += 3, out += 3) {
    const int d = offsets[x];
    out[0] = ClampToByte(in[0] + d);
    out[1] = ClampToByte(in[1] + d);
    out[2] = ClampToByte(in[2] + d);
  }
}

void AddOffset(const BYTE* in, BYTE* out, int width, int d) {
  for (int k = 0; k < 3 * width; ++k) out[k] = ClampToByte(in[k] + d);
}

}  // namespace

int BandOffset(int p, int bandWidth, double shade) {
  // Example with a = 10 and shade 2.5: p = 7 gives 2 × 2.5 = 5, and p = 0 gives -12.5, truncated
  // toward zero to -12.
  return int(shade * double(p % bandWidth - bandWidth / 2));
}

void ApplyBands(PixelRows<const BYTE> source, PixelRows<BYTE> target, bool bottomUp, Direction direction,
                int bandWidth, double shade, RowSteps steps) {
  const int width = target.width;
  const int height = target.height;
  const int a = bandWidth;
  // The runs are width + a long because the diagonal cases start up to a - 1 entries in and then
  // read width entries.
  const OffsetRuns runs(a, shade, width + a);
  ForEachRowOnAllCores(height, steps, [&](int i) {
    // A stored plane's row 0 is the bottom row on screen, so the flip makes horizontal bands count
    // from the top row.
    const int fromTop = bottomUp ? height - 1 - i : i;
    const int fromBottom = height - 1 - fromTop;
    const BYTE* in = source.Row(i);
    BYTE* out = target.Row(i);
    switch (direction) {
      case Direction::kHorizontal:
        AddOffset(in, out, width, runs.band[std::size_t(fromTop % a)]);
        break;
      case Direction::kVertical:
        AddOffsets(in, out, width, runs.upward.data());
        break;
      case Direction::kLeftDiagonal:
        // Starting at upward[b % a] gives column c the value band[(c + b) % a], which is the left
        // diagonal's position.
        AddOffsets(in, out, width, runs.upward.data() + fromBottom % a);
        break;
      case Direction::kRightDiagonal:
        // Starting index s = a - 1 - (width - 1 + b) % a makes downward[s + c] equal band[(width -
        // 1 - c + b) % a]. Example: width 100, a 10, b 0 gives s = 0, and column 0 reads band[9].
        AddOffsets(in, out, width, runs.downward.data() + (a - 1 - (width - 1 + fromBottom) % a));
        break;
    }
  });
}

void ApplyBlindsToImage(CPmImage& image, Direction direction, int bandWidth, double shade) {
  const PlaneView current = image.EnsurePlane(image.pixels);
  // Reads the base plane and writes the current plane; true marks the rows as bottom-up.
  ApplyBands(image.View(image.basePixels), current, true, direction, bandWidth, shade, RowSteps::kEach);
}

void ApplyTwoSetsToImage(CPmImage& image, Direction first, Direction second, int bandWidth, double shade1,
                         double shade2) {
  const PlaneView current = image.EnsurePlane(image.pixels);
  const PlaneView base = image.View(image.basePixels);
  // The first set writes the base plane in place, so the second set reads the first's clamped
  // bytes, and the base plane keeps that intermediate image.
  ApplyBands(base, base, true, first, bandWidth, shade1, RowSteps::kEach);
  ApplyBands(base, current, true, second, bandWidth, shade2, RowSteps::kEach);
}

void PreviewBlinds(BYTE* buffer, int width, int height, Direction direction, int bandWidth, double shade) {
  const BufferView view(buffer, width, height);
  // The buffer is top-down and changed in place, with no row steps.
  ApplyBands(view, view, false, direction, bandWidth, shade, RowSteps::kNone);
}

void PreviewTwoSets(BYTE* buffer, int width, int height, Direction first, Direction second, int bandWidth,
                    double shade1, double shade2) {
  PreviewBlinds(buffer, width, height, first, bandWidth, shade1);
  PreviewBlinds(buffer, width, height, second, bandWidth, shade2);
}

}  // namespace blinds
