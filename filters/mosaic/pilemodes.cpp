/*
 * Holds the twelve-row pile mode table and the lookups over it. Each row pairs its slider layouts
 * with a converter from positions to PileArgs, the shared PreviewPile routine, and a PileModeExtra
 * naming the image and preview passes for gloss on and off. ConvertPile and the two method lookups
 * read one row with a gloss index. PassOf turns a method into PilePass flags, and PreviewPileMode
 * chains these together for the dialog.
 */
#include "filters/mosaic/pilemodes.h"

namespace mosaic {
namespace {

using M = PileMethod;

// Piles and brightness piles: slider 1 the length, slider 2 the shade in
// tenths, one line per band. Random tiles: slider 2 the band, slider 3 the shade.
PileArgs PileArgsOf(const PilePositions& p) { return {.maxLength = p[0], .step = p[1] * 0.1, .band = 1}; }
// Example: positions {10, 5, 100} give maxLength 10, band 5 and step 10.0. Slider 1 is read as the
// length whether its caption is width or height.
PileArgs TileArgsOf(const PilePositions& p) { return {.maxLength = p[0], .step = p[2] * 0.1, .band = p[1]}; }

// Range 2 to 100, starting at 10.
constexpr SliderMode kLength{2, 100, 10, nullptr};
constexpr SliderMode kShade{0, 255, 100, nullptr};
// Hidden, though its range and start are still those of the tiles' shade.
constexpr SliderMode kUnused{1, 255, 100, nullptr, nullptr, true};
constexpr SliderMode kTileWidth{2, 100, 10, "幅"};
constexpr SliderMode kTileHeight{2, 100, 10, "高さ"};
constexpr SliderMode kTileShade{1, 255, 100, "明暗"};

// In each pair, slot 0 is gloss on and slot 1 is gloss off, and turning gloss off runs the
// opposite direction. The row modes give image and preview the same pair, while the column modes
// below swap them between image and preview.
constexpr PileModeExtra kLeftToRight{{M::kRowsForward, M::kRowsBackward}, {M::kRowsForward, M::kRowsBackward}, false};
constexpr PileModeExtra kRightToLeft{{M::kRowsBackward, M::kRowsForward}, {M::kRowsBackward, M::kRowsForward}, false};
constexpr PileModeExtra kTopToBottom{
    {M::kColumnsBackward, M::kColumnsForward}, {M::kColumnsForward, M::kColumnsBackward}, true};
constexpr PileModeExtra kBottomToTop{
    {M::kColumnsForward, M::kColumnsBackward}, {M::kColumnsBackward, M::kColumnsForward}, true};
constexpr PileModeExtra kBrightLeftToRight{
    {M::kBrightnessRowsForward, M::kBrightnessRowsBackward}, {M::kBrightnessRowsForward, M::kBrightnessRowsBackward},
    false};
constexpr PileModeExtra kBrightRightToLeft{
    {M::kBrightnessRowsBackward, M::kBrightnessRowsForward}, {M::kBrightnessRowsBackward, M::kBrightnessRowsForward},
    false};
constexpr PileModeExtra kBrightTopToBottom{{M::kBrightnessColumnsBackward, M::kBrightnessColumnsForward},
                                           {M::kBrightnessColumnsForward, M::kBrightnessColumnsBackward}, true};
constexpr PileModeExtra kBrightBottomToTop{{M::kBrightnessColumnsForward, M::kBrightnessColumnsBackward},
                                           {M::kBrightnessColumnsBackward, M::kBrightnessColumnsForward}, true};

// Modes 6 and 7 put the height slider first, yet TileArgsOf still reads slider 1 as maxLength and
// slider 2 as band. The tile rows reuse the pile directions' extras, and only their sliders and
// converter differ.
constexpr PileMode kPileModes[] = {
    {0, "パイル（左から右へ）", {kLength, kShade, kUnused}, PileArgsOf, PreviewPile, {}, {}, {}, kLeftToRight},
    {1, "パイル（右から左へ）", {kLength, kShade, kUnused}, PileArgsOf, PreviewPile, {}, {}, {}, kRightToLeft},
    {2, "パイル（上から下へ）", {kLength, kShade, kUnused}, PileArgsOf, PreviewPile, {}, {}, {}, kTopToBottom},
    {3, "パイル（下から上へ）", {kLength, kShade, kUnused}, PileArgsOf, PreviewPile, {}, {}, {}, kBottomToTop},
    {4, "ランダムタイル（左から右へ）", {kTileWidth, kTileHeight, kTileShade}, TileArgsOf, PreviewPile, {}, {}, {},
     kLeftToRight},
    {5, "ランダムタイル（右から左へ）", {kTileWidth, kTileHeight, kTileShade}, TileArgsOf, PreviewPile, {}, {}, {},
     kRightToLeft},
    {6, "ランダムタイル（上から下へ）", {kTileHeight, kTileWidth, kTileShade}, TileArgsOf, PreviewPile, {}, {}, {},
     kTopToBottom},
    {7, "ランダムタイル（下から上へ）", {kTileHeight, kTileWidth, kTileShade}, TileArgsOf, PreviewPile, {}, {}, {},
     kBottomToTop},
    {8, "明るさパイル（左から右へ）", {kLength, kShade, kUnused}, PileArgsOf, PreviewPile, {}, {}, {},
     kBrightLeftToRight},
    {9, "明るさパイル（右から左へ）", {kLength, kShade, kUnused}, PileArgsOf, PreviewPile, {}, {}, {},
     kBrightRightToLeft},
    {10, "明るさパイル（上から下へ）", {kLength, kShade, kUnused}, PileArgsOf, PreviewPile, {}, {}, {},
     kBrightTopToBottom},
    {11, "明るさパイル（下から上へ）", {kLength, kShade, kUnused}, PileArgsOf, PreviewPile, {}, {}, {},
     kBrightBottomToTop},
};

// Index 0 picks slot 0 (gloss on). Every other index, the unset -1 included, picks slot 1.
int GlossSlot(int glossIndex) { return glossIndex == 0 ? 0 : 1; }

}  // namespace

// Decodes the enumerator's position: m % 4 >= 2 means columns, odd means backward, and 4 and above
// means brightness. Example: kBrightnessColumnsBackward is 7, and 7 % 4 = 3, 7 % 2 = 1 and 7 >= 4
// give columns, backward and brightness. This holds only while the enumerators keep their order.
PilePass PassOf(PileMethod method) {
  const int m = int(method);
  return {.columns = (m % 4) >= 2, .forward = (m % 2) == 0, .brightness = m >= 4};
}

const PileMode* FindPileMode(int mode) { return FindMode(kPileModes, mode); }

PileArgs ConvertPile(const PileMode& row, const PilePositions& positions, int glossIndex) {
  PileArgs args = row.convert(positions);
  // Only index 0 sets glossOn, as in GlossSlot, so the chosen pass and its flag agree.
  args.glossOn = glossIndex == 0 ? 1 : 0;
  return args;
}

PileMethod ImageMethod(const PileMode& row, int glossIndex) { return row.extra.image[GlossSlot(glossIndex)]; }
PileMethod PreviewMethod(const PileMode& row, int glossIndex) { return row.extra.preview[GlossSlot(glossIndex)]; }

void PreviewPileMode(const BYTE* in, BYTE* out, int width, int height, int mode, const PilePositions& positions,
                     int glossIndex) {
  const PileMode* row = FindPileMode(mode);
  // A mode the table lacks falls back to PreviewPlane instead of running a pass.
  if (!row) {
    PreviewPlane(in, out, width, height);
    return;
  }
  // The preview pass is used, not the image pass, because the buffer runs top-down.
  row->preview(in, out, width, height, ConvertPile(*row, positions, glossIndex),
               PassOf(PreviewMethod(*row, glossIndex)));
}

}  // namespace mosaic
