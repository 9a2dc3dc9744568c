// The preview arithmetic of the tone and colour dialogs. Each routine works
// in place on a preview buffer: width x height pixels of three bytes (blue,
// green, red), rows from the top of the region down, packed without gaps.
// Every routine runs the per-pixel code of the matching image method, so
// the preview shows the bytes the command will write.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/wintypes.h"

class CPmImage;

namespace tone {

// ---- one routine per image method --------------------------------------------
void PreviewColorBalance(BYTE* buffer, int width, int height, short red, short green, short blue);
void PreviewBrightness(BYTE* buffer, int width, int height, short amount);
void PreviewChangeCMY(BYTE* buffer, int width, int height, short cyan, short magenta, short yellow);
void PreviewHueSaturation(BYTE* buffer, int width, int height, short hue, short saturation, short luminance);
// The shift of ColorAverage with the means of the whole image (blue, green,
// red), which the region alone cannot give: see ColorAverageMeans.
void PreviewColorAverage(BYTE* buffer, int width, int height, BYTE red, BYTE green, BYTE blue,
                         const std::array<std::int64_t, 3>& means);
void PreviewGamma(BYTE* buffer, int width, int height, double red, double green, double blue);
// Leaves the buffer as it is for a channel code outside 0 to 3.
void PreviewLevels(BYTE* buffer, int width, int height, float outLow, float outHigh, float inLow, float inHigh,
                   int channel);
void PreviewPosterize(BYTE* buffer, int width, int height, int levels);
void PreviewTwoTone(BYTE* buffer, int width, int height, int level);
void PreviewSingleHue(BYTE* buffer, int width, int height, int hue);

// The means ColorAverage takes from the base plane (blue, green, red); 0 for
// each channel while the image has no base plane.
std::array<std::int64_t, 3> ColorAverageMeans(const CPmImage& image);

// The dialogs' settings, converted as their commands convert them, are
// previewed through the mode tables: see tonemodes.h.

}  // namespace tone
