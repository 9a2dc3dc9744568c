// The ids of the spray and metal dialogs (the shared ones are in
// res/resource.h). The spray dialog also serves the noise, haze and dull
// commands and, later, the edge and glow commands.
#pragma once

#include "res/resource.h"

constexpr int IDD_SPRAY = 175;
constexpr int IDD_METAL = 176;
constexpr int IDC_SPRAY_LABEL2 = 1212;
constexpr int IDC_SPRAY_LABEL1 = 1217;
constexpr int IDC_DRAW_COLOR_SWATCH = 1224;
constexpr int IDC_DRAW_COLOR_BUTTON = 1225;
constexpr int IDC_DRAW_COLOR_GROUP = 1226;
