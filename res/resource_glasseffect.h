// The glass effect's and the square pyramid's dialog ids (the shared ones
// are in res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_GLASS = 156;
constexpr int IDD_PYRAMID = 161;
constexpr int IDC_PYRAMID_VALUE4 = 1061;  // slider 4's read-out
