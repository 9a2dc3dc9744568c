/*
 * Implements the spray dialog on top of the preview dialog and the command entry that runs it. The
 * mode set before the modal run picks the row of the mode table for the title, the colour key and
 * the preview. The colour comes from the profile at start-up and again on each button press, and
 * the value the user picks is written back at once. RunPreview and Args hand the same three
 * values, the two slider positions and drawColor, to the preview routine and to the command's
 * work.
 */
#include "filters/common/spraydlg.h"

#include "app/familycommands.h"
#include "platform/ui/colordialog.h"
#include "platform/ui/profile.h"
#include "res/resource_art.h"

namespace {
constexpr const char* kColorSection = "color";

// A key that was never stored reads as white, 0xFFFFFF.
COLORREF StoredColor(const char* key) {
  return COLORREF(AppProfile().GetProfileInt(kColorSection, key, int(0xFFFFFF)));
}
}  // namespace

CSprayDlg::CSprayDlg(QWidget* parent) : CPreviewDlg(IDD_SPRAY, parent) {
  // The first slider is given its range 2..300 with 10 here, matching kRadius; the second slider
  // declares no range of its own.
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{2, 300, 10}, .result = &position1,
                 .caption = IDC_SPRAY_LABEL1, .control = &slider1, .readOutControl = &valueEdit1,
                 .captionControl = &label1});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .result = &position2, .caption = IDC_SPRAY_LABEL2,
                 .control = &slider2, .readOutControl = &valueEdit2, .captionControl = &label2});
  DeclareModes(mode, spray::FindSprayMode);
  MapNotify(BN_CLICKED, IDC_DRAW_COLOR_BUTTON, &CSprayDlg::OnColorButton);
}

CSprayDlg::~CSprayDlg() = default;

void CSprayDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_DRAW_COLOR_GROUP, colorGroup);
  DDX_Control(pDX, IDC_DRAW_COLOR_SWATCH, swatchStatic);
  CPreviewDlg::DoDataExchange(pDX);
}

BOOL CSprayDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  // Only colour modes read the profile; the others keep the member's default of white.
  if (const spray::SprayMode* row = spray::FindSprayMode(mode); row && row->extra.colorKey)
    drawColor = StoredColor(row->extra.colorKey);
  return TRUE;
}

void CSprayDlg::OnPaint() {
  PaintSwatch();
  CPreviewDlg::OnPaint();
}

// The colour inside the swatch's black frame, in the colour modes only.
void CSprayDlg::PaintSwatch() {
  if (!spray::UsesDrawColor(mode)) return;
  std::unique_ptr<CDC> dc = swatchStatic.GetDC();
  if (!dc) return;
  CRect window;
  swatchStatic.GetWindowRect(&window);
  // The loops stop one pixel short of each edge: a 20 x 20 window gets x and y from 1 to 18,
  // leaving the outer pixels to the frame.
  for (int y = 1; y <= window.Height() - 2; ++y)
    for (int x = 1; x <= window.Width() - 2; ++x) dc->SetPixelV(x, y, drawColor);
}

void CSprayDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  // An unknown mode shows no preview at all.
  if (!spray::FindSprayMode(mode)) return;
  // positions needs at least two entries, one for each declared slider.
  const spray::SprayArgs args{positions[0], positions[1], drawColor};
  const int m = mode;
  // m and args are captured by value, so the routine does not read the dialog's members while it
  // runs.
  RunPreviewBuffers(memDC, previewDC, width, height, [m, args](const BYTE* in, BYTE* out, int w, int h) {
    spray::PreviewSprayMode(m, in, out, w, h, args);
  });
}

// The colour is stored at once, whether the dialog then ends with OK or
// Cancel.
void CSprayDlg::OnColorButton() {
  // Colourless modes ignore the button.
  const spray::SprayMode* row = spray::FindSprayMode(mode);
  if (!row || !row->extra.colorKey) return;
  // The stored colour is reloaded before the picker opens, so the picker starts from the profile's
  // value.
  drawColor = StoredColor(row->extra.colorKey);
  CColorDialog dialog(drawColor, CC_FULLOPEN);
  // Cancel leaves drawColor as just reloaded, with nothing written.
  if (dialog.DoModal() != IDOK) return;
  drawColor = dialog.GetColor();
  AppProfile().WriteProfileInt(kColorSection, row->extra.colorKey, int(drawColor));
  RequestRepaint();
}

// The default step has an empty name, which the mode's title replaces, and a progress range of
// twice the picture's height.
void RunSprayCommand(CFamilyCommands& family, int mode, const std::function<void(const spray::SprayArgs&)>& work) {
  RunSprayCommand(family, mode, {"", HeightTimes(2)}, work);
}

void RunSprayCommand(CFamilyCommands& family, int mode, const FilterStep& step,
                     const std::function<void(const spray::SprayArgs&)>& work) {
  const spray::SprayMode* row = spray::FindSprayMode(mode);
  // An unknown mode opens no dialog and runs no work.
  if (!row) return;
  CSprayDlg dialog;
  dialog.mode = mode;
  FilterStep named = step;
  named.name = row->title;
  // The lambda takes dialog by reference and reads Args() only when the family runs it.
  family.RunDialogCommand(dialog, named, [&] { work(dialog.Args()); });
}
