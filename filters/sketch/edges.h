// The edge filters: every pixel is compared with its upper-right neighbour
// on screen, in the command (base plane into current plane, stored rows
// bottom-up) and in its preview (the region's buffer, rows top-down) alike,
// so a line looks the same in both. The top row and the rightmost column
// are never written. Luminance (0.11 B + 0.59 G) + 0.33 R.
#pragma once

#include "platform/core/wintypes.h"

// The spray dialog's preview routines of modes 18 (shaded), 19 (given
// colour) and 27 (in colour) and of the soft glow (25).
void RegisterSketchSprayPreviews();

// Preview routines on a region's buffer: in holds the region, out starts
// as a copy of it (rows top-down, packed).
void PreviewEdgeShade(const BYTE* in, BYTE* out, int width, int height, int threshold, int offset);
void PreviewEdgeSpecifiedColor(const BYTE* in, BYTE* out, int width, int height, int threshold, COLORREF color);
void PreviewEdgeColor(const BYTE* in, BYTE* out, int width, int height, int threshold);
