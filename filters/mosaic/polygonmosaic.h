// The regular polygon mosaics (equilateral triangles, rhombi, regular
// hexagons on the cell lattice) and the random polygon mosaics (random
// triangles and quadrilaterals): every cell painted with the truncated mean
// of the pixels it covers, read from the source and written to the target.
//
// The plane is width x height pixels of blue, green, red, rows stride bytes
// apart, row 0 first: the image's stored rows (bottom-up) or a preview
// buffer (top-down); the cells start at row 0 either way.
#pragma once

#include <functional>

#include "filters/common/polygonspans.h"

enum class PolygonShape { kTriangles = 0, kRhombi = 1, kHexagons = 2 };

// The cells of the regular mosaic of the side length over a plane of
// width x height, in their processing order, each with its vertices in
// polygon order and its scan box; rowStep, when set, runs before each
// lattice row of that order. A side below 2 has no cells.
using PolygonCellVisitor = std::function<void(std::span<const CPoint> polygon, CellBox box)>;
void ForEachPolygonCell(PolygonShape shape, int side, int width, int height, const std::function<void()>& rowStep,
                        const PolygonCellVisitor& cell);

// The regular mosaic of the side length; rowStep, when set, runs before each
// lattice row of the processing order (the image's bar advancing by the
// lattice's rise). A side below 2 lays nothing.
void LayPolygonMosaic(const CellPlane& plane, PolygonShape shape, int side, const std::function<void()>& rowStep);

enum class RandomPolygonShape { kTriangles = 0, kQuadrilaterals = 1 };

// The random mosaic of countX x countY grid squares (below 1 taken as 1),
// the generator reseeded with 0; cellStep, when set, runs before each cell.
void LayRandomPolygons(const CellPlane& plane, RandomPolygonShape shape, int countX, int countY,
                       const std::function<void()>& cellStep);

// The random dialog's slider for an image: its range from the shorter side
// S (the height when the width is larger, else the width), S / 25 to S / 2,
// starting in the middle.
struct FinenessRange {
  int minimum;
  int maximum;
  int start;
};
FinenessRange RandomPolygonFineness(int imageWidth, int imageHeight);
// The grid counts of a fineness on an image: countX the fineness, countY
// fineness x height / width.
int RandomPolygonCountY(int fineness, int imageWidth, int imageHeight);
// The command's progress range's upper end: height + fineness x countY.
int RandomPolygonProgressRange(int fineness, int imageWidth, int imageHeight);

// The preview routines over a preview buffer (rows top-down, packed; out
// starts as a copy of in).
void PolygonMosaicPreview(const BYTE* in, BYTE* out, int width, int height, PolygonShape shape, int side);
void RandomPolygonPreview(const BYTE* in, BYTE* out, int width, int height, RandomPolygonShape shape, int countX,
                          int countY);
