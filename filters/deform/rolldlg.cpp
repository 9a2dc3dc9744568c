/*
 * Runs the roll dialog for either direction. The mode set by the handler picks the row, two
 * sliders give shade and angle, and the preview rolls the thumbnail. RunPreview converts the
 * positions with the full picture's size, as the handler does, and passes the scale so that the
 * preview rescales the offset and depth itself. The mode rows hide the colour controls bound here.
 */
#include "filters/deform/rolldlg.h"

#include "engine/truncate.h"
#include "filters/deform/roll.h"
#include "filters/deform/rollmodes.h"
#include "res/resource_deform.h"

CRollDlg::CRollDlg(QWidget* parent) : CPreviewDlg(IDD_ROLL, parent, PreviewVariant::kThumbnailOnly) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &shade,
                 .control = &slider1, .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .result = &angle,
                 .control = &slider2, .readOutControl = &value2Edit});
  // No range is declared for the sliders here; the mode rows supply -100..100 for shade and 0..360
  // for angle.
  DeclareModes(mode, roll::FindRollMode);
  DeclareThumbnailAt(CPoint(12, 12));
}

CRollDlg::~CRollDlg() = default;

BOOL CRollDlg::OnInitDialog() {
  const BOOL result = CPreviewDlg::OnInitDialog();
  colorButton = GetDlgItem(IDC_ROLL_COLOR_BUTTON);
  return result;
}

void CRollDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_COLOR_SWATCH, colorSwatch);
  DDX_Control(pDX, IDC_ROLL_COLOR_GROUP, colorGroup);
  CPreviewDlg::DoDataExchange(pDX);
}

void CRollDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int, int) {
  const roll::RollMode* row = roll::FindRollMode(mode);
  const CPmImage* image = GetPreviewImage();
  // Without a mode row or a preview picture, the thumbnail is left as drawn.
  if (!row || !image) return;
  const float s = LastThumbnailScale();
  // An 800 x 600 picture at scale 0.2 becomes 160 x 120. Its radius is trunc(160 / 6.283) = 25, so
  // the rolled part is 50 wide.
  const int width = TruncToInt(image->width * double(s));
  const int height = TruncToInt(image->height * double(s));
  // Because the full size is used, shadeFactor and offset equal the handler's values, and
  // roll::PreviewRoll scales them down itself.
  const roll::RollArgs args = row->convert({positions[0], positions[1]}, image->width, image->height);
  if (row->extra.horizontal)
    PreviewRollHorizontal(memDC, previewDC, s, width, height, args.shadeFactor, args.offset);
  else
    PreviewRollVertical(memDC, previewDC, s, width, height, args.shadeFactor, args.offset);
}

void CRollDlg::PreviewRollHorizontal(CDC* source, CDC* destination, float scale, int width, int height,
                                     double shadeFactor, int offset) {
  PreviewRoll(true, source, destination, scale, width, height, shadeFactor, offset);
}

void CRollDlg::PreviewRollVertical(CDC* source, CDC* destination, float scale, int width, int height,
                                   double shadeFactor, int offset) {
  PreviewRoll(false, source, destination, scale, width, height, shadeFactor, offset);
}

void CRollDlg::PreviewRoll(bool horizontal, CDC* source, CDC* destination, float scale, int width, int height,
                           double shadeFactor, int offset) {
  // Outside the rolled part the buffer keeps the scaled picture, which is
  // what the thumbnail already shows there.
  RunPreviewBuffers(source, destination, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    roll::PreviewRoll(in, out, w, h, horizontal, scale, shadeFactor, offset);
  });
}
