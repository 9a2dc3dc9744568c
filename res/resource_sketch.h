// The ids of the sketch and outline dialogs (the shared ones are in res/resource.h).
#pragma once

#include "res/resource.h"

constexpr int IDD_OUTLINE = 162;
constexpr int IDD_SKETCH = 178;
// The read-outs of sliders 4 and 5 of the sketch dialog; other dialogs
// give these names to other numbers.
constexpr int IDC_SKETCH_VALUE4 = 1102;
constexpr int IDC_SKETCH_VALUE5 = 1103;
constexpr int IDC_STRENGTH_LABEL = 1206;
constexpr int IDC_SENSITIVITY_LABEL = 1207;
constexpr int IDC_VAGUENESS_LABEL = 1208;
constexpr int IDC_BRIGHTNESS_LABEL = 1209;
constexpr int IDC_CLARITY_LABEL = 1210;

// The direction radios in direction order (reading order of the 3 x 3 grid).
constexpr int kSketchDirectionIds[9] = {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3, IDC_RADIO4, IDC_RADIO5,
                                        IDC_RADIO6, IDC_RADIO7, IDC_RADIO8, IDC_RADIO9};
