// The hue gradients: every pixel keeps its luma and its chroma and takes a
// hue angle that follows its position (engine/huesat.h, SetHue): linearly
// along a row, a column or a diagonal, with the distance from the centre
// pixel, with the angle about the centre pixel, or with the angle about the
// centre of its hexagon on the cell lattice.
//
// Positions are image positions: c the column from the left, r the stored
// row (0 the bottom row on screen), so the lattice and the gradients grow
// upward on screen.
#pragma once

#include <functional>
#include <vector>

#include "engine/huesat.h"
#include "filters/common/celllattice.h"
#include "filters/common/polygonspans.h"
#include "platform/core/wintypes.h"

// The position-based gradients in the order of the dialog's modes 0 to 5.
enum class HueShape {
  kHorizontal = 0,     // p = r: baseHue on the bottom row
  kVertical = 1,       // p = c: baseHue on the left column
  kLeftDiagonal = 2,   // p = c + r
  kConcentric = 3,     // p = the whole-pixel distance from the centre pixel
  kRotation = 4,       // twice the angle about the centre pixel, in degrees
  kRightDiagonal = 5,  // p = c - r, negative below the diagonal
};

// The hue angle in whole degrees of a position value p:
// trunc((p x interval) x 0.1 + baseHue), truncated toward zero.
int HueDegrees(double p, int interval, int baseHue);

// Twice the angle of (dx, dy) in degrees: atan2(dx, dy) x 360 /
// 3.14159265358979, so -360..360, 0 when both are 0. With dx = cx - x and
// dy = cy - y it is 0 straight below the centre on screen and 180 straight
// left of it.
double HueRotationAngle(int dx, int dy);

// A gradient: its shape, its step (tenths of a degree per pixel, or for
// the rotation tenths of the hue's turns per turn about the centre), its
// angle at p = 0 and the centre pixel of the rings and the rotation.
struct HueGradient {
  HueShape shape = HueShape::kHorizontal;
  int interval = 10;
  int baseHue = 0;
  int centreX = 0;
  int centreY = 0;
};

// The centre pixel of an image of width x height: (W/2, H/2). The preview's
// rings and rotation take their vertical distance from stored row
// H - 1 - H/2, one row lower than the image's for an even height.
CPoint HueGradientCentre(int width, int height);
CPoint HueGradientPreviewCentre(int width, int height);

// The sines and cosines of the hue angles a run of pixels can take, each
// worked out once; an angle outside the prepared range is worked out when
// asked.
class HueTurnCache {
 public:
  HueTurnCache(int lowest, int highest);
  HueTurn At(int degrees) const {
    const long long k = (long long)degrees - lowest_;
    return (k >= 0 && k < (long long)turns_.size()) ? turns_[std::size_t(k)] : HueTurnOfDegrees(degrees);
  }

 private:
  int lowest_;
  std::vector<HueTurn> turns_;
};

// A gradient laid on the block of columns firstColumn .. firstColumn +
// columns - 1 and stored rows firstRow .. firstRow + rows - 1 (the whole
// image, or a preview's region). The angles are worked out per row or per
// column where they depend on one coordinate; the bytes are those of the
// hue rule at every pixel's own angle.
class HueGradientRows {
 public:
  HueGradientRows(const HueGradient& gradient, int firstColumn, int columns, int firstRow, int rows);
  // Stored row r of the block: in and out hold its pixels from firstColumn
  // on (they may be the same); degrees is scratch of the caller's.
  void Row(const BYTE* in, BYTE* out, int r, std::vector<int>& degrees) const;

 private:
  void Degrees(int r, std::vector<int>& degrees) const;

  HueGradient g_;
  int firstColumn_;
  int columns_;
  HueTurnCache turns_;
};

// The preview of modes 0 to 5 on a preview buffer (rows from the region's
// top down, packed; out starts as a copy of in) of the region whose
// lower-left pixel is the image's (previewX, previewY): the colours the
// image method gives there, the centre being HueGradientPreviewCentre's.
void PreviewHueGradientBuffer(const BYTE* in, BYTE* out, int width, int height, HueShape shape, int interval,
                              int baseHue, int previewX, int previewY, int imageWidth, int imageHeight);

// ---- the hexagon hue rotation -------------------------------------------------

// The new colour of pixel (x, y) with the base bytes, for the hexagon
// centred at (cx, cy): the hue rule at HueDegrees(HueRotationAngle(cx - x,
// cy - y), interval, baseHue), packed as blue << 16 | green << 8 | red.
COLORREF HueAboutCentre(int interval, int baseHue, BYTE red, BYTE green, BYTE blue, int cx, int cy, int x, int y);

// The hexagons of a side-a lattice over a plane of width x height in the
// order the rotation takes them (the lattice's: bands r = 0, 2, ... then
// r = 1, 3, ...; band runs before each band), each with its centre: the
// right corner of its lower band row's previous hexagon, that is p4
// moved left by a.
void ForEachHueHexagon(int side, int width, int height, const std::function<void()>& band,
                       const std::function<void(const HexagonCell& cell, CPoint centre)>& cell);

// The rotation on a plane (rows bottom-up: stored rows, or a preview
// buffer turned over): every pixel of the plane that a hexagon holds gets
// HueAboutCentre's colour from its source bytes; band runs before each
// band of hexagons.
void LayHueHexagons(const CellPlane& plane, int side, int interval, int baseHue, const std::function<void()>& band);

// The preview of mode 6 on a preview buffer (rows top-down, packed; out
// starts as a copy of in): the rotation with the region's own bottom-left
// pixel as the lattice's origin.
void PreviewHueHexagonBuffer(const BYTE* in, BYTE* out, int width, int height, int side, int interval, int baseHue);
