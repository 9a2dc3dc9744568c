/*
 * Implements the fill dialog: two size edits limited to 1..30000, a colour button and a swatch.
 * The colour is read from the profile when the dialog opens and again before the colour dialog
 * opens. A chosen colour is written back at once, so StoredFillColor and the swatch agree. The
 * size edits follow the document's fillSizeEnabled flag and are enabled when there is no document.
 */
#include "filters/common/filldlg.h"

#include "app/doc.h"
#include "platform/ui/colordialog.h"
#include "platform/ui/profile.h"
#include "res/resource_tone.h"

namespace {
constexpr const char* kColorSection = "color";
constexpr const char* kFillEntry = "NewSolid";
// This is the upper bound of both size edits; the lower bound is 1.
constexpr int kMaxFillSize = 30000;
}  // namespace

COLORREF StoredFillColor() {
  // The colour round-trips through the profile as an int, the same form in which OnColorButton
  // writes it.
  return COLORREF(AppProfile().GetProfileInt(kColorSection, kFillEntry, int(RGB(255, 255, 255))));
}

CFillDlg::CFillDlg(QWidget* parent) : CPreviewDlg(IDD_FILL, parent, PreviewVariant::kNone) {
  DeclareIntEdit({.id = IDC_VALUE1, .result = &fillWidth, .minimum = 1, .maximum = kMaxFillSize, .control = &widthEdit});
  DeclareIntEdit({.id = IDC_VALUE2, .result = &fillHeight, .minimum = 1, .maximum = kMaxFillSize, .control = &heightEdit});
  MapNotify(BN_CLICKED, IDC_COLOR_BUTTON, &CFillDlg::OnColorButton);
}

CFillDlg::~CFillDlg() = default;

// The document's own fill dialog (app/doc.h).
FillDlgPtr MakeFillDlg() { return FillDlgPtr(new CFillDlg()); }
// Deleting needs the complete CFillDlg type, which this file has.
void FillDlgDelete::operator()(CFillDlg* dialog) const { delete dialog; }

void CFillDlg::DoDataExchange(CDataExchange* pDX) {
  CPreviewDlg::DoDataExchange(pDX);
  // Binding the swatch control lets PaintSwatch draw into it.
  DDX_Control(pDX, IDC_FILL_SWATCH, swatchStatic);
}

BOOL CFillDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  fillColor = StoredFillColor();
  // Without a document, both size edits stay enabled.
  const BOOL sizeEnabled = g_pDoc ? g_pDoc->fillSizeEnabled : TRUE;
  widthEdit.EnableWindow(sizeEnabled);
  heightEdit.EnableWindow(sizeEnabled);
  return TRUE;
}

void CFillDlg::OnColorButton() {
  // Reloading first makes the colour dialog start from the stored colour rather than whatever
  // fillColor held.
  fillColor = StoredFillColor();
  CColorDialog dialog(fillColor, CC_FULLOPEN);
  // A cancelled dialog leaves both fillColor and the profile unchanged.
  if (dialog.DoModal() != IDOK) return;
  fillColor = dialog.GetColor();
  AppProfile().WriteProfileInt(kColorSection, kFillEntry, int(fillColor));
  PaintSwatch();
}

void CFillDlg::OnPaint() { PaintSwatch(); }

// The whole swatch, its frame included, shows the colour.
void CFillDlg::PaintSwatch() {
  std::unique_ptr<CDC> dc = swatchStatic.GetDC();
  CRect window;
  swatchStatic.GetWindowRect(&window);
  // The rectangle starts at 0,0 in the swatch's own coordinates and takes the window's outer size,
  // which is why the frame is covered too.
  dc->FillSolidRect(CRect(0, 0, window.Width(), window.Height()), fillColor);
}
