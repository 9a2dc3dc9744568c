// Haze and dull: the picture is scattered (the uniform spray), blurred six
// times with the level-5 kernel, and then, pixel by pixel, whichever of
// that copy and the picture before the command is lighter (haze) or darker
// (dull) by luminance 0.11 B + 0.59 G + 0.30 R is kept; equal luminance
// keeps the blurred pixel.
#pragma once

#include "platform/core/wintypes.h"

class CPmImage;

enum class HazeKeep { kLighter, kDarker };

// The command's pipeline on the image: Backup, the uniform spray into the
// current plane, its copy blurred in place six times on the over plane and
// copied back, the choice (one step per row), FreeBase. Progress: the
// spray's, the six blurs' and the choice's row steps.
void HazeImage(CPmImage& image, int radius, HazeKeep keep);

// The previews of spray-dialog modes 23 and 24 on a preview buffer: the
// same scatter, then six blur passes that read only the previous pass
// (regions over 10 pixels on both sides; the 5-pixel frame keeps the
// region's pixels), then the choice against the region.
void PreviewHaze(const BYTE* in, BYTE* out, int width, int height, int radius);
void PreviewDull(const BYTE* in, BYTE* out, int width, int height, int radius);

// The spray dialog's preview routines of this family: the full-area
// noises (modes 16, 17), haze (23) and dull (24).
void RegisterNoiseHazePreviews();
