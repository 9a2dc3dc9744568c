// The ids of the liquid dialog (molten metal and illustration); the shared
// ones are in res/resource.h.
#pragma once

#include "res/resource.h"

constexpr int IDD_LIQUID = 177;
constexpr int IDC_SOFTNESS_LABEL = 1202;
constexpr int IDC_GLOSS_LABEL = 1203;
