/*
 * Computes the tone filters' arithmetic for both the image methods and the previews. Channel
 * filters fill one 256-entry table per channel through FillTable, evaluating their formula once
 * per input value, and return ChannelMaps. Filters that need a whole pixel are function objects
 * instead. Two byte converters differ only in whether they limit before or after truncating, and
 * each formula uses the one shown. ChannelMeans sums a stored plane row by row, skipping the
 * padding.
 */
#include "filters/tone/tonepixel.h"

#include "engine/huesat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tone {
namespace {
constexpr double kPi = 3.14159265358979;
constexpr double kDegreesToRadians = 0.005555555555555556;  // 1/180, applied after multiplying by pi
constexpr double kInverse255 = 0.00392156862745098;
constexpr double kInverseGreenWeight = 1.6949152542372883;  // 1/0.59

// Limits a real result to a byte: above 255 gives 255, below 0 (and NaN)
// gives 0, anything else is truncated.
BYTE LimitAndTruncate(double v) {
  if (v > 255) return 255;
  // !(v >= 0) also catches NaN, since every comparison with NaN is false; 254.9 gives 254 and -0.5
  // gives 0.
  if (!(v >= 0)) return 0;
  return BYTE(int(v));
}

// Truncates first, then limits: the order of the hue filters. The results
// stay within a few hundred of 0, so the conversion is always defined.
BYTE TruncateThenLimit(double v) { return BYTE(std::clamp(int(v), 0, 255)); }

// The colour with luma y and chroma c whose colour difference points at the
// angle a (measured from the blue difference towards the red difference).
void WriteFromLumaChroma(double y, double c, double sinA, double cosA, BYTE* out) {
  const double r = y + c * sinA;
  // Green follows from y = 0.30 R + 0.59 G + 0.11 B: with R - y = c sinA and B - y = c cosA, G - y
  // = -(0.30 c sinA + 0.11 c cosA) / 0.59.
  const double g = y + c * (-0.3 * sinA - 0.11 * cosA) * kInverseGreenWeight;
  const double b = y + c * cosA;
  out[0] = TruncateThenLimit(b);
  out[1] = TruncateThenLimit(g);
  out[2] = TruncateThenLimit(r);
}

template <class ByteFn>
void FillTable(std::array<BYTE, 256>& table, const ByteFn& fn) {
  for (int v = 0; v < 256; ++v) table[std::size_t(v)] = fn(v);
}

ChannelMaps SameForAllChannels(const std::array<BYTE, 256>& table) {
  ChannelMaps maps;
  maps.table = {table, table, table};
  return maps;
}
}  // namespace

BYTE OffsetByte(BYTE value, int offset) {
  // 200 + 100 = 300 gives 255, and 10 - 50 = -40 gives 0.
  const std::int16_t sum = std::int16_t(std::uint16_t(value + offset));
  return BYTE(std::clamp<std::int16_t>(sum, 0, 255));
}

ChannelMaps OffsetMaps(int blue, int green, int red) {
  ChannelMaps maps;
  const int offsets[3] = {blue, green, red};
  for (int c = 0; c < 3; ++c)
    FillTable(maps.table[std::size_t(c)], [&](int v) { return OffsetByte(BYTE(v), offsets[c]); });
  return maps;
}

ChannelMaps CmyMaps(short cyan, short magenta, short yellow) {
  // Cyan 10 on its own gives blue +10, green +10 and red -30.
  return OffsetMaps(cyan + magenta - 3 * yellow, cyan + yellow - 3 * magenta, magenta + yellow - 3 * cyan);
}

bool IsLevelsChannel(int channel) { return channel >= 0 && channel <= 3; }

ChannelMaps LevelsMaps(float outLow, float outHigh, float inLow, float inHigh, int channel) {
  // Equal bounds would make the slope divide by zero: 100 and 100 become 100 and 101, while 255
  // and 255 become 254 and 255.
  if (inHigh == inLow) {
    if (inLow != 255)
      inHigh = inLow + 1;
    else
      inLow = inHigh - 1;
  }
  // Output 0..255 over input 50..200 gives a slope of 1.7, so 100 maps to 85 and 10 maps to -68,
  // which is limited to 0.
  const double slope = (double(outHigh) - double(outLow)) / (double(inHigh) - double(inLow));
  std::array<BYTE, 256> table;
  FillTable(table, [&](int v) {
    const float r = float(double(outLow) + (double(v) - double(inLow)) * slope);
    return LimitAndTruncate(double(r));
  });
  ChannelMaps maps = SameForAllChannels(table);
  // Codes 1 to 3 select red, green, blue (stored bytes 2, 1, 0).
  if (channel != 0) maps.writes = {channel == 3, channel == 2, channel == 1};
  return maps;
}

ChannelMaps GammaMaps(double red, double green, double blue) {
  ChannelMaps maps;
  const double gammas[3] = {blue, green, red};
  for (int c = 0; c < 3; ++c)
    FillTable(maps.table[std::size_t(c)],
              [&](int v) { return LimitAndTruncate(std::pow(v * kInverse255, 1 / gammas[c]) * 255); });
  return maps;
}

ChannelMaps PosterizeMaps(int levels) {
  // Band k covers lower[k] <= v < upper[k].
  const int q = 255 / levels;
  const std::size_t n = static_cast<std::size_t>(levels);
  std::vector<double> lower(n), upper(n);
  for (std::size_t k = 0; k < n; ++k) {
    lower[k] = double(k) * q;
    upper[k] = double(k + 1) * q;
  }
  // Widening the last band also catches the values from levels * q up to 255, which here are 252
  // to 255.
  upper[n - 1] = 256;
  std::array<BYTE, 256> table;
  FillTable(table, [&](int v) {
    for (std::size_t k = 0; k < n; ++k)
      if (lower[k] <= v && v < upper[k]) return LimitAndTruncate(upper[k]);
    return BYTE(v);  // not reached: the bands cover 0..255
  });
  return SameForAllChannels(table);
}

ChannelMaps InvertMaps() {
  std::array<BYTE, 256> table;
  FillTable(table, [](int v) { return BYTE(255 - v); });
  return SameForAllChannels(table);
}

double GrayLuminance(const BYTE* bgr) { return (0.11 * bgr[0] + 0.59 * bgr[1]) + 0.30 * bgr[2]; }

void GrayscalePixel::operator()(const BYTE* in, BYTE* out) const {
  const double y = GrayLuminance(in);
  const BYTE grey = y > 255 ? BYTE(255) : BYTE(int(y));
  out[0] = out[1] = out[2] = grey;
}

void TwoTonePixel::operator()(const BYTE* in, BYTE* out) const {
  const BYTE value = GrayLuminance(in) > double(level) ? BYTE(255) : BYTE(0);
  out[0] = out[1] = out[2] = value;
}

void HueSaturationPixel::operator()(const BYTE* in, BYTE* out) const {
  ShiftHueSaturation(in, out, hue, saturation, luminance);
}

SingleHuePixel::SingleHuePixel(int hue) {
  // hue is first cut to 16 bits through short. A hue of 90 gives sinT of about 1 and cosT of about
  // 0, putting all the chroma into the red difference.
  const double t = double(short(hue)) * kPi * kDegreesToRadians;
  sinT = std::sin(t);
  cosT = std::cos(t);
}

void SingleHuePixel::operator()(const BYTE* in, BYTE* out) const {
  const double b = in[0], g = in[1], r = in[2];
  const double y = std::clamp(0.11 * b + (0.30 * r + 0.59 * g), 0.0, 255.0);
  const double blueDiff = 0.89 * b - (0.30 * r + 0.59 * g);
  const double redDiff = 0.7 * r - 0.59 * g - 0.11 * b;
  // The two differences equal B - y and R - y, so luma and chroma length are kept and only the
  // direction changes, to the angle set in the constructor.
  const double chroma = std::clamp(std::sqrt(blueDiff * blueDiff + redDiff * redDiff), 0.0, 255.0);
  WriteFromLumaChroma(y, chroma, sinT, cosT, out);
}

std::array<std::int64_t, 3> ChannelMeans(const BYTE* plane, int width, int height) {
  std::array<std::int64_t, 3> sum{0, 0, 0};
  const std::int64_t count = std::int64_t(width) * height;
  // The count is taken before this check but used only after it, so an empty plane never reaches
  // the division.
  if (!plane || width <= 0 || height <= 0) return sum;
  const std::size_t stride = std::size_t(Stride24(width));
  for (int r = 0; r < height; ++r) {
    const BYTE* p = plane + std::size_t(r) * stride;
    for (int x = 0; x < width; ++x, p += 3)
      for (int c = 0; c < 3; ++c) sum[std::size_t(c)] += p[c];
  }
  for (auto& s : sum) s /= count;
  return sum;
}

}  // namespace tone
