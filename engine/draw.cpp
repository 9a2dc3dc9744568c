// Drawing the planes into a device context: scaled by a zoom factor, or a
// block of the current plane at 1:1. Every drawing covers its whole
// rectangle, so it goes straight into the target: a white memory context
// of the drawn size copied over in one blit would show the same pixels.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>

#include "engine/pmimage.h"

namespace {
// A product of the zoom truncated toward zero; a result beyond the int
// range (or not a number) cannot be drawn and becomes 0.
int TruncatedProduct(double zoom, int value) {
  const double product = zoom * value;
  if (!(product > double(INT_MIN) - 1.0 && product < double(INT_MAX) + 1.0)) return 0;
  return int(product);
}

// The planes are composed again when a change flag is set and all three
// source planes exist; while one is missing the flags stay set.
void Recompose(CPmImage& image) {
  if (!image.maskChanged && !image.overChanged && !image.extraChanged) return;
  if (!image.maskPixels || !image.basePixels || !image.overPixels) return;
  image.Compose();
  image.maskChanged = image.overChanged = image.extraChanged = 0;
}

// A zero-filled 24-bit bottom-up bitmap of w x h pixels.
struct MemoryBitmap {
  MemoryBitmap(int w, int h)
      : header(MakeBitmapHeader24(w, h)), stride(Stride24(w)), bits(new BYTE[std::size_t(stride) * h]()) {}
  BYTE* Row(int r) { return bits.get() + std::size_t(r) * stride; }
  BITMAPINFOHEADER header;
  int stride;
  std::unique_ptr<BYTE[]> bits;
};

// Puts a bitmap of w x h unscaled at (x, y) of pDC. It covers all of its
// rectangle, so going through a white memory context of that size and a
// blit would give the same pixels: it is drawn straight into pDC.
void PutBitmap(CDC* pDC, int x, int y, const MemoryBitmap& bitmap, int w, int h) {
  pDC->SetDIBitsToDevice(x, y, w, h, bitmap.bits.get(), bitmap.header);
}

// Puts the block of plane with columns left .. left + w - 1 of the stored
// rows firstRow .. firstRow + h - 1 unscaled at (x, y) of pDC, the highest
// stored row on top. Pixels outside the plane are never read; they stay
// black.
void DrawBlock(const CPmImage& image, const BYTE* plane, CDC* pDC, int x, int y, int left, int firstRow, int w, int h) {
  if (w <= 0 || h <= 0) return;
  MemoryBitmap block(w, h);
  const int stride = image.Stride();
  const int x0 = std::max(left, 0);
  const int x1 = std::min(left + w, image.width);
  for (int k = 0; k < h; ++k) {
    const int row = firstRow + k;
    if (row < 0 || row >= image.height || x1 <= x0) continue;
    std::memcpy(block.Row(k) + std::size_t(x0 - left) * 3, plane + std::size_t(row) * stride + std::size_t(x0) * 3,
                std::size_t(x1 - x0) * 3);
  }
  PutBitmap(pDC, x, y, block, w, h);
}

// The whole plane scaled by zoom at the zoomed origin: enlargement and 1:1
// through the DIB stretch, reduction by our own nearest-neighbour sampling.
void DrawScaled(const CPmImage& image, const BYTE* plane, CDC* pDC, float zoom) {
  const double z = zoom;
  const int dw = TruncatedProduct(z, image.width);
  const int dh = TruncatedProduct(z, image.height);
  const int x0 = TruncatedProduct(z, image.originX);
  const int y0 = TruncatedProduct(z, image.originY);
  if (!plane || dw <= 0 || dh <= 0) return;

  if (z >= 1) {
    // The stretch samples only inside the plane, so it covers its whole
    // rectangle, as a white memory context would show it.
    const BITMAPINFOHEADER header = MakeBitmapHeader24(image.width, image.height);
    pDC->StretchDIBits(x0, y0, dw, dh, 0, 0, image.width, image.height, plane, header);
    return;
  }

  MemoryBitmap reduced(dw, dh);
  const int stride = image.Stride();
  // The source byte of each column, computed once for all rows.
  std::unique_ptr<std::size_t[]> columns(new std::size_t[std::size_t(dw)]);
  for (int x = 0; x < dw; ++x) columns[std::size_t(x)] = std::size_t(int(x / z)) * 3;
  for (int y = 0; y < dh; ++y) {
    const BYTE* source = plane + std::size_t(int(y / z)) * stride;
    BYTE* out = reduced.Row(y);
    for (int x = 0; x < dw; ++x, out += 3) std::memcpy(out, source + columns[std::size_t(x)], 3);
  }
  PutBitmap(pDC, x0, y0, reduced, dw, dh);
}
}  // namespace

void CPmImage::Draw(CDC* pDC, float zoom) {
  Recompose(*this);
  DrawScaled(*this, pixels, pDC, zoom);
}

void CPmImage::DrawBase(CDC* pDC, float zoom) { DrawScaled(*this, basePixels, pDC, zoom); }

void CPmImage::DrawMask(CDC* pDC, float zoom) { DrawScaled(*this, maskPixels, pDC, zoom); }

void CPmImage::DrawOver(CDC* pDC, float zoom) { DrawScaled(*this, overPixels, pDC, zoom); }

void CPmImage::DrawPreview(CDC* pDC, int left, int bottom, int right, int top) {
  Recompose(*this);
  if (!pixels) return;
  DrawBlock(*this, pixels, pDC, 0, 0, left, bottom, right - left, top - bottom);
}

void CPmImage::DrawClipped(CDC* pDC, CRect clip) {
  Recompose(*this);
  if (!pixels || !clip.IntersectRect(clip, CRect(0, 0, width, height))) return;
  DrawBlock(*this, pixels, pDC, clip.left, clip.top, clip.left, height - clip.bottom, clip.Width(), clip.Height());
}
