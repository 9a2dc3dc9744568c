// The pixel rules of every device context whose surface is a block of
// memory: clipping, fills, the nearest-neighbour DIB stretch, blits and
// single pixels. A concrete context only stores and returns spans of
// colours; the Qt context and the plain in-memory context of the tests both
// derive from this class, so they cannot draw different pixels.
//
// Rules:
// - Everything is clipped to the surface (0, 0, width, height); pixels that
//   fall outside it are dropped.
// - FillSolidRect fills left <= x < right, top <= y < bottom; an inverted
//   rectangle fills nothing.
// - StretchDIBits takes 24-bit uncompressed bottom-up DIBs only (anything
//   else draws nothing). Destination pixel (xDest + dx, yDest + dy) takes
//   source column xSrc + dx * srcWidth / destWidth and, counting down from
//   the top row of the source rectangle, row dy * srcHeight / destHeight
//   (integer division); the source rectangle's rows are the stored rows
//   ySrc to ySrc + srcHeight - 1, the highest one drawn at the top. Samples
//   outside the DIB leave the destination as it was. A size that is not
//   positive draws nothing (no mirroring).
// - SetDIBitsToDevice is the stretch at 1:1 from the DIB's bottom-left
//   corner.
// - BitBlt copies the part that lies inside both surfaces; source and
//   destination may be the same context and may overlap.
// - Colours are stored without the top byte of the COLORREF.
// - LineTo sets the pixels of the segment from the current position up to,
//   but not including, its end point, clipped to the surface. Horizontal and
//   vertical lines are spans; a slanted line steps along its longer axis and
//   takes the pixel nearest to the exact line on the other (halves round up).
#pragma once

#include "platform/core/dc.h"

class CRasterDC : public CDC {
 public:
  virtual CSize SurfaceSize() const = 0;

  void FillSolidRect(const CRect& rect, COLORREF color) override;
  void StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, const void* bits, const BITMAPINFOHEADER& header) override;
  void SetDIBitsToDevice(int xDest, int yDest, int width, int height, const void* bits,
                         const BITMAPINFOHEADER& header) override;
  void BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc) override;
  COLORREF GetPixel(int x, int y) const override;
  void SetPixelV(int x, int y, COLORREF color) override;

  COLORREF SelectPenColor(COLORREF color) override;
  CPoint MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

 protected:
  // count pixels of row y from column x; the span always lies inside the
  // surface and count is at least 1.
  virtual void ReadSpan(int x, int y, int count, COLORREF* out) const = 0;
  virtual void WriteSpan(int x, int y, int count, const COLORREF* colors) = 0;

 private:
  COLORREF penColor_ = RGB(0, 0, 0);
  CPoint position_;
};
