/*
 * Compares each pixel with its first candidate under a random offset and paints it from three
 * colour choices that the ground fixes once. The previews pass the plain, white or black ground
 * with no row steps.
 */
#include "filters/sprayart/sandart.h"

#include "engine/luminance.h"

namespace {

inline void Put(BYTE* d, const BYTE* bgr) {
  d[0] = bgr[0];
  d[1] = bgr[1];
  d[2] = bgr[2];
}

}  // namespace

void SandArt(const ScatterPlanes& p, int size, SandGround ground, COLORREF color, bool rowSteps) {
  static constexpr BYTE kWhite[3] = {255, 255, 255};
  static constexpr BYTE kBlack[3] = {0, 0, 0};
  // The COLORREF is laid out in the pixel's blue, green, red order: pure red 0x0000FF becomes {0,
  // 0, 255}.
  const BYTE colour[3] = {BYTE((color >> 16) & 0xFF), BYTE((color >> 8) & 0xFF), BYTE(color & 0xFF)};
  // What a pixel becomes when its candidate is lighter, when it is not,
  // and when there is none (null: the candidate itself, or left as it was).
  const BYTE* lighter = ground == SandGround::kPlain ? nullptr : ground == SandGround::kWhite ? colour : kBlack;
  const BYTE* notLighter = ground == SandGround::kBlack ? colour : kWhite;
  const BYTE* outside = ground == SandGround::kPlain ? nullptr : ground == SandGround::kWhite ? kWhite : kBlack;
  EachUniformOffset(p, size, rowSteps, [&](int x, int y, int dy, int dx) {
    // d is read for brightness before Put overwrites it, so the comparison sees the picture before
    // the command.
    BYTE* d = p.OutPixel(x, y);
    const BYTE* s = FirstCandidate(p, x, y, dy, dx);
    if (!s) {
      if (outside) Put(d, outside);
    } else if (LuminanceRedLast(d) < LuminanceRedLast(s)) {
      Put(d, lighter ? lighter : s);
    } else {
      Put(d, notLighter);
    }
  });
}

void PreviewSandPainting(const BYTE* in, BYTE* out, int width, int height, int size) {
  SandArt(BufferPlanes(in, out, width, height), size, SandGround::kPlain, 0, false);
}
void PreviewSandWhiteBase(const BYTE* in, BYTE* out, int width, int height, int size, COLORREF color) {
  SandArt(BufferPlanes(in, out, width, height), size, SandGround::kWhite, color, false);
}
void PreviewSandBlackBase(const BYTE* in, BYTE* out, int width, int height, int size, COLORREF color) {
  SandArt(BufferPlanes(in, out, width, height), size, SandGround::kBlack, color, false);
}
