// The tone family's dialog and control ids (the shared ones are in
// res/resource.h).
#pragma once

#include "res/resource.h"

// The colour-adjustment, tone-level, histogram and fill dialogs.
constexpr int IDD_FILL = 132;
constexpr int IDD_COLOR_ADJUST = 136;
constexpr int IDD_HISTOGRAM = 141;
constexpr int IDD_TONE_LEVEL = 143;
constexpr int IDC_FILL_SWATCH = 1058;
constexpr int IDC_ADJUST_LABEL1 = 1069;
constexpr int IDC_ADJUST_LABEL2 = 1070;
constexpr int IDC_ADJUST_LABEL3 = 1071;
constexpr int IDC_RESET = 1072;
constexpr int IDC_HISTOGRAM_GRAPH = 1188;
constexpr int IDC_LEVEL_LABEL = 1190;
