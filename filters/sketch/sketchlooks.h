// The ink and sketch looks on the image: the pipelines that the ten
// commands of the sketch dialog run after OK, on one shared frame (the
// dialog's settings in, the steps table-driven).
//
// Ink (colour ink, ink wash, black ink): the over plane blurred by the
// vagueness, the metal curve of gloss 80 - brightness, the directional
// edge step, then levels by clarity (or black and white at clarity).
//
// Sketch: the trace stage (the picture's colours kept along the edge
// lines, white elsewhere), then the command's stroke step (3 x 3 sharpening
// by pen pressure, or the uniform spray by roughness) and density step
// (levels, levels then grey, or black and white).
#pragma once

class CPmImage;

// The sketch dialog's results after OK.
struct SketchSettings {
  int direction = -1;
  int sensitivity = 0;
  int strength = 0;
  int vagueness = 0;   // blur passes; pen pressure; roughness
  int brightness = 0;  // 10..70 in the ink modes; density in the sketch modes
  int clarity = 0;
};

// The dialog's modes, in its order.
enum SketchMode {
  kColorInk = 0,
  kInkWash,
  kBlackInk,
  kTrace,
  kColorPencil,
  kPencil,
  kPen,
  kPastel,
  kCharcoal,
  kConte,
  kSketchModeCount
};

// The mode's progress range in image rows: the full passes over the image
// (the snapshot write included) times the height.
int SketchProgressPasses(int mode, const SketchSettings& settings);

// The mode's pipeline on the image; it backs the image up itself and ends
// with only the current plane. A mode outside 0..9 does nothing.
void ApplySketchLook(CPmImage& image, int mode, const SketchSettings& settings);

// The 3 x 3 sharpening of pen pressure p (1..5): -1 around, 14 - p in the
// centre, divisor 6 - p. False for any other p.
bool SharpenKernel(int pressure, short (&weights)[9], int& divisor);
