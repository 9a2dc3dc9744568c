/*
 * Runs the five-mode colour adjustment dialog. The mode, set before the dialog opens, picks a row
 * of kModes that gives the title, the slider ranges, the captions and the start position. The
 * three sliders share one read-out format that shows tenths in gamma mode. Reset restores the
 * mode's start positions, and the preview hands the three positions to tone::PreviewColorAdjust,
 * adding the whole image's means in average mode.
 */
#include "filters/tone/coloradjustdlg.h"

#include <iterator>

#include "filters/tone/tonepreview.h"
#include "res/resource_tone.h"

namespace {
struct AdjustMode {
  const char* title;
  int min1, max1;    // slider 1
  int min23, max23;  // sliders 2 and 3
  int start;         // all three
  const char* captions[3];
};

// Rows follow mode numbers 1 to 5: mode m uses kModes[m - 1].
constexpr AdjustMode kModes[] = {
    {"カラーバランス", -255, 255, -255, 255, 0, {"シアン～赤", "マゼンダ～緑", "黄色～青"}},
    {"シアン・マゼンダ・イエロー　カラー調整", -100, 100, -100, 100, 0, {"   C", "   M", "   Y"}},
    {"色相・彩度・輝度", -180, 180, -255, 255, 0, {"色相", "彩度", "輝度"}},
    {"平均色調整", 0, 255, 0, 255, 128, {"   R", "   G", "   B"}},
    {"ガンマ補正", 5, 50, 5, 50, 10, {"   R", "   G", "   B"}},
};
// Gamma is row 5, with positions 5 to 50 read as tenths (start 10, shown as 1.0); average is row
// 4, starting at 128.
constexpr int kGammaMode = 5;
constexpr int kAverageMode = 4;

const AdjustMode* ModeOf(int mode) {
  // Modes outside 1..5, including 0, give nullptr, and callers then leave sliders, captions and
  // title untouched.
  return mode >= 1 && mode <= int(std::size(kModes)) ? &kModes[mode - 1] : nullptr;
}
}  // namespace

// Puts the point before the last digit: 7 gives "0.7", 15 gives "1.5", 50 gives "5.0".
std::string FormatTenths(int position) {
  if (position >= 0 && position < 10) return "0." + std::to_string(position);
  std::string text = std::to_string(position);
  text.insert(text.size() - 1, ".");
  return text;
}

CColorAdjustDlg::CColorAdjustDlg(QWidget* parent) : CPreviewDlg(IDD_COLOR_ADJUST, parent) {
  // The lambda reads mode at each call, so the read-outs follow the mode current at that moment.
  const ReadOutFormat format = [this](int position) {
    return mode == kGammaMode ? FormatTenths(position) : std::to_string(position);
  };
  DeclareSlider(IDC_SLIDER1, IDC_VALUE1, format);
  DeclareSlider(IDC_SLIDER2, IDC_VALUE2, format);
  DeclareSlider(IDC_SLIDER3, IDC_VALUE3, format);
  MapNotify(BN_CLICKED, IDC_RESET, &CColorAdjustDlg::OnReset);
}

CColorAdjustDlg::~CColorAdjustDlg() = default;

void CColorAdjustDlg::DoDataExchange(CDataExchange* pDX) {
  CPreviewDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SLIDER1, slider1);
  DDX_Control(pDX, IDC_SLIDER2, slider2);
  DDX_Control(pDX, IDC_SLIDER3, slider3);
  DDX_Control(pDX, IDC_VALUE1, value1Edit);
  DDX_Control(pDX, IDC_VALUE2, value2Edit);
  DDX_Control(pDX, IDC_VALUE3, value3Edit);
  DDX_Control(pDX, IDC_ADJUST_LABEL1, label1Static);
  DDX_Control(pDX, IDC_ADJUST_LABEL2, label2Static);
  DDX_Control(pDX, IDC_ADJUST_LABEL3, label3Static);
  DDX_Slider(pDX, IDC_SLIDER1, position1);
  DDX_Slider(pDX, IDC_SLIDER2, position2);
  DDX_Slider(pDX, IDC_SLIDER3, position3);
}

BOOL CColorAdjustDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  // Ranges and positions are set after the base initialisation, so they replace what it left.
  SetModeSliders();
  if (const AdjustMode* m = ModeOf(mode)) {
    label1Static.SetWindowText(m->captions[0]);
    label2Static.SetWindowText(m->captions[1]);
    label3Static.SetWindowText(m->captions[2]);
    SetWindowText(m->title);
  }
  return TRUE;
}

void CColorAdjustDlg::SetModeSliders() {
  const AdjustMode* m = ModeOf(mode);
  if (!m) return;
  slider1.SetRange(m->min1, m->max1, TRUE);
  slider2.SetRange(m->min23, m->max23, TRUE);
  slider3.SetRange(m->min23, m->max23, TRUE);
  slider1.SetPos(m->start);
  slider2.SetPos(m->start);
  slider3.SetPos(m->start);
}

void CColorAdjustDlg::OnReset() {
  SetModeSliders();
  RequestRepaint();
}

void CColorAdjustDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                 int height) {
  PreviewColorAdjust(memDC, previewDC, positions[0], positions[1], positions[2], width, height);
}

void CColorAdjustDlg::PreviewColorAdjust(CDC* memDC, CDC* previewDC, int p1, int p2, int p3, int width, int height) {
  // The average colour moves the whole image's means, which the region
  // alone cannot give.
  std::array<std::int64_t, 3> means{};
  const CPmImage* image = GetPreviewImage();
  // Means are gathered only in average mode with an image present; otherwise zeros are passed.
  if (mode == kAverageMode && image) means = tone::ColorAverageMeans(*image);
  const int m = mode;
  // The callback ignores its input and adjusts out in place; mode, positions and means are
  // captured by value.
  RunPreviewBuffers(memDC, previewDC, width, height, [=](const BYTE*, BYTE* out, int w, int h) {
    tone::PreviewColorAdjust(out, w, h, m, p1, p2, p3, means);
  });
}
