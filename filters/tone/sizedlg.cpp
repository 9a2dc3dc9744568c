/*
 * Holds the two size dialogs and their shared base. The base declares width and height edits
 * limited to 1..kMaxSize. On each edit change it records the typed number, writes the other side
 * when keep-aspect is checked, and lets the subclass's OkAllowed enable OK. The handler must
 * preset newWidth and newHeight, which OnInitDialog keeps as the original size. The fine-shrink
 * dialog adds a colour picked by clicking its preview, shown in a swatch and read as OK closes.
 */
#include "filters/tone/sizedlg.h"

#include <algorithm>
#include <string>

#include "filters/tone/resize.h"
#include "platform/core/uihooks.h"
#include "res/resource_print.h"

namespace {
constexpr const char* kResizeAdvice =
    "「補間アルゴリズム」は「バイリニア法」と「ニアレストネイバー法」の２種類から選択できます。\n"
    "「バイリニア法」では元画像の色を平均して拡大縮小後の画像の色を決めます。\n"
    "「ニアレストネイバー法」では拡大縮小後の画像の色は元画像に使われている色の中から選ばれます。\n\n"
    "一般的には「バイリニア法」の方が綺麗に拡大縮小できますが、元画像の色をそのまま使う必要がある場合は"
    "「ニアレストネイバー法」を選択してください。";
constexpr const char* kFineShrinkAdvice =
    "「綺麗に縮小」は縮小画像の各ピクセルの色を決定するのに、元画像のピクセルの色をぼかします。\n"
    "「無視する色」に設定された色はぼかす対象になりません。\n"
    "そのため「無視する色」の周囲は縮小後もシャープさが保たれます。\n\n"
    "「無視する色」の設定は「指定色を無視する」をチェックした状態で、左上の画像内をクリックすることでできます。";
}  // namespace

// ---- the shared size edits ------------------------------------------------------------

CSizeDlg::CSizeDlg(int templateId, QWidget* parent, PreviewVariant variant, const char* advice)
    : CPreviewDlg(templateId, parent, variant), advice_(advice) {
  // The height is exchanged and validated first.
  DeclareIntEdit({.id = IDC_HEIGHT, .result = &newHeight, .minimum = 1, .maximum = resize::kMaxSize,
                  .control = &heightEdit});
  DeclareIntEdit({.id = IDC_WIDTH, .result = &newWidth, .minimum = 1, .maximum = resize::kMaxSize,
                  .control = &widthEdit});
  MapNotify(EN_CHANGE, IDC_WIDTH, &CSizeDlg::OnChangeWidth);
  MapNotify(EN_CHANGE, IDC_HEIGHT, &CSizeDlg::OnChangeHeight);
  MapNotify(BN_CLICKED, IDC_ADVICE, &CSizeDlg::OnAdvice);
}

CSizeDlg::~CSizeDlg() = default;

BOOL CSizeDlg::OnInitDialog() {
  // Copied before the base init so that OkAllowed, run by the change notifications that init
  // triggers, compares against the opening size.
  imageWidth = newWidth;
  imageHeight = newHeight;
  // The exchange fills the edits; their change notifications only record
  // the typed values, the check box not being fetched yet.
  CPreviewDlg::OnInitDialog();
  keepAspectCheck = GetDlgItem(IDC_KEEP_ASPECT);
  CheckDlgButton(IDC_KEEP_ASPECT, BST_CHECKED);
  // OK is disabled after those initial notifications, so it stays off until the user edits a side.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  updating = FALSE;
  return TRUE;
}

void CSizeDlg::OnChange(int typedId, int& typed, int otherId, int from, int to) {
  // Every change is recorded, including text this dialog writes into the other edit.
  typed = resize::TypedSize(GetDlgItemText(typedId));
  // updating stops a loop: writing the other edit fires its own notification, which records the
  // value but does not write back. Example: a 400 × 200 image with width typed as 300 sets the
  // height to 150.
  if (!updating && keepAspectCheck && IsDlgButtonChecked(IDC_KEEP_ASPECT) == BST_CHECKED) {
    updating = TRUE;
    SetDlgItemText(otherId, std::to_string(resize::KeepAspect(typed, from, to)));
    updating = FALSE;
  }
  // This runs after the recording, so OkAllowed sees both current values.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(OkAllowed() ? TRUE : FALSE);
}

void CSizeDlg::OnChangeWidth() { OnChange(IDC_WIDTH, typedWidth, IDC_HEIGHT, imageWidth, imageHeight); }

void CSizeDlg::OnChangeHeight() { OnChange(IDC_HEIGHT, typedHeight, IDC_WIDTH, imageHeight, imageWidth); }

void CSizeDlg::OnAdvice() { AfxMessageBox(advice_, MB_OK); }

// ---- resize ---------------------------------------------------------------------------

CResizeDlg::CResizeDlg(QWidget* parent) : CSizeDlg(IDD_RESIZE, parent, PreviewVariant::kNone, kResizeAdvice) {}

void CResizeDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_COMBO, interpolationCombo);
  CSizeDlg::DoDataExchange(pDX);
  // The index is read after the base exchange; the combo's order makes 0 nearest neighbour and 1
  // bilinear.
  DDX_CBIndex(pDX, IDC_COMBO, interpolation);
}

BOOL CResizeDlg::OnInitDialog() {
  CSizeDlg::OnInitDialog();
  SetWindowText("拡大・縮小");
  // Bilinear is selected when the dialog opens.
  interpolationCombo.SetCurSel(1);
  return TRUE;
}

// ---- fine shrink ------------------------------------------------------------------------

CFineShrinkDlg::CFineShrinkDlg(QWidget* parent)
    : CSizeDlg(IDD_FINE_SHRINK, parent, PreviewVariant::kDrag, kFineShrinkAdvice) {}

void CFineShrinkDlg::DoDataExchange(CDataExchange* pDX) {
  CSizeDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_IGNORE_SWATCH, swatchStatic);
}

BOOL CFineShrinkDlg::OnInitDialog() {
  CSizeDlg::OnInitDialog();
  // The pick resets to white, and the unchecked box makes IgnoredColor give none until it is
  // checked.
  ignoreColor = 0xFFFFFF;
  dragging = FALSE;
  pressedInPreview = FALSE;
  ignoreCheck = GetDlgItem(IDC_IGNORE_COLOR);
  CheckDlgButton(IDC_IGNORE_COLOR, BST_UNCHECKED);
  previewX = 0;
  previewY = 0;
  return TRUE;
}

std::optional<COLORREF> CFineShrinkDlg::IgnoredColor() const {
  if (IsDlgButtonChecked(IDC_IGNORE_COLOR) != BST_CHECKED) return std::nullopt;
  return ignoreColor;
}

void CFineShrinkDlg::OnOK() {
  // UpdateData applies the edits' 1..kMaxSize limits; if it fails, the dialog stays open.
  if (!UpdateData(TRUE)) return;
  // The edits may hold more than the 9 characters the OK rule read.
  if (newWidth >= imageWidth || newHeight >= imageHeight) {
    AfxMessageBox(kShrinkOnlyMessage, MB_OK);
    return;
  }
  // Read before EndDialog, because IgnoredColor asks the check box window.
  ignored = IgnoredColor();
  EndDialog(IDOK);
}

void CFineShrinkDlg::OnPaint() {
  CSizeDlg::OnPaint();
  std::unique_ptr<CDC> dc = swatchStatic.GetDC();
  const CRect client = ClientRectOf(swatchStatic);
  // The swatch is filled in its own coordinates from (0, 0); only the size of the client-mapped
  // rectangle is used.
  dc->FillSolidRect(CRect(0, 0, client.Width(), client.Height()), ignoreColor);
}

CRect CFineShrinkDlg::ClientRectOf(const CWnd& control) const {
  CRect r;
  // The control's screen rectangle is mapped into this dialog's client coordinates, not into the
  // control's own.
  control.GetWindowRect(&r);
  ScreenToClient(&r);
  return r;
}

CRect CFineShrinkDlg::ImagePart() const {
  const CPmImage* image = GetPreviewImage();
  const CRect preview = ClientRectOf(previewStatic);
  if (!image) return {};
  // The preview is clipped to the image's size, so a small image leaves part of the control
  // outside the picture; with no image the rectangle is empty.
  return {preview.left, preview.top, preview.left + std::min(preview.Width(), image->width),
          preview.top + std::min(preview.Height(), image->height)};
}

void CFineShrinkDlg::OnLButtonDown(UINT flags, CPoint point) {
  // The press records whether it landed on the picture, and whether it began in the thumbnail,
  // which counts as a drag.
  pressedInPreview = ImagePart().PtInRect(point);
  dragging = ClientRectOf(thumbnailStatic).PtInRect(point);
  CSizeDlg::OnLButtonDown(flags, point);
}

void CFineShrinkDlg::OnLButtonUp(UINT flags, CPoint point) {
  // Captured drags, and presses that did not start on the picture, go to the base handler.
  if (HasCapture() || !pressedInPreview) {
    CSizeDlg::OnLButtonUp(flags, point);
    return;
  }
  pressedInPreview = FALSE;
  const CRect part = ImagePart();
  const CPmImage* image = GetPreviewImage();
  if (dragging || IsDlgButtonChecked(IDC_IGNORE_COLOR) != BST_CHECKED || !part.PtInRect(point) || !image ||
      !image->pixels)
    return;
  // The pixel the preview shows there: the region's top row is the higher
  // stored row.
  const int x = previewX + (point.x - part.left);
  // Example: previewY 0, a preview 100 high and an image 300 high give top row 99, so a click 10
  // pixels below the part's top picks stored row 89.
  const int top = std::min(previewY + ClientRectOf(previewStatic).Height(), image->height) - 1;
  const int row = top - (point.y - part.top);
  if (x < 0 || x >= image->width || row < 0 || row >= image->height) return;
  const BYTE* p = image->pixels + std::size_t(row) * image->Stride() + 3 * std::size_t(x);
  // The stored bytes are blue, green, red; the repaint redraws the swatch in the new colour.
  ignoreColor = RGB(p[2], p[1], p[0]);
  RequestRepaint();
}
