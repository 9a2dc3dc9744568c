// The light-source and picture-frame dialog's ids (the shared ones are in
// res/resource.h). IDC_LABEL2 is slider 1's caption, IDC_LABEL1 slider 2's.
#pragma once

#include "res/resource.h"

constexpr int IDD_LIGHT_SOURCE = 174;
// IDC_LABEL3 (res/resource.h) is the colour's group box here.
