// The hue gradients' dialog and control ids (the shared ones are in
// res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_HUE_GRADIENT = 190;
// The side-length slider's caption, emptied in the modes without hexagons.
constexpr int IDC_LABEL_SIDE = 1211;
