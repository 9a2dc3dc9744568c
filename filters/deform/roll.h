// The roll: the picture wrapped round a cylinder and seen from the front.
// A source of S columns (or rows) gives a cylinder of radius
// r = trunc(S / 2 pi) and a result 2r wide (or high); output position j
// shows the source position q at the angle theta = acos(1 - j / r), the
// offset turning the cylinder, and darkens (or lightens) the bytes by the
// depth D = r - r sin theta times the shade factor.
#pragma once

#include <vector>

#include "engine/pixelmap.h"
#include "engine/planes.h"

class CPmImage;

namespace roll {

// 2 pi as the program forms it: 3.14159265358979 + 3.14159265358979.
constexpr double kTwoPi = 3.14159265358979 + 3.14159265358979;

// The cylinder's radius for a source of size pixels; 0 for 6 pixels or
// fewer, which leave nothing to roll.
int Radius(int size);
// The handlers' arguments from the dialog's positions and the size rolled:
// (-shade / size) x 30, and trunc(angle x size / 360).
double ShadeFactor(int shade, int size);
int Offset(int angle, int size);

// What output position j shows: the source position and how much its
// bytes lose (a negative loss lightens them).
struct Position {
  int source = 0;
  double loss = 0;
};
// The 2r positions of a source of size pixels turned by offset. The depth
// is divided by depthDivisor before it meets the shade factor: 1 for the
// image, the thumbnail's scale for a preview, so that the scaled picture
// is shaded as the full one.
std::vector<Position> Positions(int size, int offset, double shadeFactor, double depthDivisor);

// The rolled rows: horizontal, each output row j of target (2r wide) from
// the same row of source; vertical, output row j counted from the top
// (target 2r high) from source row q counted from the top, where bottomUp
// says that row 0 of the rows is the bottom row on screen.
void RollRows(PixelRows<const BYTE> source, PixelRows<BYTE> target, bool horizontal, bool bottomUp,
              const std::vector<Position>& positions, RowSteps steps);

// The image methods' work: the current plane replaced by one of the new
// width (horizontal) or height (vertical) made from the base plane, with
// one row step per output row. An image of radius 0 is left as it is.
void RollImage(CPmImage& image, bool horizontal, double shadeFactor, int offset);

// The preview: in holds the thumbnail's scaled picture, width x height
// (rows from the top), out a copy of it; the roll of that picture, 2r wide
// (or high), is written into out from its top-left corner, the rest of out
// left as it is. The offset is the handler's, taken to scale.
void PreviewRoll(const BYTE* in, BYTE* out, int width, int height, bool horizontal, double scale,
                 double shadeFactor, int offset);

}  // namespace roll
