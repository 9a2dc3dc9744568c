// How the settings of the beads, chocolate-bar, crystal, twill and cylinder
// dialogs become their methods' arguments: written once, read by the
// command handlers and the previews alike, and callable without Qt.
#pragma once

#include <array>

#include "filters/mosaic/bars.h"
#include "filters/mosaic/beads.h"
#include "filters/mosaic/facets.h"

namespace mosaic {

// Radius, light, shade in tenths, squareness.
BeadsArgs BeadsArgsOf(const std::array<int, 4>& positions);
// Width, length, depth, relief (as light and as dark, in 16 bits), divisor.
ChocolateArgs ChocolateArgsOf(const std::array<int, 5>& positions);
// Radius, light, shade in tenths.
CrystalArgs CrystalArgsOf(const std::array<int, 3>& positions);
// Width, length, light, shade in tenths, divisor; roundness 0 "縦", 1 "横".
CylinderArgs CylinderArgsOf(const std::array<int, 5>& positions, int roundness);

// The twelve patterns of the twill dialog, in its radios' template order
// (the index of the radio group).
struct TwillPatternRow {
  int radioId;
  const char* caption;
  int pattern;    // the number the image methods take
  double factor;  // what the shade position is multiplied by
};
extern const std::array<TwillPatternRow, 12> kTwillPatterns;
// The radios in the order the preview asks them.
extern const std::array<int, 12> kTwillAskOrder;
// Radius, light, shade position x the pattern's factor, pattern; false for
// an index outside the table (no method runs).
bool TwillArgsOf(const std::array<int, 3>& positions, int twillType, TwillArgs& args);

}  // namespace mosaic
