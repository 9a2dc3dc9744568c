// The ids of the print-look and size dialogs: the two-colour dialog, resize,
// fine shrink and the reduced-image tilings (the shared ones are in
// res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_TWO_COLOR = 187;
constexpr int IDD_RESIZE = 193;
constexpr int IDD_FINE_SHRINK = 196;
constexpr int IDD_REDUCED_IMAGE = 199;

// The two-colour dialog (IDC_PREVIEW is the swatch of colour 2 there).
constexpr int IDC_TWO_COLOR_BUTTON1 = 1057;
constexpr int IDC_COLOR_BUTTON2 = 1072;
constexpr int IDC_BIAS_LABEL = 1185;
constexpr int IDC_BASE_GROUP = 1227;
constexpr int IDC_COLOR_GROUP = 1228;

// Resize and fine shrink.
constexpr int IDC_INTERPOLATION_LABEL = 1048;
constexpr int IDC_ADVICE = 1057;
constexpr int IDC_KEEP_ASPECT = 1192;
constexpr int IDC_COMBO = 1214;
constexpr int IDC_WIDTH = 1218;
constexpr int IDC_HEIGHT = 1219;
constexpr int IDC_IGNORE_SWATCH = 1221;
constexpr int IDC_IGNORE_COLOR = 1222;
