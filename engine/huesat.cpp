#include "engine/huesat.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979;

// The results stay within a few hundred of 0, so the conversion is defined.
BYTE TruncateThenLimit(double v) { return BYTE(std::clamp(int(v), 0, 255)); }
}  // namespace

void ShiftHueSaturation(const BYTE* in, BYTE* out, short hue, short sat, short bri) {
  const double B = in[0], G = in[1], R = in[2];
  // Luma and the two colour differences.
  const double Y = 0.3 * R + 0.59 * G + 0.11 * B;
  const double RY = 0.7 * R - 0.59 * G - 0.11 * B;
  const double BY = 0.89 * B - (0.3 * R + 0.59 * G);
  const double luma = std::clamp(Y + bri, 0.0, 255.0);
  const double chroma = std::clamp(std::sqrt(BY * BY + RY * RY) + sat, 0.0, 255.0);
  double h = std::atan2(RY, BY) * 180 / kPi + hue;
  if (h < 0) h += 360;
  if (h > 360) h -= 360;
  const double a = h * kPi * 0.005555555555555556;
  const double sinA = std::sin(a), cosA = std::cos(a);
  const double r2 = luma + chroma * sinA;
  const double g2 = luma + (-0.3 * sinA - 0.11 * cosA) * chroma * 1.6949152542372883;
  const double b2 = luma + chroma * cosA;
  out[0] = TruncateThenLimit(b2);
  out[1] = TruncateThenLimit(g2);
  out[2] = TruncateThenLimit(r2);
}
