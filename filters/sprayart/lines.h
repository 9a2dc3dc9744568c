// The line filters and the random strips: the picture cut into bands of
// `thickness` rows (horizontal) or columns (vertical), each band cut along
// its length into runs of rand() % maxLength pixels, each run painted in
// one colour of the band's first row (or column).
//
// srand(0); bands from row 0 (column 0), one row step before each band
// when rowSteps is set; a band walks from index 0: len = rand() % maxLength,
// and for the band's first run also s = rand() % (len + 1), a random
// index 0 .. len whose pixel colours the run (nothing is painted when s
// lies outside the picture); every later run takes the colour of its own
// first pixel. A run of length 0 paints nothing, and at index 0 it still
// takes its second draw, so the first run is drawn again.
//
// Thickness 1 gives the line commands; a larger one the random strips.
// maxLength below 2 (which would never get past index 0) or thickness
// below 1 writes nothing and draws nothing.
#pragma once

#include "filters/common/scatter.h"

// Bands of rows, runs along the rows.
void LinesHorizontal(const ScatterPlanes& planes, int maxLength, int thickness, bool rowSteps);
// Bands of columns, runs along the columns from row 0.
void LinesVertical(const ScatterPlanes& planes, int maxLength, int thickness, bool rowSteps);

// The spray dialog's previews on a preview buffer (rows top-down, packed):
// the bands start at the region's top row or left column, and the vertical
// runs walk down from the top.
void PreviewLineHorizontal(const BYTE* in, BYTE* out, int width, int height, int maxLength);
void PreviewLineVertical(const BYTE* in, BYTE* out, int width, int height, int maxLength);
void PreviewRandomHorizontal(const BYTE* in, BYTE* out, int width, int height, int maxLength, int thickness);
void PreviewRandomVertical(const BYTE* in, BYTE* out, int width, int height, int maxLength, int thickness);
