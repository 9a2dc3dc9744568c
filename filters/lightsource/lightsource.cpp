/*
 * Carries out the light and frame rules on any pair of planes described by LightPlanes: the
 * image's stored planes from lightimage.cpp, or a top-down preview buffer seen through
 * BottomUpBufferPlanes. Both walk rows from the bottom, so a light's row means the same in the
 * command and in the preview. The rules only ever read in and write out. The two range helpers
 * size the dialog's sliders to the picture.
 */
#include "filters/lightsource/lightsource.h"

#include <cmath>

#include "engine/truncate.h"
#include "platform/core/progress.h"

LightPlanes BottomUpBufferPlanes(const BYTE* in, BYTE* out, int width, int height) {
  // Width 4 and height 3 give rowBytes 12 and last 24. Row t = 0 then starts at byte 24, the
  // buffer's bottom row, and row 2 starts at byte 0. A non-positive size gives a stride and offset
  // of 0.
  const std::ptrdiff_t rowBytes = std::ptrdiff_t(width > 0 ? width : 0) * 3;
  const std::ptrdiff_t last = std::ptrdiff_t(height > 0 ? height - 1 : 0) * rowBytes;
  return {in + last, out + last, width, height, -rowBytes};
}

double LightDistance(LightShape shape, double dx, double dy) {
  // The squares are exact for any offset a picture can have.
  const double xx = dx * dx;
  const double yy = dy * dy;
  // For the cross laser, dx = 3 and dy = 3 give 0, so the core runs along both diagonals through
  // the light.
  return shape == LightShape::kSphere ? std::sqrt(xx + yy) : std::sqrt(std::fabs(xx - yy));
}

void AddLight(const LightPlanes& p, LightShape shape, const LightArgs& light, bool rowSteps) {
  // The colour is held in blue, green, red order, matching the byte order of the planes.
  const BYTE colour[3] = {light.blue, light.green, light.red};
  const double size = light.size;
  const double spread = light.spread;
  const double k = spread - size;
  for (int t = 0; t < p.height; ++t) {
    if (rowSteps) RowStep();
    const BYTE* in = p.InRow(t);
    BYTE* out = p.OutRow(t);
    const double dy = double(t) - light.y;
    for (int i = 0; i < p.width; ++i, in += 3, out += 3) {
      const double d = LightDistance(shape, double(i) - light.x, dy);
      // Take size 10 and spread 30, so k is 20. At d = 20 the pixel takes half the input and half
      // the colour; at d = 5 it takes the colour outright.
      if (size - d > 0) {
        for (int c = 0; c < 3; ++c) out[c] = colour[c];
      } else if (spread - d > 0) {
        // Here size <= d < spread, so k > 0 and the weights sum to one.
        for (int c = 0; c < 3; ++c) out[c] = LimitToByte(in[c] * (d - size) / k + colour[c] * (spread - d) / k);
      } else {
        for (int c = 0; c < 3; ++c) out[c] = in[c];
      }
    }
  }
}

void DrawPictureFrame(const LightPlanes& p, int frameWidth, BYTE red, BYTE green, BYTE blue, bool rowSteps) {
  const BYTE colour[3] = {blue, green, red};
  // The width is widened to long long, so that p.height - f and p.width - f cannot overflow int
  // for any frameWidth.
  const long long f = frameWidth;
  for (int t = 0; t < p.height; ++t) {
    if (rowSteps) RowStep();
    const BYTE* in = p.InRow(t);
    BYTE* out = p.OutRow(t);
    // With height 10 and width 2, rows 0, 1, 8 and 9 are whole frame rows; a width of 0 or less
    // marks none.
    const bool rowInFrame = t < f || t >= p.height - f;
    for (int i = 0; i < p.width; ++i, in += 3, out += 3) {
      const BYTE* source = rowInFrame || i < f || i >= p.width - f ? colour : in;
      for (int c = 0; c < 3; ++c) out[c] = source[c];
    }
  }
}

LightSliderRanges LightRanges(int width, int height) {
  // A 300 x 400 picture has a diagonal of 500, which gives size 0..50 starting at 25 and spread
  // 0..500 starting at 250.
  const int diag = TruncToInt(std::sqrt(double(width) * width + double(height) * height));
  return {diag / 10, diag / 20, diag, diag / 2};
}

FrameWidthRange FrameRange(int width, int height) {
  // For 300 x 400 the shorter side is 300, so the frame width runs 0..150 and starts at 15.
  const int shorter = height < width ? height : width;
  return {shorter / 2, shorter / 20};
}
