// Dialog and control ids of the blur, sharpen and custom filter dialogs.
#pragma once

#include "res/resource.h"

constexpr int IDD_BLUR = 137;
constexpr int IDD_UNSHARP_MASK = 138;
constexpr int IDD_CUSTOM_FILTER = 139;

constexpr int IDC_CUSTOM_THUMBNAIL = 1177;
constexpr int IDC_CUSTOM_PREVIEW = 1178;
constexpr int IDC_DIVISOR = 1182;
constexpr int IDC_RESET_WEIGHTS = 1183;

// The custom filter's 121 weight edits in grid order: row 0 (five rows
// above the target) first, each row from the left.
constexpr int kCustomWeightIds[121] = {
    1055, 1056, 1057, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068,  // row 0
    1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078, 1079, 1080,  // row 1
    1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091,  // row 2
    1092, 1093, 1094, 1095, 1096, 1097, 1098, 1099, 1100, 1101, 1102,  // row 3
    1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113,  // row 4
    1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124,  // row 5, centre 1119
    1125, 1126, 1127, 1128, 1129, 1130, 1131, 1132, 1133, 1134, 1135,  // row 6
    1136, 1137, 1138, 1139, 1140, 1141, 1142, 1143, 1144, 1145, 1146,  // row 7
    1147, 1148, 1149, 1150, 1151, 1152, 1153, 1154, 1155, 1156, 1157,  // row 8
    1158, 1159, 1160, 1161, 1162, 1163, 1164, 1165, 1166, 1167, 1168,  // row 9
    1169, 1170, 1171, 1172, 1173, 1174, 1175, 1176, 1179, 1180, 1181,  // row 10
};
