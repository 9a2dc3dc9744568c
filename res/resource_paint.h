// The painting and washi dialogs' ids (the shared ones are in
// res/resource.h). Oil paint uses the spray dialog.
#pragma once

#include "res/resource.h"

constexpr int IDD_PAINTING = 155;
constexpr int IDD_WASHI = 181;
