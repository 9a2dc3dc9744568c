/*
 * Runs the pattern dialog: five sliders laid out by the mode's row, a background-colour button
 * with its swatch, and a preview. The preview converts the current positions through the mode's
 * row and runs its preview routine. The background colour is read from and written to the
 * application profile, so it carries over between runs. Releasing the spacing slider narrows the
 * radius slider and repaints.
 */
#include "filters/mosaic/patterndlg.h"

#include "filters/mosaic/patternmodes.h"
#include "platform/ui/colordialog.h"
#include "platform/ui/profile.h"
#include "res/resource_pattern.h"

namespace {
constexpr const char* kColorSection = "color";
constexpr const char* kBackgroundEntry = "CircleNew";
}  // namespace

COLORREF StoredPatternBackground() {
  // A missing entry reads as 0, black.
  return COLORREF(AppProfile().GetProfileInt(kColorSection, kBackgroundEntry, 0));
}

CPatternDlg::CPatternDlg(QWidget* parent) : CPreviewDlg(IDD_PATTERN, parent) {
  // Mapped before the slider's declaration, so that it wins over the plain
  // release: the radius is limited first, then the preview repaints.
  MapNotify(NM_RELEASEDCAPTURE, IDC_SLIDER1, [this] { OnSpacingReleased(); });
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &sliderPos[0],
                 .caption = IDC_PATTERN_SPACING_LABEL, .control = &slider1, .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .result = &sliderPos[1],
                 .caption = IDC_PATTERN_RADIUS_LABEL, .control = &slider2, .readOutControl = &value2Edit});
  DeclareSlider({.slider = IDC_SLIDER3, .readOut = IDC_VALUE3, .result = &sliderPos[2],
                 .caption = IDC_PATTERN_BRIGHTNESS_LABEL, .control = &slider3, .readOutControl = &value3Edit});
  DeclareSlider({.slider = IDC_SLIDER4, .readOut = IDC_VALUE4, .result = &sliderPos[3],
                 .caption = IDC_PATTERN_SHADE_LABEL, .control = &slider4, .readOutControl = &value4Edit});
  // The light slider's read-out shows the position's name instead of a number.
  DeclareSlider({.slider = IDC_SLIDER5, .readOut = IDC_VALUE5, .result = &sliderPos[4],
                 .format = pattern::LightPositionName, .caption = IDC_PATTERN_LIGHT_LABEL, .control = &slider5,
                 .readOutControl = &value5Edit});
  DeclareModes(mode, pattern::FindPatternMode);
  MapNotify(BN_CLICKED, IDC_RADIO1, [this] { OnColorButton(); });
}

CPatternDlg::~CPatternDlg() = default;

void CPatternDlg::DoDataExchange(CDataExchange* pDX) {
  CPreviewDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COLOR_SWATCH, swatchStatic);
}

BOOL CPatternDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  backgroundRed = backgroundGreen = backgroundBlue = 255;
  SetBackground(StoredPatternBackground());
  return TRUE;
}

void CPatternDlg::SetBackground(COLORREF color) {
  backgroundColor = color;
  // The COLORREF's red, green and blue bytes are kept separately for the pattern arguments.
  backgroundRed = GetRValue(color);
  backgroundGreen = GetGValue(color);
  backgroundBlue = GetBValue(color);
}

void CPatternDlg::OnSpacingReleased() {
  // The radius slider's upper end follows the spacing: spacing 50 gives 46, and spacing 5 gives 4,
  // a range of 4..4.
  slider2.SetRange(4, pattern::RadiusLimit(slider1.GetPos()), TRUE);
  RequestRepaint();
}

void CPatternDlg::OnColorButton() {
  // The picker opens on the stored colour; cancelling leaves colour, profile and preview as they
  // were.
  backgroundColor = StoredPatternBackground();
  CColorDialog dialog(backgroundColor, CC_FULLOPEN);
  if (dialog.DoModal() == IDCANCEL) return;
  SetBackground(dialog.GetColor());
  // The chosen colour is stored at once, so the next dialog starts with it.
  AppProfile().WriteProfileInt(kColorSection, kBackgroundEntry, int(backgroundColor));
  RequestRepaint();
}

void CPatternDlg::OnPaint() {
  CPreviewDlg::OnPaint();
  PaintSwatch();
}

// The swatch's inner area, inside a one-pixel border, shows the colour.
void CPatternDlg::PaintSwatch() {
  std::unique_ptr<CDC> dc = swatchStatic.GetDC();
  if (!dc) return;
  CRect window;
  swatchStatic.GetWindowRect(&window);
  // The window rectangle only gives the size; the fill starts at (1,1) in the swatch's own
  // coordinates, leaving the one-pixel border.
  dc->FillSolidRect(CRect(1, 1, window.Width() - 1, window.Height() - 1), backgroundColor);
}

void CPatternDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  const pattern::PatternMode* row = pattern::FindPatternMode(mode);
  // An unknown mode or fewer than five positions leaves the preview undrawn.
  if (!row || positions.size() < 5) return;
  PatternArgs args = row->convert({positions[0], positions[1], positions[2], positions[3], positions[4]});
  // convert leaves the colour at its defaults, so the dialog's background is added here.
  args.red = backgroundRed;
  args.green = backgroundGreen;
  args.blue = backgroundBlue;
  // The preview kind can differ from the method's: the patterned honeycomb previews with raised.
  const PatternKind kind = row->extra.preview;
  RunPreviewBuffers(memDC, previewDC, width, height, [row, kind, args](const BYTE* in, BYTE* out, int w, int h) {
    row->preview(in, out, w, h, kind, args);
  });
}
