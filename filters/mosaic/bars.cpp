#include "filters/mosaic/bars.h"

#include <cstdlib>

namespace mosaic {
namespace {

// Fills columns x0..x1 of row y with one colour, inside the plane only.
void FillRun(const SourceTarget& plane, int x0, int x1, int y, const BYTE colour[3]) {
  if (y < 0 || y >= plane.target.height) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, plane.target.width - 1);
  if (x0 > x1) return;
  BYTE* q = plane.target.Pixel(x0, y);
  for (int x = x0; x <= x1; ++x, q += 3) {
    q[0] = colour[0];
    q[1] = colour[1];
    q[2] = colour[2];
  }
}

void FillBlock(const SourceTarget& plane, int x0, int x1, int y0, int y1, const BYTE colour[3]) {
  for (int y = std::max(y0, 0); y <= std::min(y1, plane.target.height - 1); ++y) FillRun(plane, x0, x1, y, colour);
}

// One chocolate bar with left column x0 and first row y0. The bands are
// not clipped to the bar, only to the plane.
void ChocolateBar(const SourceTarget& plane, const ChocolateArgs& args, bool topDown, int x0, int y0) {
  const int a = args.barWidth, b = args.barLength, d = args.depth;
  const AreaSum area = SumArea(plane.source, x0, y0, x0 + a - 1, y0 + b - 1);
  BYTE flat[3], light[3], dark[3];
  for (int c = 0; c < 3; ++c) {
    // Truncated average; a bar with no pixel in the plane has 0 (it writes nothing).
    const short m = short(area.count > 0 ? int(double(area.sum[c]) / double(area.count)) : 0);
    flat[c] = BYTE(m);
    light[c] = ClampToByte(short(m + args.light));
    dark[c] = ClampToByte(short(m - args.dark));
  }
  FillBlock(plane, x0, x0 + a - 1, y0, y0 + b - 1, flat);
  FillBlock(plane, x0, x0 + d - 1, y0, y0 + b - 1, light);
  FillBlock(plane, x0 + a - d - 1, x0 + a - 1, y0, y0 + b - 1, dark);
  // The bottom band on screen, then the top band; the preview's rows run
  // top-down, so there the screen's bottom is the bar's last rows.
  for (int j = 0; j < d; ++j) FillRun(plane, x0 + j, x0 + a - 1, topDown ? y0 + b - 1 - j : y0 + j, dark);
  for (int j = 0; j < d; ++j) FillRun(plane, x0, x0 + a - 2 - j, topDown ? y0 + j : y0 + b - 1 - j, light);
}

// One cylinder bar: columns x0..x0 + a - 1, rows y0..y0 + b - 1.
void CylinderBar(const SourceTarget& plane, const CylinderArgs& args, int x0, int y0) {
  const int a = args.barWidth, b = args.barLength;
  const AreaSum area = SumArea(plane.source, x0, y0, x0 + a - 1, y0 + b - 1);
  if (area.count == 0) return;
  double lit[3];
  for (int c = 0; c < 3; ++c) lit[c] = area.Mean(c) + args.light;
  const int yLow = std::max(y0, 0), yHigh = std::min(y0 + b - 1, plane.target.height - 1);
  const int xLow = std::max(x0, 0), xHigh = std::min(x0 + a - 1, plane.target.width - 1);
  for (int y = yLow; y <= yHigh; ++y) {
    BYTE* q = plane.target.Pixel(xLow, y);
    const int j = y - y0;
    for (int x = xLow; x <= xHigh; ++x, q += 3) {
      const int e = args.horizontalRoundness ? std::abs(x - x0 - a / 2) : std::abs(j - b / 2);
      const double es = double(e) * args.shade;
      for (int c = 0; c < 3; ++c) q[c] = ShadeToByte(lit[c] - es);
    }
  }
}

}  // namespace

void LayChocolate(const SourceTarget& plane, const ChocolateArgs& args, bool verticalFeed, bool topDown,
                  const BandStep& bandStep) {
  const int a = args.barWidth, b = args.barLength, n = args.divisor;
  if (a < 1 || b < 1 || n < 1 || plane.target.width <= 0 || plane.target.height <= 0) return;
  if (!verticalFeed) {
    for (int y = 0; y < plane.target.height; y += b) {
      if (bandStep) bandStep(b);
      const int offset = (a / n) * ((y / b) % n);
      for (int x = topDown ? offset - a : -offset; x < plane.target.width; x += a) ChocolateBar(plane, args, topDown, x, y);
    }
  } else {
    // The product in integers, the quotient in double precision.
    const int advance = int(double(plane.target.height * a) / double(plane.target.width));
    for (int x = 0; x < plane.target.width; x += a) {
      if (bandStep) bandStep(advance);
      const int offset = (b / n) * ((x / a) % n);
      for (int y = topDown ? offset - b : -offset; y < plane.target.height; y += b) ChocolateBar(plane, args, topDown, x, y);
    }
  }
}

void PreviewChocolate(const BYTE* in, BYTE* out, int width, int height, const ChocolateArgs& args,
                      bool verticalFeed) {
  LayChocolate(PreviewPlane(in, out, width, height), args, verticalFeed, true, nullptr);
}

void LayCylinder(const SourceTarget& plane, const CylinderArgs& args, bool verticalFeed, bool topDown,
                 const BandStep& bandStep) {
  const int a = args.barWidth, b = args.barLength, n = args.divisor;
  if (a < 1 || b < 1 || n < 1 || plane.target.width <= 0 || plane.target.height <= 0) return;
  if (!verticalFeed) {
    for (int y = 0; y < plane.target.height + b; y += b) {
      if (bandStep) bandStep(b);
      // Multiplied before dividing (the vertical feed divides first).
      const int offset = (((y / b) % n) * a) / n;
      for (int x = topDown ? offset - a : -offset; x < plane.target.width + a; x += a) CylinderBar(plane, args, x, y);
    }
  } else {
    const int across = plane.target.width / a;
    const int advance = across > 0 ? int(double(plane.target.height) / double(across)) : 0;
    for (int x = 0; x < plane.target.width + a; x += a) {
      if (bandStep) bandStep(advance);
      const int offset = ((x / a) % n) * (b / n);
      for (int y = topDown ? offset - b : -offset; y < plane.target.height + b; y += b) CylinderBar(plane, args, x, y);
    }
  }
}

void PreviewCylinder(const BYTE* in, BYTE* out, int width, int height, const CylinderArgs& args,
                     bool verticalFeed) {
  LayCylinder(PreviewPlane(in, out, width, height), args, verticalFeed, true, nullptr);
}

}  // namespace mosaic
