/*
 * Converts BGR pixels to luma plus two colour differences and back. SetHue and ShiftHueSaturation
 * both split a pixel, adjust its luma, chroma and angle, then rebuild it through
 * WriteFromLumaChroma.
 */
#include "engine/huesat.h"

#include <algorithm>
#include <cmath>

#include "engine/luminance.h"
#include "engine/truncate.h"

namespace {
constexpr double kPi = 3.14159265358979;
constexpr double kInverseGreenWeight = 1.6949152542372883;  // 1/0.59
}  // namespace

LumaChroma SplitLumaChroma(const BYTE* bgr) {
  const double B = bgr[0], G = bgr[1], R = bgr[2];
  return {LuminanceBlueLast(bgr), 0.89 * B - (0.3 * R + 0.59 * G), 0.7 * R - 0.59 * G - 0.11 * B};
}

double LumaChroma::Chroma() const { return std::sqrt(blueDiff * blueDiff + redDiff * redDiff); }

void WriteFromLumaChroma(double y, double c, double sinA, double cosA, BYTE* out) {
  const double r = y + c * sinA;
  // Green is solved from Y = 0.3R + 0.59G + 0.11B after substituting r and b, hence the division
  // by 0.59.
  const double g = y + c * (-0.3 * sinA - 0.11 * cosA) * kInverseGreenWeight;
  const double b = y + c * cosA;
  out[0] = LimitToByte(b);
  out[1] = LimitToByte(g);
  out[2] = LimitToByte(r);
}

HueTurn HueTurnOfDegrees(int degrees) {
  // The factor is 1/180. For example, 90 degrees gives sin 1 and cos 0, so the whole chroma goes
  // to the red difference.
  const double a = degrees * kPi * 0.005555555555555556;
  return {std::sin(a), std::cos(a)};
}

void SetHue(const BYTE* in, BYTE* out, const HueTurn& turn) {
  const LumaChroma split = SplitLumaChroma(in);
  WriteFromLumaChroma(std::clamp(split.luma, 0.0, 255.0), std::clamp(split.Chroma(), 0.0, 255.0), turn.sinA,
                      turn.cosA, out);
}

void ShiftHueSaturation(const BYTE* in, BYTE* out, short hue, short sat, short bri) {
  const LumaChroma split = SplitLumaChroma(in);
  // Brightness is added before the clamp, so luma 250 with bri 20 becomes 255.
  const double luma = std::clamp(split.luma + bri, 0.0, 255.0);
  const double chroma = std::clamp(split.Chroma() + sat, 0.0, 255.0);
  // atan2 returns -180 to 180 degrees before hue is added.
  double h = std::atan2(split.redDiff, split.blueDiff) * 180 / kPi + hue;
  if (h < 0) h += 360;
  if (h > 360) h -= 360;
  const double a = h * kPi * 0.005555555555555556;
  WriteFromLumaChroma(luma, chroma, std::sin(a), std::cos(a), out);
}
