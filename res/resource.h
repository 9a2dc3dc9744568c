// Command, dialog, control and string ids. Several names share one number
// on purpose (a control id means one thing per dialog).
//
// Here: the ids of the frame, the document and the shared controls. A
// family's own dialog, control and string ids live in its
// res/resource_<family>.h, included by the family's files alone.
#pragma once

// ---- strings ---------------------------------------------------------------
constexpr int IDS_APP_TITLE = 57344;
constexpr int IDS_SIZE_MISMATCH = 61449;
constexpr int IDS_UNSUPPORTED_FORMAT = 61450;
constexpr int IDS_TEMP_FILE_PREFIX = 61451;
constexpr int IDS_AT_OLDEST_STEP = 61454;
constexpr int IDS_AT_NEWEST_STEP = 61455;
constexpr int IDS_SNAPSHOT_SIZE_DIFFERS = 61456;
constexpr int IDS_OPEN_FAILED = 61458;
constexpr int IDS_REGISTRY_KEY = 61460;
constexpr int IDS_SAVE_FAILED = 61461;
constexpr int IDS_MANUAL_PAGE = 61463;
constexpr int IDS_COMPOSE_GUIDE_PAGE = 61466;

// ---- dialogs ---------------------------------------------------------------
constexpr int IDD_JPEG_SAVE = 167;
constexpr int IDD_TIFF_SAVE = 168;
constexpr int IDD_PNG_SAVE = 169;

// ---- controls --------------------------------------------------------------
constexpr int IDC_STATIC = -1;
constexpr int IDC_VALUE1 = 1055;
constexpr int IDC_VALUE2 = 1056;
constexpr int IDC_VALUE3 = 1057;
constexpr int IDC_COLOR_BUTTON = 1057;
// The swatch beside a colour button, painted with the chosen colour.
constexpr int IDC_COLOR_SWATCH = 1048;
constexpr int IDC_RADIO1 = 1059;
constexpr int IDC_RADIO2 = 1060;
constexpr int IDC_RADIO3 = 1061;
constexpr int IDC_RADIO4 = 1062;
// Radio ids that several families' dialogs use for their own groups.
constexpr int IDC_RADIO5 = 1187;
constexpr int IDC_RADIO6 = 1188;
constexpr int IDC_RADIO7 = 1193;
constexpr int IDC_RADIO8 = 1194;
constexpr int IDC_RADIO9 = 1195;
constexpr int IDC_SLIDER1 = 1066;
constexpr int IDC_SLIDER2 = 1067;
constexpr int IDC_SLIDER3 = 1068;
constexpr int IDC_SLIDER4 = 1069;
constexpr int IDC_SLIDER5 = 1070;
// Two slider captions, numbered the other way round from their sliders in
// some dialogs (histogram correction, unsharp mask and flow).
constexpr int IDC_LABEL1 = 1184;
constexpr int IDC_LABEL2 = 1185;
// A third slider caption (piles, blinds).
constexpr int IDC_LABEL3 = 1204;
constexpr int IDC_PROGRESS = 1186;
constexpr int IDC_PROGRESSIVE = 1192;
constexpr int IDC_INTERLACE = 1192;
constexpr int IDC_PREVIEW_CHECK = 1192;

// ---- preview dialogs ----------------------------------------------------------
constexpr int IDC_PREVIEW = 1063;
constexpr int IDC_THUMBNAIL = 1064;

// ---- application frame: about box, bottom bar, history bar -----------------
constexpr int IDS_DOC_TEMPLATE = 128;  // the document template's seven fields
constexpr int IDI_MAINFRAME = 128;     // the application's icon
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_STATUS_BAR = 128;
constexpr int IDD_HISTORY_BAR = 163;
constexpr int IDC_APP_ICON = 1000;
constexpr int IDC_STATUS_TEXT = 1048;
constexpr int IDC_SIZE_TEXT = 1063;
constexpr int IDC_HISTORY_LIST = 1199;

// ---- document: history, file commands, compose mode ----------------------------
constexpr int IDD_COMPOSE_IMAGE = 164;
constexpr int IDD_COMPOSE_MODE = 165;
constexpr int IDD_CUSTOM_FILE = 171;
constexpr int IDD_MASK_OPEN = 172;
constexpr int IDS_COMPOSE_SAME_STEP = 61470;
// The hidden plane commands' messages.
constexpr int IDS_IMAGE_OPEN_FAILED = 61447;
constexpr int IDS_NO_BACKGROUND = 61448;
constexpr int IDS_OUT_OF_MEMORY = 61471;
// The file-error messages, one per cause; %1 stands for the file's name.
constexpr int IDS_FILE_ERROR_GENERIC = 61480;
constexpr int IDS_FILE_ERROR_NOT_FOUND = 61481;
constexpr int IDS_FILE_ERROR_BAD_PATH = 61482;
constexpr int IDS_FILE_ERROR_ACCESS_DENIED = 61483;
constexpr int IDS_FILE_ERROR_DISK_FULL = 61484;
constexpr int IDS_FILE_ERROR_END_OF_FILE = 61485;
constexpr int IDS_FILE_ERROR_BAD_FORMAT = 61486;
constexpr int IDS_FILE_ERROR_CANNOT_WRITE = 61487;
