/*
 * Lays the disc, sphere, raised and patterned patterns over the honeycomb lattice, on the image or
 * on a preview buffer, through LayPattern. For each cell it may average the source pixels and pick
 * a light point. It then walks the cell's spans and writes each pixel from the mean, its own value
 * or the background, shaded by distance. The CPmImage methods make sure the current plane exists,
 * then call LayImagePattern, which reads means from the base plane and own values from the current
 * plane.
 */
#include "filters/mosaic/pattern.h"

#include <algorithm>
#include <cmath>

#include "engine/pmimage.h"
#include "filters/common/celllattice.h"
#include "platform/core/progress.h"

namespace {

BYTE Clamp(int v) { return BYTE(std::clamp(v, 0, 255)); }

double Distance(CPoint a, int x, int y) {
  const int dx = a.x - x, dy = a.y - y;
  return std::sqrt(double(dx * dx + dy * dy));
}

}  // namespace

CPoint PatternLightPoint(const std::array<CPoint, 6>& p, CPoint centre, int lightPosition, bool topDown) {
  // Position 0 (centre) and any value outside 1..6 keep the light at the cell's centre, so row 0
  // of both tables is never read.
  if (lightPosition < 1 || lightPosition > 6) return centre;
  // The two vertices of the named side as seen on screen.
  static constexpr int kImage[7][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {0, 1}};
  // On a top-down buffer the same on-screen side is made by other vertices: position 2 (top) takes
  // p0 and p5 here but p2 and p3 on the bottom-up image.
  static constexpr int kBuffer[7][2] = {{0, 0}, {0, 1}, {0, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1}};
  const int* side = topDown ? kBuffer[lightPosition] : kImage[lightPosition];
  const CPoint a = p[side[0]], b = p[side[1]];
  // The light point is the integer mean of the centre and the side's two vertices: centre (10,10),
  // a (4,4) and b (16,4) give (10,6).
  return CPoint((centre.x + a.x + b.x) / 3, (centre.y + a.y + b.y) / 3);
}

void LayPattern(const CellPlane& plane, const BYTE* own, bool topDown, PatternKind kind, const PatternArgs& args,
                const std::function<void()>& band) {
  // Pixels nearer than reach form the disc: spacing 20 and ratio 0.8 give 16.
  const double reach = double(args.spacing) * args.radiusRatio;
  // Stored blue, green, red in the pixels' byte order, so it copies straight into out.
  const BYTE background[3] = {args.blue, args.green, args.red};
  const bool needsMean = kind == PatternKind::kDisc || kind == PatternKind::kSphere;
  const bool fromLight = kind == PatternKind::kSphere || kind == PatternKind::kPatternedSphere;
  ForEachHexagonCell(args.spacing, plane.width, plane.height, band, [&](const HexagonCell& cell) {
    BYTE mean[3] = {0, 0, 0};
    if (needsMean) {
      CellSum sum;
      ForEachPolygonSpan(cell.p, cell.box, plane.width, plane.height,
                         [&](int y, int first, int last) { sum.AddSpan(plane, y, first, last); });
      sum.Mean(mean);  // all 0 for a cell without pixels
    }
    // With lightPosition 0, as the honeycombs use, the light point is the centre itself.
    const CPoint light = fromLight ? PatternLightPoint(cell.p, cell.centre, args.lightPosition, topDown) : cell.centre;
    ForEachPolygonSpan(cell.p, cell.box, plane.width, plane.height, [&](int y, int first, int last) {
      BYTE* out = plane.TargetAt(first, y);
      // own is indexed with the plane's stride, so it must share the plane's layout; on the image
      // it is the current plane, the same plane passed as the target.
      const BYTE* self = own + std::size_t(y) * plane.stride + std::size_t(first) * 3;
      for (int x = first; x <= last; ++x, out += 3, self += 3) {
        const double d = Distance(cell.centre, x, y);
        if (!(d < reach)) {
          if (kind != PatternKind::kRaised) std::copy(background, background + 3, out);
          continue;
        }
        switch (kind) {
          case PatternKind::kDisc: std::copy(mean, mean + 3, out); break;
          case PatternKind::kPatternedDisc: std::copy(self, self + 3, out); break;
          case PatternKind::kSphere:
          case PatternKind::kPatternedSphere:
          case PatternKind::kRaised: {
            const double distance = fromLight ? Distance(light, x, y) : d;
            // The lift falls with distance and may go negative: brightness 50, shade 5 and
            // distance 3.5 give 50 - 17 = 33, so a channel of 200 becomes 233.
            const int lift = args.brightness - int(args.shade * distance);
            const BYTE* base = kind == PatternKind::kSphere ? mean : self;
            // The channels go into locals before any write, which keeps the result right when self
            // and out are the same bytes.
            const BYTE b = base[0], g = base[1], r = base[2];
            out[0] = Clamp(b + lift);
            out[1] = Clamp(g + lift);
            out[2] = Clamp(r + lift);
            break;
          }
        }
      }
    });
  });
}

void PatternPreview(const BYTE* in, BYTE* out, int width, int height, PatternKind kind, const PatternArgs& args) {
  // The packed buffer's stride is 3 x width; in is both the means' source and the own values, and
  // there is no progress step.
  LayPattern({in, out, width, height, 3 * width}, in, true, kind, args, nullptr);
}

namespace {
void LayImagePattern(CPmImage& image, PatternKind kind, const PatternArgs& args) {
  // The progress bar advances by the lattice's rise before each band of cells.
  const int rise = CellLattice::Rise(args.spacing);
  LayPattern({image.basePixels, image.pixels, image.width, image.height, image.Stride()}, image.pixels, false, kind,
             args, [rise] { RowStep(rise); });
}
}  // namespace

void CPmImage::ApplyDiscPattern(int spacing, double radiusRatio, BYTE red, BYTE green, BYTE blue) {
  // The current plane is made first when absent, because the pattern both reads and writes it.
  if (!pixels) pixels = NewPlane();
  LayImagePattern(*this, PatternKind::kDisc,
                  {.spacing = spacing, .radiusRatio = radiusRatio, .red = red, .green = green, .blue = blue});
}

void CPmImage::ApplySpherePattern(int spacing, int shade, int brightness, double radiusRatio, BYTE red, BYTE green,
                                  BYTE blue, int lightPosition) {
  if (!pixels) pixels = NewPlane();
  LayImagePattern(*this, PatternKind::kSphere,
                  {spacing, shade, brightness, radiusRatio, red, green, blue, lightPosition});
}

void CPmImage::ApplyRaisedPattern(int spacing, int shade, int brightness, double radiusRatio) {
  if (!pixels) pixels = NewPlane();
  // Raised takes no colour: outside the disc it writes nothing.
  LayImagePattern(*this, PatternKind::kRaised,
                  {.spacing = spacing, .shade = shade, .brightness = brightness, .radiusRatio = radiusRatio});
}

void CPmImage::ApplyPatternedSphere(int spacing, int shade, int brightness, double radiusRatio, BYTE red, BYTE green,
                                    BYTE blue, int lightPosition) {
  if (!pixels) pixels = NewPlane();
  LayImagePattern(*this, PatternKind::kPatternedSphere,
                  {spacing, shade, brightness, radiusRatio, red, green, blue, lightPosition});
}

void CPmImage::ApplyPatternedDisc(int spacing, double radiusRatio, BYTE red, BYTE green, BYTE blue) {
  if (!pixels) pixels = NewPlane();
  LayImagePattern(*this, PatternKind::kPatternedDisc,
                  {.spacing = spacing, .radiusRatio = radiusRatio, .red = red, .green = green, .blue = blue});
}
