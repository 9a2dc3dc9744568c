// Pearl, molten metal and illustration: the pixel work of the liquid
// family, on the image's planes and on preview buffers (rows top-down,
// packed; in holds the region, out starts as its copy and is shown).
#pragma once

#include <array>
#include <cstddef>

#include "platform/core/wintypes.h"

// ---- pearl -----------------------------------------------------------------------
// Every channel of blurred becomes 255 - |before - blurred|: width x height
// pixels, rows stride bytes apart, with the row step before each row when
// rowSteps is set.
void PearlDifference(const BYTE* before, BYTE* blurred, int width, int height, std::size_t stride, bool rowSteps);
// The spray dialog's preview of mode 22: the region sprayed, blurred six
// times over the pixels at least 5 from every edge (regions over 10 pixels
// on both sides), each pass reading only the previous one, then the
// difference with the region; the 5-pixel frame shows white.
void PreviewPearl(const BYTE* in, BYTE* out, int width, int height, int size);
// Registers PreviewPearl as the spray dialog's routine of mode 22.
void RegisterLiquidPreviews();

// ---- molten metal ---------------------------------------------------------------
// The region blurred `repeat` times in place with the level-5 kernel over
// the pixels at least 5 from every edge, made grey when grey is set, and
// put through the metal table of `amount`; the 5-pixel frame shows white.
// A repeat outside 1..5 runs nothing: the region shows as it is.
void PreviewMoltenMetal(const BYTE* in, BYTE* out, int width, int height, int repeat, int amount, bool grey);

// ---- illustration ---------------------------------------------------------------
// Each channel c of a pixel of grey value g:
// out = (weight x T[g] + (255 - weight) x c) x 0.00392156862745098 in
// double precision, truncated.
BYTE IllustrationByte(int weight, BYTE metal, BYTE channel);
// The same for every grey value and channel byte of one amount and weight:
// table[g][c], so that a pixel costs three look-ups.
class IllustrationTable {
 public:
  IllustrationTable(int amount, int weight);
  BYTE operator()(BYTE grey, BYTE channel) const { return table_[std::size_t(grey) * 256 + channel]; }

 private:
  std::array<BYTE, 256 * 256> table_;
};
// base into current (width x height pixels, rows stride bytes apart): the
// grey pass, then the mixing pass, each with the row step before each row
// when rowSteps is set.
void Illustrate(const BYTE* base, BYTE* current, int width, int height, std::size_t stride, int amount, int weight,
                bool rowSteps);
void PreviewIllustration(const BYTE* in, BYTE* out, int width, int height, int amount, int weight);
