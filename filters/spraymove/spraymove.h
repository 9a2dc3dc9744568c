// Spray move: a spray whose width grows across the picture, so that the
// picture seems to dissolve in one direction. Per pixel one draw
// r = rand() % radius - radius / 2 (filters/common/scatter.h), scaled by
// where the pixel lies, then the four-candidate rule.
//
// The same routine serves the command (the image's stored rows, bottom-up)
// and the preview (its cache, also kept bottom-up), so both see the picture
// the same way round.
#pragma once

#include <vector>

#include "filters/common/scatter.h"

// The direction list's items, in its order. The spray is weakest where
// the item's name starts (the right edge, the left edge, the top, the
// bottom, the centre, the point) and full at the far side.
enum class SprayMoveDirection {
  kRightToLeft = 0,  // dx = r x (W - x) / W
  kLeftToRight = 1,  // dx = r x x / W
  kTopToBottom = 2,  // dy = r x (H - y) / H, y a stored row
  kBottomToTop = 3,  // dy = r x y / H
  kFromCentre = 4,   // along the line through (W / 2, H / 2)
  kFromPoint = 5,    // along the line through the clicked point
};
constexpr int kSprayMoveDirectionCount = 6;

// Where the spray is weakest and the distance at which it is full: W or H
// for the sides, the centre and its largest distance for the radial ones.
struct SprayMoveShape {
  SprayMoveDirection direction = SprayMoveDirection::kRightToLeft;
  int width = 0;
  int height = 0;
  int centreX = 0;  // radial directions: the centre, in stored rows
  int centreY = 0;
  double maxDist = 0;  // radial directions: a truncated distance
};

// The shape for a width x height picture; pointX, pointY serve kFromPoint
// (the centre of kFromCentre is the picture's, halves truncated).
SprayMoveShape MakeSprayMoveShape(SprayMoveDirection direction, int width, int height, int pointX = 0,
                                  int pointY = 0);

// The offsets of the pixel (x, y) for the draw r. keep: the pixel is the
// radial centre itself, or the shape reaches no distance, and keeps its
// value.
struct SprayMoveOffset {
  int dy = 0;
  int dx = 0;
  bool keep = false;
};
SprayMoveOffset SprayMoveOffsets(const SprayMoveShape& shape, int x, int y, int r);

// srand(0); rows from 0, columns left to right, one draw per pixel and the
// four-candidate rule with the shape's offsets; the row step before each
// row when rowSteps is set. A radius below 1 draws and writes nothing.
void SprayMove(const ScatterPlanes& planes, int radius, const SprayMoveShape& shape, bool rowSteps);

// The dialog's preview on its cache (width x height pixels of blue, green,
// red, packed, rows bottom-up): out becomes the cache with the direction's
// spray about the scaled point. A radius below 1 (a scaled radius
// truncated to 0) leaves out the unfiltered picture.
void PreviewSprayMoveCache(const std::vector<BYTE>& cache, std::vector<BYTE>& out, int width, int height,
                           SprayMoveDirection direction, int radius, int pointX, int pointY);
