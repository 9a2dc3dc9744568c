// The roll and button dialogs' ids (the shared ones are in res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_BUTTON_EFFECT = 180;
constexpr int IDD_ROLL = 198;
// The roll template's background-colour group, which the roll hides.
constexpr int IDC_ROLL_COLOR_BUTTON = 1059;
constexpr int IDC_ROLL_COLOR_GROUP = 1206;
