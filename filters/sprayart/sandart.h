// The sand paintings: every pixel looks at one random neighbour (the
// spray's random offsets and four-candidate rule, filters/common/
// scatter.h) and compares brightness with it. Only the first candidate
// inside the picture is compared; one that loses does not pass the turn on.
//
// Brightness is (0.11 B + 0.59 G) + 0.30 R. The pixel's own value is read
// from the output before it is written (the picture before the command),
// the candidate's from the input.
//
//   ground     candidate lighter    not lighter    no candidate inside
//   kPlain     the candidate        white          left as it was
//   kWhite     colour               white          white
//   kBlack     black                colour         black
#pragma once

#include "filters/common/scatter.h"

enum class SandGround {
  kPlain,
  kWhite,
  kBlack,
};

// srand(0), then per pixel (rows from 0, columns left to right) two
// draws, the row offset first; the row step before each row when rowSteps
// is set. color is a COLORREF (red in the low byte); kPlain ignores it. A
// size below 1 writes nothing and draws nothing.
void SandArt(const ScatterPlanes& planes, int size, SandGround ground, COLORREF color, bool rowSteps);

// The spray dialog's previews, on a preview buffer (in the region, out a
// copy of it that receives the result; rows top-down, packed). The offsets
// are not turned for the downward rows: the candidates are symmetric.
void PreviewSandPainting(const BYTE* in, BYTE* out, int width, int height, int size);
void PreviewSandWhiteBase(const BYTE* in, BYTE* out, int width, int height, int size, COLORREF color);
void PreviewSandBlackBase(const BYTE* in, BYTE* out, int width, int height, int size, COLORREF color);
