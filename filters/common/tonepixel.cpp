/*
 * Builds the per-channel lookup tables and per-pixel functors shared by the tone commands and
 * their previews. Tables come from ChannelTables::Same (one formula for all channels),
 * ChannelTables::PerChannel (a formula of channel index and value) or OffsetTables. Index 0 is
 * blue and index 2 is red throughout. The functors derive grey, threshold or hue results from the
 * luminance and huesat helpers, one pixel at a time.
 */
#include "filters/common/tonepixel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/huesat.h"
#include "engine/luminance.h"
#include "engine/truncate.h"

namespace tone {
namespace {
constexpr double kInverse255 = 0.00392156862745098;
}  // namespace

ChannelTables CmyMaps(short cyan, short magenta, short yellow) {
  // For cyan 10 with magenta and yellow at 0, the offsets are blue +10, green +10 and red -30.
  return OffsetTables(cyan + magenta - 3 * yellow, cyan + yellow - 3 * magenta, magenta + yellow - 3 * cyan);
}

bool IsLevelsChannel(int channel) { return channel >= 0 && channel <= 3; }

ChannelTables LevelsMaps(float outLow, float outHigh, float inLow, float inHigh, int channel) {
  // This keeps the slope's divisor from being zero. For example, bounds of 100 and 100 become
  // 100..101, and 255 and 255 become 254..255.
  if (inHigh == inLow) {
    if (inLow != 255)
      inHigh = inLow + 1;
    else
      inLow = inHigh - 1;
  }
  const double slope = (double(outHigh) - double(outLow)) / (double(inHigh) - double(inLow));
  ChannelTables tables = ChannelTables::Same([&](int v) {
    // The value is rounded to float before limiting, so table entries match the single-precision
    // result.
    const float r = float(double(outLow) + (double(v) - double(inLow)) * slope);
    return LimitToByte(double(r));
  });
  // Codes 1 to 3 select red, green, blue (stored bytes 2, 1, 0).
  if (channel != 0) tables.writes = {channel == 3, channel == 2, channel == 1};
  return tables;
}

ChannelTables GammaMaps(double red, double green, double blue) {
  // The order is reversed so that index c matches the stored byte order. With a gamma of 2.0, v =
  // 64 gives sqrt(0.251) * 255 ≈ 127.75, which becomes 127.
  const double gammas[3] = {blue, green, red};
  return ChannelTables::PerChannel(
      [&](int c, int v) { return LimitToByte(std::pow(v * kInverse255, 1 / gammas[c]) * 255); });
}

ChannelTables PosterizeMaps(int levels) {
  // Band k covers lower[k] <= v < upper[k].
  const int q = 255 / levels;
  const std::size_t n = static_cast<std::size_t>(levels);
  std::vector<double> lower(n), upper(n);
  for (std::size_t k = 0; k < n; ++k) {
    lower[k] = double(k) * q;
    upper[k] = double(k + 1) * q;
  }
  // The last band is stretched to 256 so that the remainder left by the integer division (252..255
  // for 4 levels) still falls in a band.
  upper[n - 1] = 256;
  return ChannelTables::Same([&](int v) {
    for (std::size_t k = 0; k < n; ++k)
      if (lower[k] <= v && v < upper[k]) return LimitToByte(upper[k]);
    return BYTE(v);  // not reached: the bands cover 0..255
  });
}

ChannelTables InvertMaps() {
  return ChannelTables::Same([](int v) { return BYTE(255 - v); });
}

void GrayscalePixel::operator()(const BYTE* in, BYTE* out) const {
  const double y = LuminanceRedLast(in);
  // Grey is clamped at 255 and otherwise truncated.
  const BYTE grey = y > 255 ? BYTE(255) : BYTE(int(y));
  out[0] = out[1] = out[2] = grey;
}

void TwoTonePixel::operator()(const BYTE* in, BYTE* out) const {
  // A luminance equal to the level gives black; only a luminance strictly above it gives white.
  const BYTE value = LuminanceRedLast(in) > double(level) ? BYTE(255) : BYTE(0);
  out[0] = out[1] = out[2] = value;
}

void HueSaturationPixel::operator()(const BYTE* in, BYTE* out) const {
  ShiftHueSaturation(in, out, hue, saturation, luminance);
}

// The turn is computed once here, not per pixel.
SingleHuePixel::SingleHuePixel(int hue) : turn(HueTurnOfDegrees(short(hue))) {}

void SingleHuePixel::operator()(const BYTE* in, BYTE* out) const { SetHue(in, out, turn); }

}  // namespace tone
