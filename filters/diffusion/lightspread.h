// The spread of light behind the four light-diffusion commands: every
// pixel with a channel at or above the threshold spreads its colour over
// a shape around it (a disc, or lines through it), fading linearly from its
// own value to the reached pixel's own over the radius; each reached byte
// keeps the largest value that reaches it, so the result only brightens.
//
// The planes are width x height pixels of blue, green, red, row i at
// i * stride: the image's stored rows (row offsets grow upward on screen)
// or a preview buffer (they grow downward). The rule works in the rows it
// is given; the callers choose the angles for the direction on screen.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/planes.h"
#include "platform/core/wintypes.h"

namespace diffusion {

// Degrees of the dialogs' angle sliders in radians, as every handler and
// preview converts them.
double DegreesToRadians(int degrees);

// Whether the offset (dx columns to the right, dy rows) lies on the line
// through the origin at the angle (radians): one pixel per column for
// lines up to 45 degrees from the horizontal, one per row for steeper ones.
bool OnLine(double angle, int dx, int dy);

// One reached offset of a shape with its distance d from the source and
// radius - d, the two weights of the fade.
struct SpreadOffset {
  int dx = 0;
  double distance = 0;
  double remaining = 0;
  int distanceClass = 0;  // index of dx^2 + dy^2 among the shape's distinct ones
};

// offsets first .. first + count - 1 of a row, with consecutive dx.
struct SpreadRun {
  int first = 0;
  int count = 0;
};

// The same within one sector of directions from the source (the disc's
// pieces that a source may spread less far into).
struct SectorRun {
  int first = 0;
  int count = 0;
  int sector = 0;
  int farthest = 0;  // the largest |dx| of the run
};

// The offsets a source reaches: all with dx^2 + dy^2 < radius^2 that the
// shape accepts, grouped by row offset. rows[k] holds dy = k - (radius - 1)
// in increasing dx, runs[k] the same as runs of neighbours. A radius below
// 1 reaches nothing.
struct SpreadShape {
  int radius = 0;
  std::vector<std::vector<SpreadOffset>> rows;
  std::vector<std::vector<SpreadRun>> runs;
  std::vector<double> classDistances;  // d of each distance class
  // Per row, three equal bytes per offset: the least integer above
  // radius - d, at most 255.
  std::vector<std::vector<BYTE>> weights;
  bool wholeDisc = false;              // every offset of the disc (the cloud)
  std::vector<std::vector<SectorRun>> sectorRuns;  // the disc's runs cut at the sectors' borders
  std::vector<int> roots;                          // the disc's: floor(sqrt(v)) for v below radius^2
  int Reach() const { return radius - 1; }  // the largest |dx| or |dy|
};

// How the fade is evaluated: each time, or looked up in a table of every
// distance class and pair of bytes made once per call (the same bytes;
// worth it when many pixels qualify). kAuto picks by the work.
enum class FadeMethod { kAuto, kDirect, kTable };

// The shape of offsets that accepts tells apart, each offset asked once.
SpreadShape MakeShape(int radius, const std::function<bool(int dx, int dy)>& accepts);
// The whole disc (the cloud).
SpreadShape DiscShape(int radius);
// The offsets on any of the lines at the given angles (radians): one line
// for the line command, two for the cross, three for the snow.
SpreadShape LinesShape(int radius, std::span<const double> angles);

// Spreads every qualifying pixel of source over shape into target, which
// has source's size and holds the bytes to brighten (the image before the
// command, or the buffer's copy). rowStep, when set, runs on the calling
// thread once per source row in row order: the first before any work (the
// set-up included), the others before their row's work when one thread
// computes, else as soon as the rows up to theirs are done. The rows may be
// computed on the row runner's threads: each output byte is a maximum, so
// the bytes do not depend on the order.
void SpreadLight(PixelRows<const BYTE> source, PixelRows<BYTE> target, BYTE threshold, const SpreadShape& shape,
                 const std::function<void()>& rowStep, FadeMethod method = FadeMethod::kAuto);

// A preview routine over a preview buffer (rows top-down, packed; out
// starts as a copy of in), rowStep once per row.
void SpreadPreview(const BYTE* in, BYTE* out, int width, int height, BYTE threshold, const SpreadShape& shape,
                   const std::function<void()>& rowStep);

}  // namespace diffusion
