// The light-diffusion dialogs' ids (the shared ones are in res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_LINE_LIGHT = 157;
constexpr int IDD_CROSS_LIGHT = 158;
constexpr int IDD_SNOW = 159;
constexpr int IDD_CLOUD = 160;
// Read-outs of sliders 4 and 5 (other families give these numbers to
// their own controls).
constexpr int IDC_VALUE4 = 1061;
constexpr int IDC_VALUE5 = 1062;
