// The dialogs of the regular and random polygon mosaics.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_polygonmosaic.h"

namespace {
using namespace dlg;

// One side-length row under the thumbnail. cy 193 = 172 + 14 + 7.
constexpr DialogControl kPolygonMosaic[] = {
    Frame(IDC_PREVIEW, 7, 7, 151, 165),
    Frame(IDC_THUMBNAIL, 172, 7, 136, 115),
    StaticText("一辺の長さ", IDC_LABEL2, 174, 137, 34, 8),
    Trackbar(IDC_SLIDER1, 213, 137, 68, 14),
    ReadOut(IDC_VALUE1, 283, 137, 23, 14),
    DefPushButton("OK", IDOK, 190, 172, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 251, 172, 50, 14),
};

// A narrower layout than the regular mosaic: the frames are at x 7 and 117, and a single long
// fineness slider spans most of the width.
constexpr DialogControl kRandomPolygon[] = {
    Frame(IDC_PREVIEW, 7, 7, 106, 117),
    Frame(IDC_THUMBNAIL, 117, 7, 139, 118),
    StaticText("細かさ", IDC_STATIC, 18, 135, 20, 8),
    Trackbar(IDC_SLIDER1, 43, 135, 168, 14),
    ReadOut(IDC_VALUE1, 213, 135, 22, 14),
    DefPushButton("OK", IDOK, 127, 168, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 185, 168, 50, 14),
};

// The random dialog's width, cx 263 = 117 + 139 + 7, follows from its thumbnail's right edge; cy
// 189 = 168 + 14 + 7.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_POLYGON_MOSAIC, .caption = "ﾀﾞｲｱﾛｸﾞ", .x = 0, .y = 0, .cx = 315, .cy = 193, .controls = kPolygonMosaic},
    {.id = IDD_RANDOM_POLYGON, .caption = "ランダムな三角形", .x = 0, .y = 0, .cx = 263, .cy = 189,
     .controls = kRandomPolygon},
};
}  // namespace

// Returns a span over both polygon-mosaic templates.
std::span<const DialogTemplate> PolygonMosaicDialogTemplates() { return kTemplates; }
