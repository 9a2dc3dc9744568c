// The colour-filter family's dialog and control ids (the shared ones are in
// res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_SINGLE_HUE = 188;
