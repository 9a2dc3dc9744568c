#include "filters/tone/toneleveldlg.h"

#include <iterator>

#include "filters/tone/tonepreview.h"
#include "res/resource_tone.h"

namespace {
struct LevelMode {
  const char* title;
  int minimum, maximum, start;
  const char* caption;
};

constexpr LevelMode kModes[] = {
    {"コントラスト", -100, 100, 0, ""},
    {"明るさ", -100, 100, 0, ""},
    {"ポスタリゼーション", 2, 10, 4, "階調数"},
    {"二階調", 0, 255, 128, "閾値"},
};
}  // namespace

CToneLevelDlg::CToneLevelDlg(QWidget* parent) : CPreviewDlg(IDD_TONE_LEVEL, parent) {
  DeclareSlider(IDC_SLIDER1, IDC_VALUE1);
}

CToneLevelDlg::~CToneLevelDlg() = default;

void CToneLevelDlg::DoDataExchange(CDataExchange* pDX) {
  CPreviewDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LEVEL_LABEL, levelLabel);
  DDX_Control(pDX, IDC_VALUE1, value1Edit);
  DDX_Control(pDX, IDC_SLIDER1, slider1);
  DDX_Slider(pDX, IDC_SLIDER1, position1);
}

BOOL CToneLevelDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  if (mode >= 1 && mode <= int(std::size(kModes))) {
    const LevelMode& m = kModes[mode - 1];
    slider1.SetRange(m.minimum, m.maximum, TRUE);
    slider1.SetPos(m.start);
    SetWindowText(m.title);
    levelLabel.SetWindowText(m.caption);
  }
  return TRUE;
}

void CToneLevelDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                               int height) {
  PreviewToneLevel(memDC, previewDC, positions[0], width, height);
}

void CToneLevelDlg::PreviewToneLevel(CDC* memDC, CDC* previewDC, int position, int width, int height) {
  const int m = mode;
  RunPreviewBuffers(memDC, previewDC, width, height, [=](const BYTE*, BYTE* out, int w, int h) {
    tone::PreviewToneLevel(out, w, h, m, position);
  });
}
