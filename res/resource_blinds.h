// The blinds dialog's id (the shared ones are in res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_BLINDS = 179;
