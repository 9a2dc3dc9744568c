#include "app/previewdlg.h"

#include <QApplication>
#include <algorithm>
#include <cstddef>

#include "engine/truncate.h"

namespace {
std::function<CPmImage*()> g_imageSource;

bool Usable(const CPmImage* image) { return image && image->pixels && image->width > 0 && image->height > 0; }

// The wait cursor for the time of one preview.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

CSize WindowSize(const CWnd& window) {
  CRect r;
  window.GetWindowRect(&r);
  return r.Size();
}

CSize ClientSize(const CWnd& window) {
  CRect r;
  window.GetClientRect(&r);
  return r.Size();
}
}  // namespace

void SetPreviewImageSource(std::function<CPmImage*()> source) { g_imageSource = std::move(source); }

CPmImage* GetPreviewImage() { return g_imageSource ? g_imageSource() : nullptr; }

void RunPreviewBuffers(CDC* memDC, CDC* previewDC, int width, int height, const PreviewBufferRoutine& routine) {
  if (width <= 0 || height <= 0) return;
  std::vector<BYTE> in(std::size_t(width) * std::size_t(height) * 3);
  BYTE* p = in.data();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, p += 3) {
      const COLORREF c = memDC->GetPixel(x, y);
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  std::vector<BYTE> out(in);
  routine(in.data(), out.data(), width, height);
  const BYTE* q = out.data();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, q += 3) previewDC->SetPixelV(x, y, RGB(q[2], q[1], q[0]));
}

float ThumbnailScale(int thumbnailWidth, int thumbnailHeight, int imageWidth, int imageHeight) {
  return float(std::min(double(thumbnailWidth) / imageWidth, double(thumbnailHeight) / imageHeight));
}

CRect PreviewFrameRect(float scale, int previewX, int previewY, int pw, int ph, int imageWidth, int imageHeight) {
  const double s = scale;
  const int left = TruncToInt(previewX * s + 1);
  const int right = TruncToInt(s * (double(previewX) + pw) - 1);
  const int bottom = TruncToInt(s * (double(imageHeight) - previewY) - 1);
  const int top = TruncToInt(bottom - s * ph + 1);
  CRect frame;
  frame.IntersectRect(CRect(left, top, right, bottom), CRect(0, 0, TruncToInt(s * imageWidth), TruncToInt(s * imageHeight)));
  return frame;
}

// ---- construction and declarations ------------------------------------------------

CPreviewDlg::CPreviewDlg(int templateId, QWidget* parent, PreviewVariant variant)
    : CDialog(templateId, parent), variant_(variant) {
  MapCheckBox();
}

CPreviewDlg::CPreviewDlg(const DialogTemplate& dialogTemplate, QWidget* parent, PreviewVariant variant)
    : CDialog(dialogTemplate, parent), variant_(variant) {
  MapCheckBox();
}

void CPreviewDlg::MapCheckBox() {
  if (variant_ == PreviewVariant::kCheckBox) MapNotify(BN_CLICKED, IDC_PREVIEW_CHECK, [this] { OnRadioClicked(); });
  if (variant_ == PreviewVariant::kCheckBoxProgress)
    MapNotify(BN_CLICKED, IDC_PREVIEW_CHECK, [this] { OnPreviewCheck(); });
}

void CPreviewDlg::DeclareSlider(int sliderId, int readOutId, ReadOutFormat format) {
  sliders_.push_back({sliderId, readOutId, std::move(format)});
  MapNotify(NM_CUSTOMDRAW, sliderId, [this, sliderId] { OnSliderCustomDraw(sliderId); });
  MapNotify(NM_RELEASEDCAPTURE, sliderId, [this] { OnSliderReleasedCapture(); });
}

void CPreviewDlg::DeclareOptions(int firstId, int lastId) {
  MapNotifyRange(BN_CLICKED, firstId, lastId, [this](int) { OnRadioClicked(); });
}

void CPreviewDlg::SetPreviewControls(int thumbnailId, int previewId) {
  thumbnailId_ = thumbnailId;
  previewId_ = previewId;
}

// ---- initialisation and data exchange --------------------------------------------------

BOOL CPreviewDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  previewX = 0;
  previewY = 0;
  if (variant_ == PreviewVariant::kCheckBox) CheckDlgButton(IDC_PREVIEW_CHECK, BST_CHECKED);
  if (variant_ == PreviewVariant::kCheckBoxProgress) {
    CheckDlgButton(IDC_PREVIEW_CHECK, BST_UNCHECKED);
    progressCtrl.ShowWindow(SW_HIDE);
  }
  return TRUE;
}

void CPreviewDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, thumbnailId_, thumbnailStatic);
  DDX_Control(pDX, previewId_, previewStatic);
  DDX_Control(pDX, IDC_PROGRESS, progressCtrl);
}

void CPreviewDlg::FitThumbnailToImage(int x, int y) {
  const CPmImage* image = GetPreviewImage();
  if (!Usable(image)) return;
  const CSize size = WindowSize(thumbnailStatic);
  const long long w = image->width;
  const long long h = image->height;
  if (w > h)
    thumbnailStatic.MoveWindow(x, y, size.cx, int(size.cx * h / w));
  else
    thumbnailStatic.MoveWindow(x, y, int(size.cy * w / h), size.cy);
}

// ---- painting ----------------------------------------------------------------------

void CPreviewDlg::OnPaint() {
  CPmImage* image = GetPreviewImage();
  if (variant_ == PreviewVariant::kNone || !Usable(image)) return;
  if (variant_ == PreviewVariant::kThumbnailOnly)
    PaintThumbnailOnly(*image);
  else
    PaintRegion(*image);
}

// Every paint draws the thumbnail with its frame and the raw region; the
// routine runs over the region only when no drag holds the capture.
void CPreviewDlg::PaintRegion(CPmImage& image) {
  const int w = image.width;
  const int h = image.height;
  {
    std::unique_ptr<CDC> thumbnailDC = thumbnailStatic.GetDC();
    const CSize thumbnail = ClientSize(thumbnailStatic);
    const float s = ThumbnailScale(thumbnail.cx, thumbnail.cy, w, h);
    lastScale_ = s;
    image.Draw(thumbnailDC.get(), s);
    const CSize preview = ClientSize(previewStatic);
    const CRect frame = PreviewFrameRect(s, previewX, previewY, preview.cx, preview.cy, w, h);
    const CPen oldPen = thumbnailDC->SelectPen(CPen(PS_SOLID, RGB(255, 0, 0)));
    thumbnailDC->MoveTo(frame.left, frame.top);
    thumbnailDC->LineTo(frame.left, frame.bottom);
    thumbnailDC->LineTo(frame.right, frame.bottom);
    thumbnailDC->LineTo(frame.right, frame.top);
    thumbnailDC->LineTo(frame.left, frame.top);
    thumbnailDC->SelectPen(oldPen);
  }

  std::unique_ptr<CDC> previewDC = previewStatic.GetDC();
  const CSize window = WindowSize(previewStatic);
  std::unique_ptr<CDC> memDC = previewDC->CreateCompatibleMemoryDC(window.cx, window.cy);
  memDC->FillSolidRect(CRect(0, 0, window.cx, window.cy), RGB(0, 0, 0));
  // The region's top field holds its lower stored row, bottom its upper end.
  CRect region(previewX, previewY, previewX + window.cx, previewY + window.cy);
  region.IntersectRect(region, image.GetRect());
  image.DrawPreview(memDC.get(), region.left, region.top, region.right, region.bottom);
  image.DrawPreview(previewDC.get(), region.left, region.top, region.right, region.bottom);
  if (!HasCapture() && PreviewWanted())
    RunPreviewUnderWaitCursor(memDC.get(), previewDC.get(), region.Width(), region.Height());
}

void CPreviewDlg::PaintThumbnailOnly(CPmImage& image) {
  std::unique_ptr<CDC> thumbnailDC = thumbnailStatic.GetDC();
  const CSize size = ClientSize(thumbnailStatic);
  const float s = ThumbnailScale(size.cx, size.cy, image.width, image.height);
  lastScale_ = s;
  image.Draw(thumbnailDC.get(), s);
  std::unique_ptr<CDC> memDC = thumbnailDC->CreateCompatibleMemoryDC(size.cx, size.cy);
  memDC->FillSolidRect(CRect(0, 0, size.cx, size.cy), RGB(0, 0, 0));
  image.Draw(memDC.get(), s);
  if (!HasCapture()) RunPreviewUnderWaitCursor(memDC.get(), thumbnailDC.get(), size.cx, size.cy);
}

void CPreviewDlg::RunPreviewUnderWaitCursor(CDC* memDC, CDC* previewDC, int width, int height) {
  WaitCursor wait;
  const bool withProgress = variant_ == PreviewVariant::kCheckBoxProgress;
  if (withProgress) EnableControls(FALSE);
  if (variant_ == PreviewVariant::kCheckBox || withProgress) {
    progressCtrl.SetRange(0, height);
    progressCtrl.SetPos(0);
  }
  RunPreview(memDC, previewDC, SliderPositions(), width, height);
  if (variant_ == PreviewVariant::kCheckBox) progressCtrl.SetPos(height);
  if (withProgress) EnableControls(TRUE);
}

bool CPreviewDlg::PreviewWanted() const {
  const bool checkBox = variant_ == PreviewVariant::kCheckBox || variant_ == PreviewVariant::kCheckBoxProgress;
  return !checkBox || IsDlgButtonChecked(IDC_PREVIEW_CHECK) == BST_CHECKED;
}

std::vector<int> CPreviewDlg::SliderPositions() const {
  std::vector<int> positions;
  for (const SliderRole& role : sliders_) {
    const auto* slider = GetDlgItemAs<CSliderCtrl>(role.sliderId);
    positions.push_back(slider ? slider->GetPos() : 0);
  }
  return positions;
}

void CPreviewDlg::PreviewRowStep() { progressCtrl.OffsetPos(1); }

// ---- dragging the region -------------------------------------------------------------

bool CPreviewDlg::DragsRegion() const {
  return variant_ == PreviewVariant::kDrag || variant_ == PreviewVariant::kCheckBox ||
         variant_ == PreviewVariant::kCheckBoxProgress;
}

CRect CPreviewDlg::ThumbnailRect() const {
  CRect r;
  thumbnailStatic.GetWindowRect(&r);
  ScreenToClient(&r);
  return r;
}

void CPreviewDlg::PlaceRegion(CPoint point) {
  const CPmImage* image = GetPreviewImage();
  if (!Usable(image)) return;
  const CRect thumbnail = ThumbnailRect();
  const double s = ThumbnailScale(thumbnail.Width(), thumbnail.Height(), image->width, image->height);
  if (!(s > 0)) return;
  previewX = TruncToInt((double(point.x) - thumbnail.left) / s);
  previewY = image->height - TruncToInt((double(point.y) - thumbnail.top) / s);
  const CSize preview = WindowSize(previewStatic);
  if ((long long)previewX + preview.cx > image->width) previewX = image->width - preview.cx;
  if ((long long)previewY + preview.cy > image->height) previewY = image->height - preview.cy;
  previewX = std::max(previewX, 0);
  previewY = std::max(previewY, 0);
}

void CPreviewDlg::OnLButtonDown(UINT, CPoint point) {
  if (DragsRegion() && ThumbnailRect().PtInRect(point)) SetCapture();
}

void CPreviewDlg::OnMouseMove(UINT, CPoint point) {
  if (!HasCapture()) return;
  PlaceRegion(point);
  RequestRepaint();
}

void CPreviewDlg::OnLButtonUp(UINT, CPoint point) {
  if (HasCapture()) {
    ReleaseCapture();
    PlaceRegion(point);
    RequestRepaint();
    return;
  }
  if (variant_ == PreviewVariant::kClickToPlace && ThumbnailRect().PtInRect(point)) {
    const int oldX = previewX;
    const int oldY = previewY;
    PlaceRegion(point);
    if (previewX != oldX || previewY != oldY) RequestRepaint();
  }
}

// ---- read-outs, options, check box ------------------------------------------------------

void CPreviewDlg::OnSliderCustomDraw(int sliderId) {
  for (const SliderRole& role : sliders_) {
    if (role.sliderId != sliderId || role.readOutId == 0) continue;
    const auto* slider = GetDlgItemAs<CSliderCtrl>(sliderId);
    const int position = slider ? slider->GetPos() : 0;
    SetDlgItemText(role.readOutId, role.format ? role.format(position) : std::to_string(position));
  }
}

void CPreviewDlg::OnSliderReleasedCapture() { RequestRepaint(); }

void CPreviewDlg::OnRadioClicked() { RequestRepaint(); }

void CPreviewDlg::OnPreviewCheck() {
  if (IsDlgButtonChecked(IDC_PREVIEW_CHECK) == BST_CHECKED) {
    progressCtrl.SetRange(0, WindowSize(previewStatic).cy);
    progressCtrl.SetPos(0);
    progressCtrl.ShowWindow(SW_SHOW);
  } else {
    progressCtrl.ShowWindow(SW_HIDE);
  }
}

void CPreviewDlg::EnableControls(BOOL enable) {
  for (const int id : {IDOK, IDCANCEL, IDC_PREVIEW_CHECK})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
  for (const SliderRole& role : sliders_)
    if (CWnd* slider = GetDlgItem(role.sliderId)) slider->EnableWindow(enable);
  thumbnailStatic.EnableWindow(enable);
  previewStatic.EnableWindow(enable);
  progressCtrl.EnableWindow(enable);
  EnableWindow(enable);
}

void CPreviewDlg::RequestRepaint() {
  const CRect pixel(0, 0, 1, 1);
  InvalidateRect(&pixel, TRUE);
}
