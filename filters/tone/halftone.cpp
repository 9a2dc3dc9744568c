#include "filters/tone/halftone.h"

#include <cstring>
#include <vector>

#include "engine/luminance.h"
#include "engine/planes.h"
#include "engine/pmimage.h"
#include "platform/core/progress.h"

namespace printlook {
namespace {

constexpr double kOneFortyEighth = 0.020833333333333332;

// (0.11 B + 0.59 G) + 0.30 R.
double Luminance(const BYTE* bgr) { return LuminanceRedLast(bgr); }

struct Planes {
  ConstPlaneView base;
  PlaneView current;
};

Planes Prepare(CPmImage& image) {
  const PlaneView current = image.EnsurePlane(image.pixels);
  return {ConstPlaneView(image.basePixels, image.width, image.height), current};
}

// An ink as the three bytes of a pixel (blue, green, red).
struct Ink {
  BYTE bgr[3];
};
Ink InkOf(COLORREF colour) { return {{GetBValue(colour), GetGValue(colour), GetRValue(colour)}}; }
Ink Grey(BYTE v) { return {{v, v, v}}; }

// ---- ordered dither -----------------------------------------------------------

// choose(in, out, t) for every pixel, t its threshold; one row step per row.
template <class ChooseFn>
void OrderedScan(const Planes& p, const int* matrix, int size, const ChooseFn& choose) {
  for (int r = 0; r < p.current.height; ++r) {
    RowStep();
    const int* thresholds = matrix + (r % size) * size;
    const BYTE* in = p.base.Pixel(0, r);
    BYTE* out = p.current.Pixel(0, r);
    for (int x = 0; x < p.current.width; ++x, in += 3, out += 3) choose(in, out, thresholds[x % size]);
  }
}

void OrderedInks(CPmImage& image, const int* matrix, int size, const Ink& dark, const Ink& light) {
  OrderedScan(Prepare(image), matrix, size, [&](const BYTE* in, BYTE* out, int t) {
    std::memcpy(out, int(Luminance(in)) > t ? light.bgr : dark.bgr, 3);
  });
}

// ---- error diffusion ----------------------------------------------------------

// The scan over rows 2 .. height - 3 upward and columns 2 .. width - 3, each
// pixel taking the errors of the twelve neighbours the scan has passed:
//
//   current row:  5 7 X
//   row below:    3 5 7 5 3
//   two below:    1 3 5 3 1
//
// value(pixel) is the quantity the look diffuses (the luminance as a double
// or one byte as an int: integer errors add up exactly, in any order, to
// the sum the double arithmetic gives); level(b, s, out) writes the output
// for the diffused value v = b + s * (1 / 48), b the pixel's own value and s
// the weighted sum of its neighbours' errors, and returns the value of what
// it wrote. The errors of the two rows below and of the
// current row are kept per row: a row's pixels do not change once the scan
// has left it, so each error is the one the planes give whenever asked.
template <class ValueFn, class LevelFn>
void DiffuseScan(const Planes& p, const ValueFn& value, const LevelFn& level) {
  using Value = decltype(value(p.base.data));
  const int w = p.current.width, h = p.current.height;
  if (h <= 4) return;
  const bool columns = w > 4;
  std::vector<Value> rows(columns ? 3 * std::size_t(w) : 0), baseValue(columns ? w : 0);
  Value* e0 = rows.data();              // current row
  Value* e1 = e0 + (columns ? w : 0);  // row below
  Value* e2 = e1 + (columns ? w : 0);  // two rows below
  auto errors = [&](Value* e, int r) {
    for (int x = 0; x < w; ++x) e[x] = value(p.base.Pixel(x, r)) - value(p.current.Pixel(x, r));
  };
  if (columns) {
    errors(e2, 0);
    errors(e1, 1);
  }
  for (int y = 2; y <= h - 3; ++y) {
    RowStep();
    if (!columns) continue;
    for (int x = 0; x < w; ++x) {
      baseValue[std::size_t(x)] = value(p.base.Pixel(x, y));
      e0[x] = baseValue[std::size_t(x)] - value(p.current.Pixel(x, y));
    }
    // The two errors to the left stay in registers: the output bytes may
    // alias anything, so the compiler would otherwise reload them.
    Value left2 = e0[0], left1 = e0[1];
    BYTE* out = p.current.Pixel(2, y);
    for (int x = 2; x <= w - 3; ++x, out += 3) {
      const Value* below = e1 + x;
      const Value* below2 = e2 + x;
      Value s = 5 * left2;
      s += 7 * left1;
      s += 3 * below[-2];
      s += 5 * below[-1];
      s += 7 * below[0];
      s += 5 * below[1];
      s += 3 * below[2];
      s += 1 * below2[-2];
      s += 3 * below2[-1];
      s += 5 * below2[0];
      s += 3 * below2[1];
      s += 1 * below2[2];
      const Value b = baseValue[std::size_t(x)];
      const Value e = b - level(b, s, out);
      e0[x] = e;
      left2 = left1;
      left1 = e;
    }
    Value* oldest = e2;
    e2 = e1;
    e1 = e0;
    e0 = oldest;
  }
}

// The frame the scan leaves out, filled from two steps inward: rows 0 and 1
// from rows 2 and 3, rows h - 2 and h - 1 from rows h - 4 and h - 3, then in
// every row columns 0 and 1 from columns 2 and 3, columns w - 2 and w - 1
// from columns w - 4 and w - 3. A line whose source or target lies outside
// the plane (pictures under 4 rows or columns) is left out.
template <class CopyFn>
void CopyFrame(const PlaneView& plane, const CopyFn& copy) {
  const int w = plane.width, h = plane.height;
  auto inside = [](int i, int n) { return i >= 0 && i < n; };
  auto copyRow = [&](int target, int source) {
    if (!inside(target, h) || !inside(source, h)) return;
    for (int x = 0; x < w; ++x) copy(plane.Pixel(x, source), plane.Pixel(x, target));
  };
  copyRow(0, 2);
  copyRow(1, 3);
  copyRow(h - 2, h - 4);
  copyRow(h - 1, h - 3);
  for (int r = 0; r < h; ++r) {
    auto copyColumn = [&](int target, int source) {
      if (inside(target, w) && inside(source, w)) copy(plane.Pixel(source, r), plane.Pixel(target, r));
    };
    copyColumn(0, 2);
    copyColumn(1, 3);
    copyColumn(w - 2, w - 4);
    copyColumn(w - 1, w - 3);
  }
}

// Two levels: trunc(v) < 128 dark, else light. Three levels: trunc(v) <= 85
// dark, 86 .. 170 middle, 171 and above light.
// (Counted without branches: the levels of a photo follow no pattern.)
int LevelIndex(double v, bool threeLevels) {
  const int t = int(v);
  if (!threeLevels) return 2 * int(t >= 128);
  return int(t > 85) + int(t > 170);
}

// A look whose pixels each take one of its inks by the diffused luminance.
// bluePerByte: the frame copies the source's blue byte into all three bytes
// (the monochrome looks) instead of the whole pixel.
void DiffuseInks(CPmImage& image, const std::array<Ink, 3>& inks, bool threeLevels, bool bluePerByte) {
  const Planes p = Prepare(image);
  const double values[3] = {Luminance(inks[0].bgr), Luminance(inks[1].bgr), Luminance(inks[2].bgr)};
  DiffuseScan(p, Luminance, [&](double b, double s, BYTE* out) {
    const int i = LevelIndex(b + s * kOneFortyEighth, threeLevels);
    std::memcpy(out, inks[std::size_t(i)].bgr, 3);
    return values[i];
  });
  if (bluePerByte)
    CopyFrame(p.current, [](const BYTE* in, BYTE* out) { out[0] = out[1] = out[2] = in[0]; });
  else
    CopyFrame(p.current, [](const BYTE* in, BYTE* out) { std::memcpy(out, in, 3); });
}

// For one level boundary t (86, 128 or 171) and every byte b: the least
// integer error sum s with b + s * (1 / 48) >= t in double arithmetic, so
// that trunc(v) >= t becomes s >= least[b]. Both floating-point steps round
// monotonically, so the comparison gives the double form's answer for
// every s. (|s| stays below 48 * 255.)
struct LevelBoundary {
  explicit LevelBoundary(int t) {
    for (int b = 0; b < 256; ++b) {
      int low = -20000, high = 20000;  // v(low) < t <= v(high)
      while (high - low > 1) {
        const int mid = (low + high) / 2;
        (b + mid * kOneFortyEighth >= t ? high : low) = mid;
      }
      least[std::size_t(b)] = high;
    }
  }
  int Reached(int b, int s) const { return int(s >= least[std::size_t(b)]); }
  std::array<int, 256> least{};
};

// The colour looks: three passes, blue, green, red, each diffusing its own
// byte and filling its own byte of the frame. The level of a byte is read
// from the boundaries: this is the hot loop of the slowest looks.
void DiffuseChannels(CPmImage& image, bool threeLevels) {
  const Planes p = Prepare(image);
  static constexpr BYTE kLevels[3] = {0, 128, 255};
  static const LevelBoundary kMiddle(86), kHalf(128), kTop(171);
  for (int c = 0; c < 3; ++c) {
    DiffuseScan(
        p, [c](const BYTE* px) { return int(px[c]); },
        [c, threeLevels](int b, int s, BYTE* out) {
          const int i = threeLevels ? kMiddle.Reached(b, s) + kTop.Reached(b, s) : 2 * kHalf.Reached(b, s);
          out[c] = kLevels[i];
          return int(out[c]);
        });
    CopyFrame(p.current, [c](const BYTE* in, BYTE* out) { out[c] = in[c]; });
  }
}

const Ink kBlack = Grey(0);
const Ink kWhite = Grey(255);

std::array<Ink, 3> InksOf(COLORREF dark, COLORREF light) {
  return {InkOf(dark), InkOf(MiddleInk(dark, light)), InkOf(light)};
}

}  // namespace

std::array<int, kOrderedSize * kOrderedSize> OrderedMatrix() {
  constexpr int kBase[kOrderedSize * kOrderedSize] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  std::array<int, kOrderedSize * kOrderedSize> matrix{};
  for (std::size_t i = 0; i < matrix.size(); ++i) matrix[i] = kBase[i] << 4;
  return matrix;
}

COLORREF MiddleInk(COLORREF dark, COLORREF light) {
  return RGB(BYTE((GetRValue(dark) + GetRValue(light)) / 2), BYTE((GetGValue(dark) + GetGValue(light)) / 2),
             BYTE((GetBValue(dark) + GetBValue(light)) / 2));
}

void MonoOrdered(CPmImage& image, const int* matrix, int size) { OrderedInks(image, matrix, size, kBlack, kWhite); }

void ColorOrdered(CPmImage& image, const int* matrix, int size) {
  OrderedScan(Prepare(image), matrix, size, [](const BYTE* in, BYTE* out, int t) {
    for (int c = 0; c < 3; ++c) out[c] = in[c] > t ? 255 : 0;
  });
}

void MonoDiffusion(CPmImage& image) { DiffuseInks(image, {kBlack, Grey(128), kWhite}, false, true); }
void MonoThreeLevel(CPmImage& image) { DiffuseInks(image, {kBlack, Grey(128), kWhite}, true, true); }
void ColorDiffusion(CPmImage& image) { DiffuseChannels(image, false); }
void ColorThreeLevel(CPmImage& image) { DiffuseChannels(image, true); }

void SingleOrdered(CPmImage& image, const int* matrix, int size, COLORREF ink) {
  OrderedInks(image, matrix, size, InkOf(ink), kWhite);
}
void SingleDiffusion(CPmImage& image, COLORREF ink) { DiffuseInks(image, InksOf(ink, 0xFFFFFF), false, false); }
void SingleThreeLevel(CPmImage& image, COLORREF ink) { DiffuseInks(image, InksOf(ink, 0xFFFFFF), true, false); }

void TwoColorOrdered(CPmImage& image, const int* matrix, int size, COLORREF dark, COLORREF light) {
  OrderedInks(image, matrix, size, InkOf(dark), InkOf(light));
}
void TwoColorDiffusion(CPmImage& image, COLORREF dark, COLORREF light) {
  DiffuseInks(image, InksOf(dark, light), false, false);
}
void TwoColorThreeLevel(CPmImage& image, COLORREF dark, COLORREF light) {
  DiffuseInks(image, InksOf(dark, light), true, false);
}

}  // namespace printlook
