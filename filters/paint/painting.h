// Painting: every channel value becomes the value of a chosen rank among
// that channel's values in the (2r + 1) x (2r + 1) window around the pixel
// (rank 0 the smallest, n - 1 the largest, n / 2 the median, n the
// window's size). Channels are ranked on their own, so a result can join
// values of three different pixels.
//
// Border rule of a window cell (x + dx, y + dy): the first inside the
// picture of (x + dx, y + dy), (x - dx, y - dy), (x - dx, y + dy),
// (x + dx, y - dy). When the picture is too small for any of them, the
// cell takes the point (x - dx, y - dy) held inside the picture.
//
// Washi paper scatters the picture with the uniform spray first and then
// ranks it with the median.
#pragma once

#include <functional>

#include "engine/planes.h"

// The rank actually used in a window of radius r: the requested one held
// to 0 .. n - 1, so that a rank left over from a larger window picks the
// window's largest value instead of reading past it.
int WindowRank(int radius, int rank);

// Writes every pixel of out from in (same size), rows from 0 up, rowStep
// before each row. radius below 1 writes nothing.
void RankFilter(PixelRows<const BYTE> in, PixelRows<BYTE> out, int radius, int rank,
                const std::function<void()>& rowStep = {});

// The painting dialog's preview on a preview buffer (rows top-down, packed).
void PreviewPainting(const BYTE* in, BYTE* out, int width, int height, int radius, int rank);

// The washi dialog's preview: the region scattered as the uniform spray
// does it (srand(0), two draws per pixel, rows top-down; a pixel whose
// four candidates all lie outside keeps its own value), then ranked.
void PreviewWashi(const BYTE* in, BYTE* out, int width, int height, int radius, int rank, int roughness);

// The washi dialog's roughness slider for a picture: 2 .. M starting at
// M / 10, M the longer side / 10. A picture under 20 pixels each way would
// give M below 2, a range that ends before it starts and a roughness of 0
// or 1 (0 divides by zero in the spray); M is therefore at least 2 and the
// start at least 2.
struct RoughnessRange {
  int minimum;
  int maximum;
  int start;
};
RoughnessRange WashiRoughness(int width, int height);
