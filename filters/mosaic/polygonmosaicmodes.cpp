/*
 * Defines the regular and random polygon mosaic mode tables and their lookups. Each row's preview
 * is a template instance that fixes the shape, so it fits the table's plain function pointer type.
 * Each row's extra holds the CPmImage method that the command handler calls.
 */
#include "filters/mosaic/polygonmosaicmodes.h"

#include "filters/mosaic/polygonmosaic.h"

namespace polygonmosaic {
namespace {

// The slider position is used unchanged, as side length or fineness.
int Position(const std::array<int, 1>& positions) { return positions[0]; }

template <PolygonShape shape>
void RegularPreview(const BYTE* in, BYTE* out, int width, int height, int side) {
  PolygonMosaicPreview(in, out, width, height, shape, side);
}

template <RandomPolygonShape shape>
void RandomPreview(const BYTE* in, BYTE* out, int width, int height, int countX, int countY) {
  RandomPolygonPreview(in, out, width, height, shape, countX, countY);
}

// Side length range 5 to 100, starting at 20.
constexpr SliderMode kSide{5, 100, 20};

const RegularMode kRegularModes[] = {
    {.mode = 0, .title = "正三角形", .sliders = {kSide}, .convert = Position,
     .preview = RegularPreview<PolygonShape::kTriangles>, .extra = {&CPmImage::ApplyTriangleMosaic}},
    {.mode = 1, .title = "ひし形", .sliders = {kSide}, .convert = Position,
     .preview = RegularPreview<PolygonShape::kRhombi>, .extra = {&CPmImage::ApplyDiamondMosaic}},
    {.mode = 2, .title = "正六角形", .sliders = {kSide}, .convert = Position,
     .preview = RegularPreview<PolygonShape::kHexagons>, .extra = {&CPmImage::ApplyHexagonMosaic}},
};

// No sliders are given, because the random dialog sets the range from the image.
const RandomMode kRandomModes[] = {
    {.mode = 0, .title = "ランダムな三角形", .convert = Position,
     .preview = RandomPreview<RandomPolygonShape::kTriangles>, .extra = {&CPmImage::ApplyRandomTriangles}},
    {.mode = 1, .title = "ランダムな四角形", .convert = Position,
     .preview = RandomPreview<RandomPolygonShape::kQuadrilaterals>,
     .extra = {&CPmImage::ApplyRandomQuadrilaterals}},
};

}  // namespace

const RegularMode* FindRegularMode(int mode) { return FindMode(kRegularModes, mode); }
const RandomMode* FindRandomMode(int mode) { return FindMode(kRandomModes, mode); }

}  // namespace polygonmosaic
