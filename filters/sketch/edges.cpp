/*
 * Implements the edge filters and their previews by running small per-pixel rules through one
 * scanner. ScanEdges pairs each pixel with its upper-right screen neighbour and flips the row
 * step, so bottom-up planes and top-down buffers compare the same neighbours. ApplyToImage reads
 * the base plane into the current plane; ApplyToBuffer reads a region buffer into its output. Most
 * rules write only when they find an edge, so unwritten pixels keep the output's prior contents.
 * RegisterSketchSprayPreviews hooks the buffer versions into the spray dialog by mode number.
 */
#include "filters/sketch/edges.h"

#include <algorithm>
#include <cmath>

#include "engine/luminance.h"
#include "engine/pixelmap.h"
#include "engine/pmimage.h"
#include "filters/common/spraymodes.h"
#include "filters/sketch/softglow.h"

namespace {

// Runs rule(p, n, out) for every pixel p that has an upper-right neighbour
// n on screen. `up` is the row step towards the top of the screen: +1 for
// the stored planes, -1 for the buffers.
template <class Rule>
void ScanEdges(PixelRows<const BYTE> in, PixelRows<BYTE> out, int up, RowSteps steps, const Rule& rule) {
  if (in.height < 1) return;
  // Top-down buffers start at row 1 because row 0 has no row above it; bottom-up planes start at 0
  // and stop before the top stored row. Either way height - 1 rows are visited, which is none when
  // height is 1.
  const int first = up > 0 ? 0 : 1;
  ForEachRow(in.height - 1, steps, [&](int k) {
    const int r = first + k;
    const BYTE* p = in.Row(r);
    // The +3 moves one pixel right, so n is the diagonal neighbour; x stops at width - 2 so n
    // never leaves its row.
    const BYTE* n = in.Row(r + up) + 3;
    BYTE* o = out.Row(r);
    for (int x = 0; x + 1 < in.width; ++x, p += 3, n += 3, o += 3) rule(p, n, o);
  });
}

inline bool IsEdge(const BYTE* p, const BYTE* n, int threshold) {
  // The comparison is on absolute luminance difference, and a difference exactly equal to the
  // threshold counts as an edge.
  return std::fabs(LuminanceRedLast033(p) - LuminanceRedLast033(n)) >= double(threshold);
}

struct XorRule {
  BYTE flip;  // 0 for the black base, 255 for the white base
  void operator()(const BYTE* p, const BYTE* n, BYTE* o) const {
    // Equal pixels XOR to 0, so they stay black with flip 0 and turn white with flip 255.
    for (int c = 0; c < 3; ++c) o[c] = BYTE((p[c] ^ n[c]) ^ flip);
  }
};

struct ShadedRule {
  int threshold, offset;
  void operator()(const BYTE* p, const BYTE* n, BYTE* o) const {
    const double lp = LuminanceRedLast033(p), ln = LuminanceRedLast033(n);
    if (std::fabs(lp - ln) < double(threshold)) return;
    // This picks the darker pixel by luminance; on a tie it picks p.
    const BYTE* dark = ln < lp ? n : p;
    BYTE shaded[3];
    // The offset may be negative; clamping keeps 20 + (-50) at 0 and 250 + 30 at 255.
    for (int c = 0; c < 3; ++c) shaded[c] = BYTE(std::clamp(dark[c] + offset, 0, 255));
    std::copy(shaded, shaded + 3, o);
  }
};

struct GivenColorRule {
  int threshold;
  COLORREF color;
  void operator()(const BYTE* p, const BYTE* n, BYTE* o) const {
    if (!IsEdge(p, n, threshold)) return;
    // COLORREF holds red in its low byte, so o[0] takes blue and o[2] takes red.
    o[0] = BYTE((color >> 16) & 255);
    o[1] = BYTE((color >> 8) & 255);
    o[2] = BYTE(color & 255);
  }
};

struct InColorRule {
  int threshold;
  void operator()(const BYTE* p, const BYTE* n, BYTE* o) const {
    // This rule compares raw channels by XOR rather than luminance, and it writes every visited
    // pixel. For example, with threshold 16, channels 100 and 110 XOR to 10, so the pixel becomes
    // white; otherwise it keeps p's colour.
    const bool below = (p[0] ^ n[0]) < threshold || (p[1] ^ n[1]) < threshold || (p[2] ^ n[2]) < threshold;
    BYTE result[3] = {255, 255, 255};
    if (!below) std::copy(p, p + 3, result);
    std::copy(result, result + 3, o);
  }
};

template <class Rule>
void ApplyToImage(CPmImage& image, const Rule& rule) {
  const PlaneView current = image.EnsurePlane(image.pixels);
  // EnsurePlane may create the current plane; with no base plane, or no current data, nothing is
  // scanned.
  if (!image.basePixels || !current.data) return;
  // The command steps progress once per row (kEach), while the preview below uses kNone.
  ScanEdges(ConstPlaneView(image.basePixels, image.width, image.height), current, +1, RowSteps::kEach, rule);
}

template <class Rule>
void ApplyToBuffer(const BYTE* in, BYTE* out, int width, int height, const Rule& rule) {
  if (width <= 0 || height <= 0) return;
  ScanEdges(ConstBufferView(in, width, height), BufferView(out, width, height), -1, RowSteps::kNone, rule);
}

}  // namespace

void CPmImage::ApplyEdgesBlackBase() { ApplyToImage(*this, XorRule{0}); }
void CPmImage::ApplyEdgesWhiteBase() { ApplyToImage(*this, XorRule{255}); }
void CPmImage::ApplyEdgesShaded(int threshold, int offset) { ApplyToImage(*this, ShadedRule{threshold, offset}); }
void CPmImage::ApplyEdgesGivenColor(int threshold, COLORREF color) {
  ApplyToImage(*this, GivenColorRule{threshold, color});
}
void CPmImage::ApplyEdgesInColor(int threshold) { ApplyToImage(*this, InColorRule{threshold}); }

void PreviewEdgeShade(const BYTE* in, BYTE* out, int width, int height, int threshold, int offset) {
  ApplyToBuffer(in, out, width, height, ShadedRule{threshold, offset});
}
void PreviewEdgeSpecifiedColor(const BYTE* in, BYTE* out, int width, int height, int threshold, COLORREF color) {
  ApplyToBuffer(in, out, width, height, GivenColorRule{threshold, color});
}
void PreviewEdgeColor(const BYTE* in, BYTE* out, int width, int height, int threshold) {
  ApplyToBuffer(in, out, width, height, InColorRule{threshold});
}

void RegisterSketchSprayPreviews() {
  using spray::SprayArgs;
  // These mode numbers must match the ones the sketch commands pass to RunSprayCommand. position1
  // is the threshold (the radius for 25), and position2 is the shade offset.
  spray::RegisterSprayPreview(18, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewEdgeShade(in, out, w, h, a.position1, a.position2);
  });
  spray::RegisterSprayPreview(19, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewEdgeSpecifiedColor(in, out, w, h, a.position1, a.drawColor);
  });
  spray::RegisterSprayPreview(25, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewFaintGlow(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(27, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewEdgeColor(in, out, w, h, a.position1);
  });
}
