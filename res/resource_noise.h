// The ids of the noise, shake, brightness-extreme and motion-blur dialogs
// (the shared ones are in res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_MOTION_BLUR = 140;
constexpr int IDD_ADD_NOISE = 144;
constexpr int IDD_SHAKE = 146;
constexpr int IDD_MAX_MIN_BRIGHTNESS = 147;
constexpr int IDC_REFRESH_PREVIEW = 1072;
constexpr int IDC_SPIN1 = 1189;
constexpr int IDC_SPIN2 = 1191;
constexpr int IDC_SLIDER6 = 1196;
constexpr int IDC_SLIDER8 = 1198;
