// The mode tables of the polygon mosaic dialogs: per mode the title, the
// slider, the preview routine and the image method, read alike by the
// command handler, the dialog and its preview.
#pragma once

#include <array>

#include "app/dialogmodes.h"
#include "engine/pmimage.h"

namespace polygonmosaic {

// The regular mosaics: the slider is the side length.
struct RegularExtra {
  void (CPmImage::*apply)(int sideLength) = nullptr;
};
using RegularMode = DialogMode<1, int (*)(const std::array<int, 1>&),
                               void (*)(const BYTE* in, BYTE* out, int width, int height, int side), RegularExtra>;
// Modes 0 triangles, 1 rhombi, 2 hexagons.
const RegularMode* FindRegularMode(int mode);

// The random mosaics: the slider is the fineness; its range follows the
// image (RandomPolygonFineness), so the rows leave it to the dialog.
struct RandomExtra {
  void (CPmImage::*apply)(int countX, int countY) = nullptr;
};
using RandomMode =
    DialogMode<1, int (*)(const std::array<int, 1>&),
               void (*)(const BYTE* in, BYTE* out, int width, int height, int countX, int countY), RandomExtra>;
// Modes 0 random triangles, 1 random quadrilaterals.
const RandomMode* FindRandomMode(int mode);

}  // namespace polygonmosaic
