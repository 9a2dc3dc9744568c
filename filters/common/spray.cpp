/*
 * Implements the menu's sprays on ScatterPlanes, so commands and previews share one routine. Each
 * spray builds its offset table, reseeds the generator through EachPixel and draws a fixed count
 * per pixel inside EachPixelDrawing's banded rows. The pixel lambdas write only the pixel (x, y),
 * as the row runner requires. The preview wrappers wrap a packed buffer and pass the mirrored
 * slant, and RegisterSprayPreviews ties them to the dialog's mode numbers.
 */
#include "filters/common/spray.h"

#include <cmath>
#include <vector>

#include "engine/luminance.h"
#include "filters/common/spraymodes.h"
#include "platform/core/crtrand.h"
#include "platform/core/progress.h"

namespace {

inline void SetWhite(BYTE* p) { p[0] = p[1] = p[2] = 255; }

// The frame of every spray: srand(0), then the pixels in the order of
// EachPixelDrawing, drawsPerPixel draws each.
template <class PixelFn>
void EachPixel(const ScatterPlanes& p, int size, int drawsPerPixel, bool rowSteps, const PixelFn& pixel) {
  // A size below 1 returns before srand, so the generator is left untouched and nothing is
  // written.
  if (size < 1) return;
  pm::srand(0);
  EachPixelDrawing(p, drawsPerPixel, rowSteps, pixel);
}

}  // namespace

void SprayDirectional(const ScatterPlanes& p, int size, SprayDirection direction, bool rowSteps) {
  const RandomOffsets offset(size);
  // The signs turn the one draw d into (dy, dx). kHorizontal gives (0, d), kVertical (d, 0),
  // kRisingRight (d, d) and kRisingLeft (d, -d); with d = 3, kRisingLeft copies from (y + 3, x -
  // 3) first.
  const int rowSign = direction == SprayDirection::kHorizontal ? 0 : 1;
  const int columnSign = direction == SprayDirection::kVertical     ? 0
                         : direction == SprayDirection::kRisingLeft ? -1
                                                                    : 1;
  // One draw per pixel, matching the drawsPerPixel of 1 given to the row runner.
  EachPixel(p, size, 1, rowSteps, [&](int x, int y, pm::RandSequence& random) {
    const int d = offset(random.Next());
    CopyFromCandidates(p, x, y, rowSign * d, columnSign * d);
  });
}

void SprayAngle(const ScatterPlanes& p, int size, int angle, bool rowSteps) {
  // This check must come before the tables: a negative size converted to size_t would ask for an
  // enormous vector.
  if (size < 1) return;
  // The offsets of every value r the draw can give, computed as the
  // per-pixel arithmetic would (t is the same on every row).
  const double theta = angle * 3.14159265358979 * 0.005555555555555556;
  // With angle 90, t is very large, 1 / t truncates dx to 0 and the spray runs straight along the
  // rows' axis.
  const double t = std::tan(theta);
  // The offsets run from first upward: size 10 gives -5 .. 4 and size 11 gives -5 .. 5, so index r
  // - first stays inside 0 .. size - 1.
  const int first = -(size / 2);
  std::vector<int> rowOffset(static_cast<std::size_t>(size)), columnOffset(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    const int r = first + i;
    // At angle 60 (t about 1.73) dy = r and dx = int(r x 0.577), so r = -5 gives dx = -2 after
    // truncation toward zero. At angle 30, dx = r instead.
    if (std::fabs(t) >= 1) {
      rowOffset[std::size_t(i)] = r;
      columnOffset[std::size_t(i)] = int(r * (1 / t));
    } else {
      columnOffset[std::size_t(i)] = r;
      rowOffset[std::size_t(i)] = int(r * t);
    }
  }
  const RandomOffsets offset(size);
  EachPixel(p, size, 1, rowSteps, [&](int x, int y, pm::RandSequence& random) {
    // The table offset minus first turns the drawn offset into its index, giving the same row and
    // column offsets as computing tan per pixel.
    const std::size_t i = std::size_t(offset(random.Next()) - first);
    CopyFromCandidates(p, x, y, rowOffset[i], columnOffset[i]);
  });
}

void SprayWhite(const ScatterPlanes& p, int size, bool rowSteps) {
  const RandomOffsets offset(size);
  // Three draws per pixel, made before the branch, so white pixels use as many draws as copied
  // ones and each band's part of the sequence stays aligned.
  EachPixel(p, size, 3, rowSteps, [&](int x, int y, pm::RandSequence& random) {
    const int a = random.Next();
    const int b = random.Next();
    const int c = random.Next();
    // The parity of the third draw decides, so about half the pixels turn white.
    if (c % 2 == 0)
      SetWhite(p.OutPixel(x, y));
    else
      CopyFromCandidates(p, x, y, offset(a), offset(b));
  });
}

void SprayOutline(const ScatterPlanes& p, int size, int sensitivity, bool rowSteps) {
  const RandomOffsets offset(size);
  EachPixel(p, size, 2, rowSteps, [&](int x, int y, pm::RandSequence& random) {
    const int dy = offset(random.Next());
    const int dx = offset(random.Next());
    BYTE* d = p.OutPixel(x, y);
    // Only the first candidate is tried; an outside one makes the pixel white instead of falling
    // back to the mirrored offsets.
    if (!p.Inside(x + dx, y + dy)) {
      SetWhite(d);
      return;
    }
    const BYTE* s = p.InPixel(x + dx, y + dy);
    // The output pixel is read before it is written. With sensitivity 10, an own luminance of 120
    // against a candidate's 100 passes (120 > 110) and copies the candidate; 105 would turn it
    // white.
    if (LuminanceRedLast(d) > LuminanceRedLast(s) + sensitivity) {
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    } else {
      SetWhite(d);
    }
  });
}

// out must already hold a copy of in, because pixels whose candidates all fall outside keep what
// out held.
void PreviewSpray(const BYTE* in, BYTE* out, int width, int height, int size) {
  ScatterUniform(BufferPlanes(in, out, width, height), size, false);
}
void PreviewSprayHorizontal(const BYTE* in, BYTE* out, int width, int height, int size) {
  SprayDirectional(BufferPlanes(in, out, width, height), size, SprayDirection::kHorizontal, false);
}
void PreviewSprayVertical(const BYTE* in, BYTE* out, int width, int height, int size) {
  SprayDirectional(BufferPlanes(in, out, width, height), size, SprayDirection::kVertical, false);
}
// Buffer rows run downward: the mirrored slant looks the same way on screen.
void PreviewSprayRisingRight(const BYTE* in, BYTE* out, int width, int height, int size) {
  SprayDirectional(BufferPlanes(in, out, width, height), size, SprayDirection::kRisingLeft, false);
}
void PreviewSprayRisingLeft(const BYTE* in, BYTE* out, int width, int height, int size) {
  SprayDirectional(BufferPlanes(in, out, width, height), size, SprayDirection::kRisingRight, false);
}
void PreviewSprayAngle(const BYTE* in, BYTE* out, int width, int height, int size, int angle) {
  // The angle is negated because buffer rows run downward, which turns the same screen slope into
  // the opposite stored slope.
  SprayAngle(BufferPlanes(in, out, width, height), size, -angle, false);
}
void PreviewSprayOutline(const BYTE* in, BYTE* out, int width, int height, int size, int sensitivity) {
  SprayOutline(BufferPlanes(in, out, width, height), size, sensitivity, false);
}
void PreviewSprayWhite(const BYTE* in, BYTE* out, int width, int height, int size) {
  SprayWhite(BufferPlanes(in, out, width, height), size, false);
}

// Each lambda passes position1 as the size and, for modes with a second slider, position2 as the
// angle or the sensitivity; drawColor is never used.
void RegisterSprayPreviews() {
  using spray::SprayArgs;
  // The mode numbers are those of the matching rows in kSprayModes, and PreviewSprayMode looks
  // them up by the same number.
  spray::RegisterSprayPreview(0, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSpray(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(4, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSprayHorizontal(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(5, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSprayVertical(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(6, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSprayRisingRight(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(7, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSprayRisingLeft(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(8, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSprayAngle(in, out, w, h, a.position1, a.position2);
  });
  spray::RegisterSprayPreview(26, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSprayOutline(in, out, w, h, a.position1, a.position2);
  });
  spray::RegisterSprayPreview(28, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSprayWhite(in, out, w, h, a.position1);
  });
}
