// The sketch dialog of the ink and sketch commands, and the outline dialog.
#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_sketch.h"

namespace {
using namespace dlg;

// In the direction grid, the centre button is created hidden, so only the eight outer directions
// can be picked. Each slider label has its own id and kGroup. The fourth and fifth read-outs are
// IDC_SKETCH_VALUE4 and IDC_SKETCH_VALUE5. cy 272 = 251 + 14 + 7.
constexpr DialogControl kSketch[] = {
    DefPushButton("OK", IDOK, 173, 251, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 232, 251, 50, 14),
    StaticText("輪郭検出の感度", IDC_SENSITIVITY_LABEL, 141, 127, 51, 8, kGroup),  // ends where its slider starts
    Frame(IDC_PREVIEW, 7, 7, 121, 137),
    Frame(IDC_THUMBNAIL, 142, 7, 140, 106),
    ReadOut(IDC_VALUE1, 249, 127, 22, 14),
    Trackbar(IDC_SLIDER1, 192, 127, 55, 14),
    StaticText("輪郭検出の強度", IDC_STRENGTH_LABEL, 141, 149, 51, 8, kGroup),
    ReadOut(IDC_VALUE2, 249, 149, 22, 14),
    Trackbar(IDC_SLIDER2, 192, 149, 55, 14),
    GroupBox("輪郭検出の方向", IDC_STATIC, 7, 160, 121, 73),
    RadioButton("左上", IDC_RADIO1, 18, 178, 30, 10, kGroup | kTabStop),
    RadioButton("上", IDC_RADIO2, 57, 178, 23, 10),
    RadioButton("右上", IDC_RADIO3, 90, 178, 30, 10),
    RadioButton("左", IDC_RADIO4, 18, 195, 23, 10),
    RadioButton("中央", IDC_RADIO5, 57, 195, 30, 10, kHidden),
    RadioButton("右", IDC_RADIO6, 90, 195, 23, 10),
    RadioButton("左下", IDC_RADIO7, 18, 213, 30, 10),
    RadioButton("下", IDC_RADIO8, 57, 213, 23, 10),
    RadioButton("右下", IDC_RADIO9, 90, 213, 30, 10),
    StaticText("曖昧さ", IDC_VAGUENESS_LABEL, 141, 172, 20, 8, kGroup),
    ReadOut(IDC_VALUE3, 249, 172, 22, 14),
    Trackbar(IDC_SLIDER3, 169, 172, 77, 14),
    StaticText("明るさ", IDC_BRIGHTNESS_LABEL, 141, 194, 19, 8, kGroup),
    ReadOut(IDC_SKETCH_VALUE4, 249, 194, 22, 14),
    Trackbar(IDC_SLIDER4, 169, 194, 77, 14),
    StaticText("くっきり", IDC_CLARITY_LABEL, 141, 217, 22, 8, kGroup),
    ReadOut(IDC_SKETCH_VALUE5, 249, 217, 22, 14),
    Trackbar(IDC_SLIDER5, 169, 217, 77, 14),
};

// The same hidden-centre direction grid as the sketch dialog. The strength slider is IDC_SLIDER2,
// but its read-out is IDC_VALUE3, so that value is reached through IDC_VALUE3. cx 283 = 276 + 7
// and cy 212 = 191 + 14 + 7.
constexpr DialogControl kOutline[] = {
    DefPushButton("OK", IDOK, 163, 191, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 219, 191, 50, 14),
    StaticText("輪郭検出の感度", IDC_STATIC, 143, 132, 49, 8, kGroup),
    Frame(IDC_PREVIEW, 7, 7, 122, 105),
    Frame(IDC_THUMBNAIL, 138, 7, 138, 106),
    ReadOut(IDC_VALUE1, 245, 132, 22, 14),
    Trackbar(IDC_SLIDER1, 196, 132, 45, 14),
    StaticText("輪郭検出の強度", IDC_STATIC, 143, 153, 49, 8, kGroup),
    ReadOut(IDC_VALUE3, 245, 153, 22, 14),
    Trackbar(IDC_SLIDER2, 196, 153, 45, 14),
    GroupBox("輪郭検出の方向", IDC_STATIC, 7, 124, 121, 73),
    RadioButton("左上", IDC_RADIO1, 18, 142, 30, 10, kGroup | kTabStop),
    RadioButton("上", IDC_RADIO2, 57, 142, 23, 10),
    RadioButton("右上", IDC_RADIO3, 90, 142, 30, 10),
    RadioButton("左", IDC_RADIO4, 18, 159, 23, 10),
    RadioButton("中央", IDC_RADIO5, 57, 159, 30, 10, kHidden),
    RadioButton("右", IDC_RADIO6, 90, 159, 23, 10),
    RadioButton("左下", IDC_RADIO7, 18, 177, 30, 10),
    RadioButton("下", IDC_RADIO8, 57, 177, 23, 10),
    RadioButton("右下", IDC_RADIO9, 90, 177, 30, 10),
};

// The outline template comes first, though kSketch is defined above kOutline.
constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_OUTLINE, .caption = "輪郭を描く", .x = 0, .y = 0, .cx = 283, .cy = 212, .controls = kOutline},
    {.id = IDD_SKETCH, .caption = "ﾀﾞｲｱﾛｸﾞ", .x = 0, .y = 0, .cx = 289, .cy = 272, .controls = kSketch},
};
}  // namespace

// Returns a span over both sketch templates.
std::span<const DialogTemplate> SketchDialogTemplates() { return kTemplates; }
