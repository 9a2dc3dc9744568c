// The twelve modes of the pile dialog: piles, random tiles and brightness
// piles, each in four directions. Per mode the dialog's look, how the slider
// positions become the pass's arguments, and which pass the image method
// and the preview run with gloss on and off. The up/down modes pair the
// image with the other column pass than the preview, since the image's rows
// are stored bottom-up and the preview's run top-down: on screen both make
// the brightness rise in the named direction.
#pragma once

#include <array>

#include "app/dialogmodes.h"
#include "engine/pmimage.h"
#include "filters/mosaic/pile.h"

namespace mosaic {

// The eight passes, as the image methods and preview routines name them.
enum class PileMethod {
  kRowsForward,
  kRowsBackward,
  kColumnsForward,
  kColumnsBackward,
  kBrightnessRowsForward,
  kBrightnessRowsBackward,
  kBrightnessColumnsForward,
  kBrightnessColumnsBackward,
};
PilePass PassOf(PileMethod method);

struct PileModeExtra {
  PileMethod image[2];    // gloss on, gloss off
  PileMethod preview[2];  // gloss on, gloss off
  bool columns;           // the up/down modes: progress range width + height, else 2 x height
};

using PilePositions = std::array<int, 3>;
using PileMode = DialogMode<3, PileArgs (*)(const PilePositions&), void (*)(const BYTE*, BYTE*, int, int,
                                                                          const PileArgs&, PilePass),
                            PileModeExtra>;

// Modes 0 to 11; null for another number.
const PileMode* FindPileMode(int mode);

// The arguments of a mode's pass from the three slider positions and the
// gloss: glossIndex 0 is "光沢あり", any other index no gloss.
PileArgs ConvertPile(const PileMode& row, const PilePositions& positions, int glossIndex);
PileMethod ImageMethod(const PileMode& row, int glossIndex);
PileMethod PreviewMethod(const PileMode& row, int glossIndex);

// Runs the image method the method names, as the handlers call it.
void ApplyPileMethod(CPmImage& image, PileMethod method, const PileArgs& args);

// The preview of a mode's settings on a packed top-down buffer (out starts
// as in); a mode the table does not have copies in.
void PreviewPileMode(const BYTE* in, BYTE* out, int width, int height, int mode, const PilePositions& positions,
                     int glossIndex);

}  // namespace mosaic
