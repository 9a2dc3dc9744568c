// A device context as the image code draws into it: a surface of pixels
// with the few raster operations the drawing code uses. The Qt layer
// implements it over a QImage (memory contexts, control surfaces, the
// printer); engine code sees only this interface.
#pragma once

#include <memory>

#include "platform/core/bitmap.h"
#include "platform/core/wintypes.h"

// What GetPixel returns for a point outside the surface.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Pen styles: solid, or none (draws nothing).
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
// How a pen's pixels combine with the surface: dst := pen, or dst := dst
// XOR pen (drawing the same shape twice restores the surface).
constexpr int R2_XORPEN = 7;
constexpr int R2_COPYPEN = 13;

// A pen for lines and outlines; every pen draws one pixel wide.
struct CPen {
  int style = PS_SOLID;
  COLORREF color = 0;
  constexpr CPen() = default;
  constexpr CPen(int penStyle, COLORREF penColor) : style(penStyle), color(penColor) {}
};

class CDC {
 public:
  virtual ~CDC() = default;

  // A memory context compatible with this one, with a compatible bitmap of
  // width x height selected into it. Its initial content is unspecified.
  virtual std::unique_ptr<CDC> CreateCompatibleMemoryDC(int width, int height) = 0;

  virtual void FillSolidRect(const CRect& rect, COLORREF color) = 0;

  // Copies a rectangle of a DIB (bits in the header's layout, bottom-up
  // rows padded to 4 bytes) scaled onto the destination rectangle, copy
  // mode, nearest-neighbour sampling.
  virtual void StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                             int srcHeight, const void* bits, const BITMAPINFOHEADER& header) = 0;

  // Puts a whole DIB unscaled at (xDest, yDest).
  virtual void SetDIBitsToDevice(int xDest, int yDest, int width, int height, const void* bits,
                                 const BITMAPINFOHEADER& header) = 0;

  // Copies width x height pixels from (xSrc, ySrc) of src to (x, y).
  virtual void BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc) = 0;

  // CLR_INVALID outside the surface; a set outside it does nothing.
  virtual COLORREF GetPixel(int x, int y) const = 0;
  virtual void SetPixelV(int x, int y, COLORREF color) = 0;

  // ---- pen drawing (a new context has a black solid pen and R2_COPYPEN)
  // Each returns the previous setting.
  virtual CPen SelectPen(const CPen& pen) = 0;
  virtual int SetROP2(int mode) = 0;
  virtual CPoint MoveTo(int x, int y) = 0;
  // A line from the current position to (x, y), that end point not drawn;
  // (x, y) becomes the current position.
  virtual void LineTo(int x, int y) = 0;
  // Outlines only (the hollow brush): the border pixels of the rectangle
  // left <= x < right, top <= y < bottom, corners normalised.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // The outline of the ellipse in that box: the pixels whose centre lies in
  // the ellipse and that have a neighbour (left, right, above or below)
  // whose centre does not; the same pixels an elliptic region holds.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
};
