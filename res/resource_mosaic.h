// The mosaic family's dialog and control ids (the shared ones are in
// res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_CIRCLE_MOSAIC = 149;

// The beads, pile, chocolate-bar, crystal, twill and cylinder dialogs.
constexpr int IDD_BEADS = 148;
constexpr int IDD_CHOCOLATE = 150;
constexpr int IDD_CYLINDER = 151;
constexpr int IDD_CRYSTAL = 152;
constexpr int IDD_TWILL = 154;
constexpr int IDD_PILE = 195;
constexpr int IDC_VALUE4 = 1061;
constexpr int IDC_VALUE5 = 1062;
constexpr int IDC_RADIO10 = 1072;  // twill "下から", cylinder "縦"
constexpr int IDC_RADIO11 = 1073;  // twill "球面", cylinder "横"
constexpr int IDC_RADIO12 = 1075;  // twill "四角錘"
