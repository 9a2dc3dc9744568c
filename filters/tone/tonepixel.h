// The per-pixel arithmetic of the tone and colour filters, written once and
// run both by the image methods (over the stored planes) and by the dialogs'
// previews (over a preview buffer), so that a preview gives the very bytes
// the command will give.
//
// Pixels are three bytes in the order blue, green, red. A pixel routine reads
// its input pixel completely before writing the output, so input and output
// may be the same pixel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"
#include "platform/core/wintypes.h"

namespace tone {

// ---- channel maps -------------------------------------------------------------
// Filters whose every output byte depends only on the same channel's input
// byte. The maps are tabulated from the formulas, 256 entries per channel.
struct ChannelMaps {
  std::array<std::array<BYTE, 256>, 3> table{};  // blue, green, red
  std::array<bool, 3> writes{true, true, true};  // a channel left out keeps its byte

  void operator()(const BYTE* in, BYTE* out) const {
    const BYTE b = in[0], g = in[1], r = in[2];
    if (writes[0]) out[0] = table[0][b];
    if (writes[1]) out[1] = table[1][g];
    if (writes[2]) out[2] = table[2][r];
  }
};

// byte + offset in 16-bit signed arithmetic, limited to 0..255.
BYTE OffsetByte(BYTE value, int offset);
// Adds an offset per channel, limited to 0..255.
ChannelMaps OffsetMaps(int blue, int green, int red);
// The offsets of the CMY balance: B + c + m - 3y, G + c + y - 3m, R + m + y - 3c.
ChannelMaps CmyMaps(short cyan, short magenta, short yellow);

// The channel codes of the levels mapping: 0 all three, 1 red, 2 green,
// 3 blue; any other code selects nothing.
bool IsLevelsChannel(int channel);
// outLow + (v - inLow) * slope rounded to single precision, then limited and
// truncated; equal input bounds are first moved one apart.
ChannelMaps LevelsMaps(float outLow, float outHigh, float inLow, float inHigh, int channel);
// pow(v * 0.00392156862745098, 1 / gamma) * 255, limited and truncated.
ChannelMaps GammaMaps(double red, double green, double blue);
// Each value becomes the upper bound of its band (the last band's 256
// written as 255). levels must be at least 1.
ChannelMaps PosterizeMaps(int levels);
ChannelMaps InvertMaps();

// ---- pixel routines -------------------------------------------------------------
// (0.11 * B + 0.59 * G) + 0.30 * R: the luminance of the grayscale and
// two-level filters.
double GrayLuminance(const BYTE* bgr);

struct GrayscalePixel {
  void operator()(const BYTE* in, BYTE* out) const;
};

struct TwoTonePixel {
  int level;
  void operator()(const BYTE* in, BYTE* out) const;
};

// Turns the hue by `hue` degrees and shifts chroma and luma.
struct HueSaturationPixel {
  short hue;
  short saturation;
  short luminance;
  void operator()(const BYTE* in, BYTE* out) const;
};

// Gives the pixel the common hue `hue` (degrees), keeping its luminance and
// chroma.
struct SingleHuePixel {
  explicit SingleHuePixel(int hue);
  double sinT;
  double cosT;
  void operator()(const BYTE* in, BYTE* out) const;
};

// Writes one colour, reading nothing.
struct FillPixel {
  BYTE blue;
  BYTE green;
  BYTE red;
  void operator()(const BYTE*, BYTE* out) const {
    out[0] = blue;
    out[1] = green;
    out[2] = red;
  }
};

// ---- drivers -----------------------------------------------------------------
// Runs a pixel routine over two stored planes of the same size (they may be
// the same plane); with rowSteps, one row step per row, made in row order.
// The padding is never written. The rows are spread over the row runner's
// threads (platform/core/rowrunner.h): the routine may run on several
// threads at once, so it reads nothing but its input pixel and writes
// nothing but its output pixel.
template <class PixelFn>
void MapPlane(const BYTE* source, BYTE* target, int width, int height, bool rowSteps, const PixelFn& fn) {
  const std::size_t stride = std::size_t(Stride24(width));
  RunRows(
      0, height,
      [&](int first, int last, const RowHook& beforeRow) {
        for (int r = first; r < last; ++r) {
          beforeRow(r);
          const BYTE* in = source + std::size_t(r) * stride;
          BYTE* out = target + std::size_t(r) * stride;
          for (int x = 0; x < width; ++x, in += 3, out += 3) fn(in, out);
        }
      },
      rowSteps ? RowHook([](int) { RowStep(); }) : RowHook());
}

// Runs a pixel routine over a preview buffer in place: width x height
// pixels, rows from the top, packed without gaps.
template <class PixelFn>
void MapBuffer(BYTE* buffer, int width, int height, const PixelFn& fn) {
  const std::size_t count = std::size_t(width > 0 ? width : 0) * std::size_t(height > 0 ? height : 0);
  for (std::size_t i = 0; i < count; ++i, buffer += 3) fn(buffer, buffer);
}

// The mean of each channel of a stored plane (blue, green, red), 64-bit sums
// divided by the pixel count and truncated; 0 for a missing or empty plane.
std::array<std::int64_t, 3> ChannelMeans(const BYTE* plane, int width, int height);

}  // namespace tone
