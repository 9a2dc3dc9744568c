// The pattern dialog's seven modes: title, sliders and controls shown, the
// conversion of the five slider positions to the pattern's arguments, the
// preview routine and the image method, read alike by the handler, the
// dialog and its preview.
#pragma once

#include <array>
#include <string>

#include "app/dialogmodes.h"
#include "filters/mosaic/pattern.h"

namespace pattern {

enum PatternModeId {
  kDisc = 0,
  kSphere = 1,
  kPatternedSphere = 2,
  kRaised = 3,
  kPatternedDisc = 4,
  kHoneycomb = 5,
  kPatternedHoneycomb = 6,
};

using PatternPositions = std::array<int, 5>;  // spacing, radius, brightness, shade, light

struct PatternExtra {
  PatternKind method = PatternKind::kDisc;   // the image method's pattern
  PatternKind preview = PatternKind::kDisc;  // the preview routine's
};

using PatternMode = DialogMode<5, PatternArgs (*)(const PatternPositions&), void (*)(const BYTE*, BYTE*, int, int,
                                                                                     PatternKind, const PatternArgs&),
                               PatternExtra>;

const PatternMode* FindPatternMode(int mode);

// The arguments of a mode's positions, without the background colour.
PatternArgs ConvertPattern(int mode, const PatternPositions& positions);

// The light-position read-out: 中央, 左上, 上, 右上, 右下, 下, 左下.
std::string LightPositionName(int position);

// The radius slider's upper end for a spacing: trunc(spacing x 0.92).
int RadiusLimit(int spacing);

}  // namespace pattern
