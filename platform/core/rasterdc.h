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
// - Pen drawing touches each pixel of one line or outline exactly once, so
//   with R2_XORPEN a second identical drawing restores the surface.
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

  CPen SelectPen(const CPen& pen) override;
  int SetROP2(int mode) override;
  CPoint MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;

 protected:
  // count pixels of row y from column x; the span always lies inside the
  // surface and count is at least 1.
  virtual void ReadSpan(int x, int y, int count, COLORREF* out) const = 0;
  virtual void WriteSpan(int x, int y, int count, const COLORREF* colors) = 0;

 private:
  // One pixel of the pen by the raster operation; outside the surface
  // nothing happens.
  void PenPixel(int x, int y);
  // The pen's pixels x0..x1 of row y (x0 <= x1).
  void PenRun(int x0, int x1, int y);

  CPen pen_;
  int rop_ = R2_COPYPEN;
  CPoint position_;
};
