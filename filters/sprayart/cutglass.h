// Cut glass and block glass: pixels displaced by offsets that follow their
// place, taken with the four-candidate rule (filters/common/scatter.h).
//
// Cut glass: the offset of index i (a row or a column) is
// (int)(size x sin(i)), i in radians; row 0 and column 0 are never moved.
// Horizontal cut glass moves rows only, vertical cut glass columns only;
// each tries the offset and then its mirror. No random numbers.
//
// Block glass: srand(0); per row rowSpan = (y + 1) % size + 1, per pixel
// m = rand() % rowSpan, then n = rand() % colSpan with
// colSpan = (x + 1) % size + 1; the offsets are dy = m - m / 2 and
// dx = n - n / 2, never negative. The spread grows through each block of
// size x size pixels and starts again where (index + 1) is a multiple of
// size.
//
// Every routine runs rows from 0 and columns left to right, with the row
// step before each row when rowSteps is set. A pixel with no candidate
// inside keeps what the output held.
#pragma once

#include "filters/common/scatter.h"

void CutGlassCross(const ScatterPlanes& planes, int size, bool rowSteps);
void CutGlassHorizontal(const ScatterPlanes& planes, int size, bool rowSteps);
void CutGlassVertical(const ScatterPlanes& planes, int size, bool rowSteps);
// A size below 1 writes nothing and draws nothing.
void BlockGlass(const ScatterPlanes& planes, int size, bool rowSteps);

// The spray dialog's previews on a preview buffer (rows top-down, packed):
// the same routines with the region's own indices, so the sines and the
// blocks start at the region's top-left corner.
void PreviewCutGlass(const BYTE* in, BYTE* out, int width, int height, int size);
void PreviewCutGlassHorizontal(const BYTE* in, BYTE* out, int width, int height, int size);
void PreviewCutGlassVertical(const BYTE* in, BYTE* out, int width, int height, int size);
void PreviewBlockGlass(const BYTE* in, BYTE* out, int width, int height, int size);
