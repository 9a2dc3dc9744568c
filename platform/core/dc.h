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

  // ---- pen and lines: a solid pen one pixel wide ----------------------------
  // Selects a pen of the colour; returns the colour of the pen it replaces
  // (a new context holds a black pen).
  virtual COLORREF SelectPenColor(COLORREF color) = 0;
  // Moves the current position (0, 0 in a new context); returns the old one.
  virtual CPoint MoveTo(int x, int y) = 0;
  // Draws from the current position towards (x, y), leaving out (x, y)
  // itself, and makes (x, y) the current position: a line of length 0 draws
  // nothing, and a closed figure drawn with LineTo sets each corner once.
  virtual void LineTo(int x, int y) = 0;
};
