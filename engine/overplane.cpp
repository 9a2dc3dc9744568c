// Operations that change the over plane in place, and the byte sort.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/huesat.h"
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

// byte + offset in 16-bit signed arithmetic, limited to 0..255.
BYTE AddLimited(BYTE byte, short offset) {
  const std::int16_t sum = std::int16_t(byte + offset);
  return BYTE(std::clamp<std::int16_t>(sum, 0, 255));
}

// Adds one offset per channel (stored order blue, green, red) to every
// pixel of the plane, limited to 0..255; the padding is not touched.
void ShiftChannels(BYTE* plane, int width, int height, short blue, short green, short red) {
  for (int r = 0; r < height; ++r) {
    BYTE* p = PlaneRow(plane, width, r);
    for (int x = 0; x < width; ++x, p += 3) {
      p[0] = AddLimited(p[0], blue);
      p[1] = AddLimited(p[1], green);
      p[2] = AddLimited(p[2], red);
    }
  }
}

// The tints pass their int arguments on narrowed to 16 bits.
short Narrow(std::int64_t value) { return short(std::uint16_t(value)); }
}  // namespace

void CPmImage::ChangeOverRGB(short red, short green, short blue) {
  if (!overPixels) {
    AfxMessageBox(kNoOverRGB, MB_OK);
    return;
  }
  ShiftChannels(overPixels, width, height, blue, green, red);
  overChanged = 1;
}

void CPmImage::ChangeOverCyan(int cyan) { ChangeOverRGB(Narrow(-3 * std::int64_t(cyan)), Narrow(cyan), Narrow(cyan)); }

void CPmImage::ChangeOverMagenta(int magenta) {
  ChangeOverRGB(Narrow(magenta), Narrow(-3 * std::int64_t(magenta)), Narrow(magenta));
}

void CPmImage::ChangeOverYellow(int yellow) {
  ChangeOverRGB(Narrow(yellow), Narrow(yellow), Narrow(-3 * std::int64_t(yellow)));
}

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
  for (int row = 0; row < height; ++row) {
    BYTE* p = PlaneRow(overPixels, width, row);
    for (int x = 0; x < width; ++x, p += 3) ShiftHueSaturation(p, p, hue, sat, bri);
  }
  overChanged = 1;
}

void CPmImage::ColorOverAverage(BYTE red, BYTE green, BYTE blue) {
  // An image without pixels has no average to move.
  if (width <= 0 || height <= 0) return;
  if (!overPixels) {
    AfxMessageBox(kNoOverAverage, MB_OK);
    return;
  }
  std::int64_t sum[3] = {0, 0, 0};
  for (int r = 0; r < height; ++r) {
    const BYTE* p = PlaneRow(overPixels, width, r);
    for (int x = 0; x < width; ++x, p += 3) {
      sum[0] += p[0];
      sum[1] += p[1];
      sum[2] += p[2];
    }
  }
  const std::int64_t count = std::int64_t(width) * height;
  const BYTE average[3] = {BYTE(sum[0] / count), BYTE(sum[1] / count), BYTE(sum[2] / count)};
  ShiftChannels(overPixels, width, height, short(blue - average[0]), short(green - average[1]),
                short(red - average[2]));
  overChanged = 1;
}

void CPmImage::LightenOverWithBase() {
  if (!overPixels) overPixels = NewPlane();
  const int count = PixelRowBytes(width);
  for (int r = 0; r < height; ++r) {
    RowStep();
    BYTE* over = PlaneRow(overPixels, width, r);
    const BYTE* base = PlaneRow(basePixels, width, r);
    for (int i = 0; i < count; ++i) over[i] = std::max(over[i], base[i]);
  }
  overChanged = 1;
}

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
