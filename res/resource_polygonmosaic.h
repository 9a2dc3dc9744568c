// The polygon mosaics' dialog and control ids (the shared ones are in
// res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_RANDOM_POLYGON = 182;
constexpr int IDD_POLYGON_MOSAIC = 186;
