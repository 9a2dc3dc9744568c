// A device context over a plain array of COLORREF pixels, for the engine
// tests. It follows the same pixel rules as the Qt context (both derive
// from CRasterDC); a new context starts black, like a fresh compatible
// bitmap.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/rasterdc.h"

class CBitmapDC : public CRasterDC {
 public:
  CBitmapDC(int width, int height, COLORREF fill = RGB(0, 0, 0));

  std::unique_ptr<CDC> CreateCompatibleMemoryDC(int width, int height) override;
  CSize SurfaceSize() const override { return {width_, height_}; }

  // Rows top-down, each left to right.
  const std::vector<COLORREF>& Pixels() const { return pixels_; }

 protected:
  void ReadSpan(int x, int y, int count, COLORREF* out) const override;
  void WriteSpan(int x, int y, int count, const COLORREF* colors) override;

 private:
  int width_;
  int height_;
  std::vector<COLORREF> pixels_;
};
