// Operations that change the over plane in place, and the byte sort.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/huesat.h"
#include "engine/pixelmap.h"
#include "engine/planes.h"
#include "engine/pmimage.h"
#include "platform/core/progress.h"
#include "platform/core/uihooks.h"

namespace {
// What the operations say when there is no over plane to change.
constexpr const char* kNoOverRGB =
    "void CPmImage::ChangeOverRGB(short red, short green, short blue) overPixelsが存在しません。";
constexpr const char* kNoOverHSB =
    "void CPmImage::ChangeOverHSB(short hue, short sat, short bri) overPixelsが存在しません。";
constexpr const char* kNoOverAverage =
    "void CPmImage::ColorOverAverage(BYTE red, BYTE green, BYTE blue) overPixelsが存在しません。";

// The tints pass their int arguments on narrowed to 16 bits.
short Narrow(std::int64_t value) { return short(std::uint16_t(value)); }
}  // namespace

// Adds the signed offsets to every byte of the over plane in place, one table per channel. The
// arguments come red first while the tables take blue first, and overChanged marks the plane for
// the next composition.
void CPmImage::ChangeOverRGB(short red, short green, short blue) {
  if (!overPixels) {
    AfxMessageBox(kNoOverRGB, MB_OK);
    return;
  }
  const PlaneView over = View(overPixels);
  MapChannels(over, over, OffsetTables(blue, green, red), RowSteps::kNone);
  overChanged = 1;
}

// Each tint lowers its own channel by three times the amount and raises the other two by it.
// Narrow wraps the product into 16 bits, so cyan 20000 gives a red offset of -60000, which becomes
// 5536.
void CPmImage::ChangeOverCyan(int cyan) { ChangeOverRGB(Narrow(-3 * std::int64_t(cyan)), Narrow(cyan), Narrow(cyan)); }

void CPmImage::ChangeOverMagenta(int magenta) {
  ChangeOverRGB(Narrow(magenta), Narrow(-3 * std::int64_t(magenta)), Narrow(magenta));
}

void CPmImage::ChangeOverYellow(int yellow) {
  ChangeOverRGB(Narrow(yellow), Narrow(yellow), Narrow(-3 * std::int64_t(yellow)));
}

// Runs three separate passes; each shows its own message when the over plane is absent, and each
// starts from the bytes the previous pass stored.
void CPmImage::ChangeOverCMY(int cyan, int magenta, int yellow) {
  ChangeOverCyan(cyan);
  ChangeOverMagenta(magenta);
  ChangeOverYellow(yellow);
}

void CPmImage::ChangeOverHSB(short hue, short sat, short bri) {
  if (!overPixels) {
    AfxMessageBox(kNoOverHSB, MB_OK);
    return;
  }
  const PlaneView over = View(overPixels);
  MapPixels(over, over, [&](const BYTE* in, BYTE* out) { ShiftHueSaturation(in, out, hue, sat, bri); }, RowSteps::kNone);
  overChanged = 1;
}

void CPmImage::ColorOverAverage(BYTE red, BYTE green, BYTE blue) {
  // An image without pixels has no average to move.
  if (width <= 0 || height <= 0) return;
  if (!overPixels) {
    AfxMessageBox(kNoOverAverage, MB_OK);
    return;
  }
  const PlaneView over = View(overPixels);
  const auto mean = ChannelMeans(over);
  // Means are truncated, then each channel is shifted by target minus mean: a true blue mean of
  // 100.7 counts as 100, so a blue target of 130 adds 30 to every blue byte.
  const BYTE average[3] = {BYTE(mean[0]), BYTE(mean[1]), BYTE(mean[2])};
  MapChannels(over, over, OffsetTables(blue - average[0], green - average[1], red - average[2]), RowSteps::kNone);
  overChanged = 1;
}

void CPmImage::LightenOverWithBase() {
  const PlaneView over = EnsurePlane(overPixels);
  const PlaneView base = View(basePixels);
  const int count = PixelRowBytes(width);
  ForEachRow(height, RowSteps::kEach, [&](int r) {
    BYTE* o = over.Row(r);
    const BYTE* b = base.Row(r);
    // Takes the per-byte maximum over the pixel bytes only. An over plane just allocated by
    // EnsurePlane is zero, so it ends up a copy of the base.
    for (int i = 0; i < count; ++i) o[i] = std::max(o[i], b[i]);
  });
  overChanged = 1;
}

// Sorts values[first..last] ascending, both ends inclusive; {3, 1, 2} swaps to {1, 3, 2} around
// pivot 1, then the upper loop sorts {3, 2} to give {1, 2, 3}.
void CPmImage::SortBytes(BYTE* values, int first, int last) {
  // Hoare partition; recurse into the lower part, loop on the upper part.
  while (first < last) {
    const BYTE pivot = values[(first + last) / 2];
    int i = first - 1;
    int j = last + 1;
    for (;;) {
      do ++i; while (values[i] < pivot);
      do --j; while (values[j] > pivot);
      if (i >= j) break;
      std::swap(values[i], values[j]);
    }
    SortBytes(values, first, i - 1);
    first = j + 1;
  }
}
