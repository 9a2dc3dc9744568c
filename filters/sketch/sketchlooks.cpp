/*
 * Runs the ink and sketch looks as fixed chains of image operations, with a Backup between steps.
 * Ink modes soften, draw the directional kernel, then apply two tone or levels by clarity. Sketch
 * modes first trace edge lines over white, then take their stroke and density from kTails by mode.
 * SketchProgressPasses sizes the progress bar for these chains, and SharpenKernel builds the 3 x 3
 * stroke of the pencil and pen.
 */
#include "filters/sketch/sketchlooks.h"

#include "engine/pmimage.h"
#include "filters/common/softmetal.h"
#include "filters/sketch/directionalkernel.h"

namespace {

enum class Stroke { kNone, kSharpen, kSpray };
enum class Density { kNone, kLevels, kLevelsGrey, kTwoTone };

struct SketchTail {
  Stroke stroke;
  Density density;
  int passes;  // progress range in rows, over the height
};

// Modes 3..9.
constexpr SketchTail kTails[] = {
    {Stroke::kNone, Density::kNone, 4},          // trace
    {Stroke::kSharpen, Density::kLevels, 6},     // colour pencil
    {Stroke::kSharpen, Density::kLevelsGrey, 7}, // pencil
    {Stroke::kSharpen, Density::kTwoTone, 6},    // pen
    {Stroke::kSpray, Density::kLevels, 6},       // pastel
    {Stroke::kSpray, Density::kLevelsGrey, 7},   // charcoal
    {Stroke::kSpray, Density::kTwoTone, 6},      // conte
};

bool IsInk(int mode) { return mode >= kColorInk && mode <= kBlackInk; }
bool IsSketch(int mode) { return mode >= kTrace && mode <= kConte; }

void InkLook(CPmImage& image, int mode, const SketchSettings& s) {
  // Brightness 30 passes 50; the last flag is true for ink wash and black ink.
  SoftenedMetal(image, s.vagueness, 80 - s.brightness, mode != kColorInk);
  image.Backup();
  ApplyDirectionalKernel(image, s.direction, s.sensitivity, s.strength);
  image.Backup();
  if (mode == kBlackInk) {
    image.ApplyTwoTone(s.clarity);
  } else {
    const float clarity = float(s.clarity);
    image.ApplyLevels(0.0f, 255.0f, clarity, 255.0f - clarity, 0);
  }
  image.FreeBase();
}

// The picture's colours along the edge lines, white elsewhere: the grey
// edge image inverted is the mask of the picture over a white base.
void TraceStage(CPmImage& image, const SketchSettings& s) {
  // Keeps the original colours in the over plane before the kernel overwrites the current plane.
  image.CopyCurrentToOver();
  image.Backup();
  ApplyDirectionalKernel(image, s.direction, s.sensitivity, s.strength);
  image.Backup();
  image.ApplyGrayscale();
  image.CopyCurrentToMask();
  image.InvertMask();
  image.FillBase(255, 255, 255);
  image.Compose();
  image.FreeBase();
  image.FreeOver();
  image.FreeMask();
}

void SketchLook(CPmImage& image, int mode, const SketchSettings& s) {
  TraceStage(image, s);
  // Only reached for kTrace..kConte, so the index runs 0..6 in the table's order.
  const SketchTail& tail = kTails[mode - kTrace];
  if (tail.stroke == Stroke::kNone) return;
  image.Backup();
  if (tail.stroke == Stroke::kSharpen) {
    short weights[9];
    int divisor = 1;
    // A vagueness outside 1..5 leaves the image unsharpened.
    if (SharpenKernel(s.vagueness, weights, divisor)) image.Convolve(weights, 3, divisor);
  } else {
    image.ApplySprayUniform(s.vagueness);
  }
  image.Backup();
  if (tail.density == Density::kTwoTone) {
    image.ApplyTwoTone(s.brightness);
  } else {
    // Levels are used for every density except two tone; the grey variants add a grayscale pass
    // after them.
    image.ApplyLevels(0.0f, 255.0f, float(s.brightness), 255.0f, 0);
    if (tail.density == Density::kLevelsGrey) {
      image.Backup();
      image.ApplyGrayscale();
    }
  }
  image.FreeBase();
}

}  // namespace

bool SharpenKernel(int pressure, short (&weights)[9], int& divisor) {
  if (pressure < 1 || pressure > 5) return false;
  for (short& w : weights) w = -1;
  weights[4] = short(14 - pressure);
  // Pressure 2 gives a centre of 12 with eight -1 cells, a sum of 4, and divisor 4. The weights
  // always sum to the divisor, so flat areas keep their value.
  divisor = 6 - pressure;
  return true;
}

int SketchProgressPasses(int mode, const SketchSettings& settings) {
  // For ink, this is one pass per blur (vagueness 1..5, otherwise 0) plus 4 for colour ink or 5
  // for the others. Sketch modes use their table entry, and any other mode gets 2.
  if (IsInk(mode)) return (settings.vagueness >= 1 && settings.vagueness <= 5 ? settings.vagueness : 0) + (mode == kColorInk ? 4 : 5);
  if (IsSketch(mode)) return kTails[mode - kTrace].passes;
  return 2;
}

void ApplySketchLook(CPmImage& image, int mode, const SketchSettings& settings) {
  // With no current plane, or a mode outside both ranges, nothing happens.
  if (!image.pixels) return;
  if (IsInk(mode))
    InkLook(image, mode, settings);
  else if (IsSketch(mode))
    SketchLook(image, mode, settings);
}
