// The pattern dialog's ids (the shared ones are in res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_PATTERN = 185;
constexpr int IDC_VALUE4 = 1061;
constexpr int IDC_VALUE5 = 1062;
constexpr int IDC_PATTERN_RADIUS_LABEL = 1184;   // "半径"
constexpr int IDC_PATTERN_SPACING_LABEL = 1185;  // "間隔"
constexpr int IDC_PATTERN_BRIGHTNESS_LABEL = 1204;
constexpr int IDC_PATTERN_SHADE_LABEL = 1205;
constexpr int IDC_PATTERN_BACKGROUND_GROUP = 1206;
constexpr int IDC_PATTERN_LIGHT_LABEL = 1207;
