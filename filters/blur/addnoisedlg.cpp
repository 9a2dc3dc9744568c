/*
 * The add-noise dialog holds two integer edits with up-down controls, a radio pair, a refresh
 * option and a colour kept in the app profile. The colour button reloads the stored colour, asks
 * for a new one, stores it and repaints. OnPaint fills the swatch with that colour. RunPreview
 * reads the spin positions directly, lets AddNoisePreviewValues turn them into settings, and sets
 * the dot pixels straight onto the preview DC.
 */
#include "filters/blur/addnoisedlg.h"

#include "filters/blur/noise.h"
#include "platform/ui/colordialog.h"
#include "platform/ui/profile.h"
#include "res/resource_noise.h"

namespace {
constexpr const char* kColorSection = "color";
constexpr const char* kNoiseEntry = "Noise";

COLORREF StoredNoiseColor() {
  // With no stored entry the colour is 0xFFFFFF, which is white.
  return COLORREF(AppProfile().GetProfileInt(kColorSection, kNoiseEntry, int(0xFFFFFF)));
}

// A spin control's position, none when it reports an error.
std::optional<int> SpinPosition(const CSpinButtonCtrl& spin) {
  BOOL error = FALSE;
  const int pos = spin.GetPos(&error);
  // When GetPos reports an error, the position is given as none rather than as a number.
  if (error) return std::nullopt;
  return pos;
}
}  // namespace

CAddNoiseDlg::CAddNoiseDlg(QWidget* parent) : CPreviewDlg(IDD_ADD_NOISE, parent) {
  DeclareIntEdit({.id = IDC_VALUE1, .result = &dotSize, .minimum = 1, .maximum = 10});
  DeclareIntEdit({.id = IDC_VALUE2, .result = &roughness, .minimum = 10, .maximum = 10000});
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO2, .result = &noiseType, .start = IDC_RADIO1});
  DeclareOptions(IDC_REFRESH_PREVIEW, IDC_REFRESH_PREVIEW);
  MapNotify(BN_CLICKED, IDC_COLOR_BUTTON, &CAddNoiseDlg::OnColorButton);
}

CAddNoiseDlg::~CAddNoiseDlg() = default;

void CAddNoiseDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_COLOR_SWATCH, swatchStatic);
  DDX_Control(pDX, IDC_SPIN2, roughnessSpin);
  DDX_Control(pDX, IDC_SPIN1, sizeSpin);
  CPreviewDlg::DoDataExchange(pDX);
}

BOOL CAddNoiseDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  SetColor(StoredNoiseColor());
  sizeSpin.SetRange(1, 10);
  roughnessSpin.SetRange(10, 10000);
  // The roughness spin starts at 100, inside its 10..10000 range.
  roughnessSpin.SetPos(100);
  return TRUE;
}

void CAddNoiseDlg::SetColor(COLORREF color) {
  // Keeps the COLORREF together with its red, green and blue parts split out.
  noiseColor = color;
  red = GetRValue(color);
  green = GetGValue(color);
  blue = GetBValue(color);
}

void CAddNoiseDlg::OnColorButton() {
  // Reloads the stored colour first, so the colour dialog opens on the value in the profile.
  SetColor(StoredNoiseColor());
  CColorDialog dialog(noiseColor, CC_FULLOPEN);
  if (dialog.DoModal() != IDOK) return;
  SetColor(dialog.GetColor());
  // Only a confirmed choice is written, so the profile keeps the last colour picked with OK.
  AppProfile().WriteProfileInt(kColorSection, kNoiseEntry, int(noiseColor));
  RequestRepaint();
}

void CAddNoiseDlg::OnPaint() {
  if (std::unique_ptr<CDC> dc = swatchStatic.GetDC()) {
    CRect window;
    swatchStatic.GetWindowRect(&window);
    // Runs from 1 to size - 2, which leaves a one-pixel edge of the swatch unpainted.
    for (int y = 1; y <= window.Height() - 2; ++y)
      for (int x = 1; x <= window.Width() - 2; ++x) dc->SetPixelV(x, y, noiseColor);
  }
  CPreviewDlg::OnPaint();
}

// The dots go straight onto the preview over the raw region, with the
// values the up-down controls hold now, limited to their ranges.
void CAddNoiseDlg::RunPreview(CDC*, CDC* previewDC, const std::vector<int>&, int width, int height) {
  const std::optional<AddNoisePreviewSettings> settings =
      AddNoisePreviewValues(SpinPosition(sizeSpin), SpinPosition(roughnessSpin));
  // When AddNoisePreviewValues gives no settings, nothing is drawn.
  if (!settings) return;
  CRect control;
  previewStatic.GetWindowRect(&control);
  // A checked RADIO1 selects the grid layout.
  const bool grid = IsDlgButtonChecked(IDC_RADIO1) == BST_CHECKED;
  const COLORREF color = noiseColor;
  // Both the region's size and the preview control's size are passed on. Each dot pixel is set on
  // previewDC with a copy of the colour, while memDC and the slider positions go unused.
  AddNoisePreviewDots(width, height, control.Width(), control.Height(), grid, *settings,
                      [previewDC, color](int x, int y) { previewDC->SetPixelV(x, y, color); });
}
