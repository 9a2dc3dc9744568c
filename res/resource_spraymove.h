// Spray move's dialog ids (the shared ones are in res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_SPRAY_MOVE = 191;
constexpr int IDC_RADIUS_LABEL = 1213;
constexpr int IDC_COMBO = 1214;  // the direction list
constexpr int IDC_DIRECTION_LABEL = 1215;
