/*
 * Previews for filter dialogs: a global source function supplies the image, and the Declare calls
 * made in a derived dialog's constructor fill the slider, radio, check-box and edit lists.
 * OnInitDialog, DoDataExchange and the notify maps then walk those lists, so each declaration has
 * to be made before the dialog opens. A paint draws the thumbnail with its red frame and the raw
 * region, then hands a memory copy to the dialog's RunPreview unless a drag holds the mouse
 * capture. The mouse handlers move previewX and previewY and ask for a repaint, and every change
 * ends in that same paint path.
 */
#include "app/previewdlg.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <cstddef>

#include "engine/truncate.h"

namespace {
// Shared by every preview dialog; while it is empty GetPreviewImage returns null, and nothing is
// drawn or placed.
std::function<CPmImage*()> g_imageSource;

// The guard used by painting, fitting and placing, so that ThumbnailScale and the aspect
// arithmetic never divide by a zero width or height.
bool Usable(const CPmImage* image) { return image && image->pixels && image->width > 0 && image->height > 0; }

// The wait cursor for the time of one preview.
class WaitCursor {
 public:
  // Set on construction and restored on destruction, so the cursor comes back however the scope
  // ends; copying is deleted so each set is matched by exactly one restore.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Outer size, border included; the preview region's extent and PlaceRegion's clamping use this
// one.
CSize WindowSize(const CWnd& window) {
  CRect r;
  window.GetWindowRect(&r);
  return r.Size();
}

// Inner size; the thumbnail's scale and the red frame's preview size use this one.
CSize ClientSize(const CWnd& window) {
  CRect r;
  window.GetClientRect(&r);
  return r.Size();
}
}  // namespace

void SetPreviewImageSource(std::function<CPmImage*()> source) { g_imageSource = std::move(source); }

CPmImage* GetPreviewImage() { return g_imageSource ? g_imageSource() : nullptr; }

// An empty region returns before any buffer is made. The size is computed in size_t, so a 200 x
// 100 region gives 60000 bytes without int overflow. out starts as a copy of in, so pixels the
// routine leaves alone show raw.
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

// The smaller ratio makes the whole image fit: a 160 x 120 thumbnail on an 800 x 400 image gives
// min(0.2, 0.3) = 0.2.
float ThumbnailScale(int thumbnailWidth, int thumbnailHeight, int imageWidth, int imageHeight) {
  return float(std::min(double(thumbnailWidth) / imageWidth, double(thumbnailHeight) / imageHeight));
}

// previewY counts stored rows from the bottom, so the frame's bottom comes from imageHeight -
// previewY. With s 0.2, corner (100, 50), preview 200 x 100 and image 800 x 400: left 21, right
// 59, bottom 69, top 50, which lies inside (0, 0, 160, 80).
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
  // Both constructors map the check box, because the notify maps are filled before the dialog
  // exists.
  MapCheckBox();
}

CPreviewDlg::CPreviewDlg(const DialogTemplate& dialogTemplate, QWidget* parent, PreviewVariant variant)
    : CDialog(dialogTemplate, parent), variant_(variant) {
  MapCheckBox();
}

void CPreviewDlg::MapCheckBox() {
  // kCheckBox repaints on a click, while kCheckBoxProgress only shows or hides the progress bar.
  if (variant_ == PreviewVariant::kCheckBox) MapNotify(BN_CLICKED, IDC_PREVIEW_CHECK, [this] { OnRadioClicked(); });
  if (variant_ == PreviewVariant::kCheckBoxProgress)
    MapNotify(BN_CLICKED, IDC_PREVIEW_CHECK, [this] { OnPreviewCheck(); });
}

// The slider id is copied before the move, because the lambdas must not read the moved-from
// declaration. The push order is the index a slider's position has in RunPreview's positions.
void CPreviewDlg::DeclareSlider(SliderDeclaration declaration) {
  const int sliderId = declaration.slider;
  sliders_.push_back(std::move(declaration));
  MapNotify(NM_CUSTOMDRAW, sliderId, [this, sliderId] { OnSliderCustomDraw(sliderId); });
  MapNotify(NM_RELEASEDCAPTURE, sliderId, [this] { OnSliderReleasedCapture(); });
}

void CPreviewDlg::DeclareSlider(int sliderId, int readOutId, ReadOutFormat format) {
  // Plain form: no range and no result, with the read-out in decimal unless format is given.
  DeclareSlider({.slider = sliderId, .readOut = readOutId, .format = std::move(format)});
}

// Radio clicks repaint through DeclareOptions; the group is kept for its exchange and its start
// button.
void CPreviewDlg::DeclareRadioGroup(RadioGroupDeclaration declaration) {
  DeclareOptions(declaration.first, declaration.last);
  radioGroups_.push_back(declaration);
}

void CPreviewDlg::DeclareCheckBox(CheckBoxDeclaration declaration) {
  DeclareOptions(declaration.id, declaration.id);
  checkBoxes_.push_back(declaration);
}

void CPreviewDlg::DeclareIntEdit(IntEditDeclaration declaration) { intEdits_.push_back(declaration); }

void CPreviewDlg::DeclareOptions(int firstId, int lastId) {
  MapNotifyRange(BN_CLICKED, firstId, lastId, [this](int) { OnRadioClicked(); });
}

void CPreviewDlg::DeclareModes(std::function<std::optional<ModeView>()> mode) { mode_ = std::move(mode); }

void CPreviewDlg::DeclareThumbnailAt(CPoint topLeft) { thumbnailAt_ = topLeft; }

void CPreviewDlg::SetPreviewControls(int thumbnailId, int previewId) {
  thumbnailId_ = thumbnailId;
  previewId_ = previewId;
}

// ---- initialisation and data exchange --------------------------------------------------

BOOL CPreviewDlg::OnInitDialog() {
  // The base call comes first; the starts set below are meant to override the values of its
  // initial exchange, as the header describes.
  CDialog::OnInitDialog();
  // Every opening starts at the image's lower-left corner.
  previewX = 0;
  previewY = 0;
  if (variant_ == PreviewVariant::kCheckBox) CheckDlgButton(IDC_PREVIEW_CHECK, BST_CHECKED);
  if (variant_ == PreviewVariant::kCheckBoxProgress) {
    CheckDlgButton(IDC_PREVIEW_CHECK, BST_UNCHECKED);
    progressCtrl.ShowWindow(SW_HIDE);
  }
  // Declared ranges are set first, so that a mode row applied by ApplyMode replaces them.
  for (const SliderDeclaration& d : sliders_) {
    if (!d.range) continue;
    auto* slider = GetDlgItemAs<CSliderCtrl>(d.slider);
    if (!slider) continue;
    slider->SetRange(d.range->minimum, d.range->maximum, FALSE);
    slider->SetPos(d.range->start);
  }
  ApplyMode(true);
  for (const RadioGroupDeclaration& d : radioGroups_)
    if (d.start) CheckRadioButton(d.first, d.last, d.start);
  for (const CheckBoxDeclaration& d : checkBoxes_)
    if (d.start) CheckDlgButton(d.id, *d.start ? BST_CHECKED : BST_UNCHECKED);
  // Only dialogs that called DeclareThumbnailAt move and reshape their thumbnail.
  if (thumbnailAt_) FitThumbnailToImage(thumbnailAt_->x, thumbnailAt_->y);
  return TRUE;
}

void CPreviewDlg::DoDataExchange(CDataExchange* pDX) {
  // kNone has no thumbnail, preview or progress bar to bind.
  if (variant_ != PreviewVariant::kNone) {
    DDX_Control(pDX, thumbnailId_, thumbnailStatic);
    DDX_Control(pDX, previewId_, previewStatic);
    DDX_Control(pDX, IDC_PROGRESS, progressCtrl);
  }
  // Controls are bound before any value is exchanged.
  for (const SliderDeclaration& d : sliders_) {
    if (d.control) DDX_Control(pDX, d.slider, *d.control);
    if (d.readOutControl && d.readOut) DDX_Control(pDX, d.readOut, *d.readOutControl);
    if (d.captionControl && d.caption) DDX_Control(pDX, d.caption, *d.captionControl);
  }
  for (const IntEditDeclaration& d : intEdits_)
    if (d.control) DDX_Control(pDX, d.id, *d.control);
  for (const SliderDeclaration& d : sliders_)
    if (d.result) DDX_Slider(pDX, d.slider, *d.result);
  for (const RadioGroupDeclaration& d : radioGroups_)
    if (d.result) DDX_Radio(pDX, d.first, *d.result);
  for (const CheckBoxDeclaration& d : checkBoxes_)
    if (d.result) DDX_Check(pDX, d.id, *d.result);
  for (const IntEditDeclaration& d : intEdits_) {
    if (!d.result) continue;
    DDX_Text(pDX, d.id, *d.result);
    // On OK a value outside minimum..maximum stops the exchange with the framework's message.
    DDV_MinMaxInt(pDX, *d.result, d.minimum, d.maximum);
  }
}

// ---- modes ----------------------------------------------------------------------------

const SliderMode* CPreviewDlg::ModeSlider(std::size_t index) const {
  // mode_ is asked again on each call, so the result follows the mode's current value rather than
  // the one at opening.
  const std::optional<ModeView> mode = mode_ ? mode_() : std::nullopt;
  return mode && index < mode->sliders.size() ? &mode->sliders[index] : nullptr;
}

void CPreviewDlg::ApplyMode(bool withTexts) {
  const std::optional<ModeView> mode = mode_ ? mode_() : std::nullopt;
  if (!mode) return;
  const auto show = [this](int id, int command) {
    if (CWnd* control = id ? GetDlgItem(id) : nullptr) control->ShowWindow(command);
  };
  // All ranges first, then the start positions.
  const std::size_t count = std::min(sliders_.size(), mode->sliders.size());
  for (std::size_t i = 0; i < count; ++i)
    if (auto* slider = mode->sliders[i].HasRange() ? GetDlgItemAs<CSliderCtrl>(sliders_[i].slider) : nullptr)
      slider->SetRange(mode->sliders[i].minimum, mode->sliders[i].maximum, TRUE);
  for (std::size_t i = 0; i < count; ++i)
    if (auto* slider = mode->sliders[i].HasRange() ? GetDlgItemAs<CSliderCtrl>(sliders_[i].slider) : nullptr)
      slider->SetPos(mode->sliders[i].start);
  if (!withTexts) return;
  for (std::size_t i = 0; i < count; ++i) {
    const SliderDeclaration& d = sliders_[i];
    const SliderMode& m = mode->sliders[i];
    // A slider the row neither hides nor gives a range keeps the template's visibility; show skips
    // ids of 0, such as a missing read-out.
    if (m.hidden || m.HasRange())
      for (const int id : {d.slider, d.readOut, d.caption}) show(id, m.hidden ? SW_HIDE : SW_SHOW);
    if (m.HasRange() && m.caption && d.caption) SetDlgItemText(d.caption, m.caption);
  }
  // Hidden ids are handled before shown ones, so an id in both lists ends up shown.
  for (const int id : mode->hidden) show(id, SW_HIDE);
  for (const int id : mode->shown) show(id, SW_SHOW);
  for (const ControlText& t : mode->texts) SetDlgItemText(t.id, t.text);
  if (mode->title) SetWindowText(mode->title);
}

void CPreviewDlg::ResetModeSliders() { ApplyMode(false); }

// The image's aspect is applied with 64-bit arithmetic. A 160 x 120 thumbnail on an 800 x 400
// image becomes 160 x 80; on a 300 x 600 image it becomes 60 x 120.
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
  // The thumbnail block is scoped, so its DC is released before the preview's is taken.
  const int w = image.width;
  const int h = image.height;
  {
    std::unique_ptr<CDC> thumbnailDC = thumbnailStatic.GetDC();
    const CSize thumbnail = ClientSize(thumbnailStatic);
    const float s = ThumbnailScale(thumbnail.cx, thumbnail.cy, w, h);
    // Kept for LastThumbnailScale.
    lastScale_ = s;
    image.Draw(thumbnailDC.get(), s);
    const CSize preview = ClientSize(previewStatic);
    const CRect frame = PreviewFrameRect(s, previewX, previewY, preview.cx, preview.cy, w, h);
    // The old pen goes back after the frame's four lines.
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
  // The black fill shows wherever the image is smaller than the preview window.
  memDC->FillSolidRect(CRect(0, 0, window.cx, window.cy), RGB(0, 0, 0));
  // The region's top field holds its lower stored row, bottom its upper end.
  CRect region(previewX, previewY, previewX + window.cx, previewY + window.cy);
  // Cutting the region to the image keeps the buffers inside the picture; an empty overlap gives a
  // 0 size, and RunPreviewBuffers then does nothing.
  region.IntersectRect(region, image.GetRect());
  image.DrawPreview(memDC.get(), region.left, region.top, region.right, region.bottom);
  // The raw region is drawn twice: into memDC as the routine's input, and onto the screen so it
  // appears before the routine finishes.
  image.DrawPreview(previewDC.get(), region.left, region.top, region.right, region.bottom);
  if (!HasCapture() && PreviewWanted())
    RunPreviewUnderWaitCursor(memDC.get(), previewDC.get(), region.Width(), region.Height());
}

// The whole thumbnail is filtered, with no region and no check box to consult.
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

// Only kCheckBox and kCheckBoxProgress use the progress bar; its range is the region's height,
// which PreviewRowStep advances one row at a time.
void CPreviewDlg::RunPreviewUnderWaitCursor(CDC* memDC, CDC* previewDC, int width, int height) {
  WaitCursor wait;
  const bool withProgress = variant_ == PreviewVariant::kCheckBoxProgress;
  // Disabling the control that has the focus hands it on to the next one
  // (a slider's read-out, which stays enabled); it goes back where the
  // user left it once the controls are enabled again.
  const QPointer<QWidget> focused = withProgress ? focusWidget() : nullptr;
  if (withProgress) EnableControls(FALSE);
  if (variant_ == PreviewVariant::kCheckBox || withProgress) {
    progressCtrl.SetRange(0, height);
    progressCtrl.SetPos(0);
  }
  RunPreview(memDC, previewDC, SliderPositions(), width, height);
  // kCheckBox shows the bar full afterwards, whatever steps the routine made.
  if (variant_ == PreviewVariant::kCheckBox) progressCtrl.SetPos(height);
  if (withProgress) {
    EnableControls(TRUE);
    // QPointer becomes null if the widget is destroyed meanwhile, so only a surviving, enabled
    // widget gets the focus back.
    if (focused && focused->isEnabled() && focusWidget() != focused) focused->setFocus(Qt::OtherFocusReason);
  }
}

bool CPreviewDlg::PreviewWanted() const {
  // Variants without the check box always compute.
  const bool checkBox = variant_ == PreviewVariant::kCheckBox || variant_ == PreviewVariant::kCheckBoxProgress;
  return !checkBox || IsDlgButtonChecked(IDC_PREVIEW_CHECK) == BST_CHECKED;
}

std::vector<int> CPreviewDlg::SliderPositions() const {
  std::vector<int> positions;
  for (const SliderDeclaration& d : sliders_) {
    const auto* slider = GetDlgItemAs<CSliderCtrl>(d.slider);
    // A missing slider gives 0, so the later positions keep their indices.
    positions.push_back(slider ? slider->GetPos() : 0);
  }
  return positions;
}

void CPreviewDlg::PreviewRowStep() { progressCtrl.OffsetPos(1); }

// ---- dragging the region -------------------------------------------------------------

bool CPreviewDlg::DragsRegion() const {
  // kClickToPlace, kThumbnailOnly and kNone never take the capture.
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
  // A zero-size thumbnail gives s = 0 and the region stays where it was.
  const double s = ThumbnailScale(thumbnail.Width(), thumbnail.Height(), image->width, image->height);
  if (!(s > 0)) return;
  previewX = TruncToInt((double(point.x) - thumbnail.left) / s);
  // Screen rows grow downward but stored rows grow upward, hence the flip. With thumbnail top 10,
  // s 0.2 and an 800 x 400 image, a point 40 gives 400 - 150 = 250.
  previewY = image->height - TruncToInt((double(point.y) - thumbnail.top) / s);
  const CSize preview = WindowSize(previewStatic);
  // A region running past the image is pushed back; a preview larger than the image then goes
  // below 0, which the max calls turn into 0.
  if ((long long)previewX + preview.cx > image->width) previewX = image->width - preview.cx;
  if ((long long)previewY + preview.cy > image->height) previewY = image->height - preview.cy;
  previewX = std::max(previewX, 0);
  previewY = std::max(previewY, 0);
}

void CPreviewDlg::OnLButtonDown(UINT, CPoint point) {
  // A drag starts only on the thumbnail; OnMouseMove and OnLButtonUp test the capture.
  if (DragsRegion() && ThumbnailRect().PtInRect(point)) SetCapture();
}

void CPreviewDlg::OnMouseMove(UINT, CPoint point) {
  if (!HasCapture()) return;
  PlaceRegion(point);
  RequestRepaint();
}

void CPreviewDlg::OnLButtonUp(UINT, CPoint point) {
  if (HasCapture()) {
    // The capture is released before repainting, so this paint runs the routine that the drag
    // suppressed.
    ReleaseCapture();
    PlaceRegion(point);
    RequestRepaint();
    return;
  }
  if (variant_ == PreviewVariant::kClickToPlace && ThumbnailRect().PtInRect(point)) {
    const int oldX = previewX;
    const int oldY = previewY;
    PlaceRegion(point);
    // The routine is run again only when the corner really moved.
    if (previewX != oldX || previewY != oldY) RequestRepaint();
  }
}

// ---- read-outs, options, check box ------------------------------------------------------

void CPreviewDlg::OnSliderCustomDraw(int sliderId) {
  // Every declaration with this slider id and a read-out is written; the mode's form comes first,
  // then format, then decimal.
  for (std::size_t i = 0; i < sliders_.size(); ++i) {
    const SliderDeclaration& d = sliders_[i];
    if (d.slider != sliderId || d.readOut == 0) continue;
    const auto* slider = GetDlgItemAs<CSliderCtrl>(sliderId);
    const int position = slider ? slider->GetPos() : 0;
    const SliderMode* m = ModeSlider(i);
    std::string text = m && m->readOut ? m->readOut(position) : d.format ? d.format(position) : std::to_string(position);
    SetDlgItemText(d.readOut, text);
  }
}

void CPreviewDlg::OnSliderReleasedCapture() { RequestRepaint(); }

void CPreviewDlg::OnRadioClicked() { RequestRepaint(); }

void CPreviewDlg::OnPreviewCheck() {
  if (IsDlgButtonChecked(IDC_PREVIEW_CHECK) == BST_CHECKED) {
    // The range comes from the preview's outer height, and no repaint is asked for.
    progressCtrl.SetRange(0, WindowSize(previewStatic).cy);
    progressCtrl.SetPos(0);
    progressCtrl.ShowWindow(SW_SHOW);
  } else {
    progressCtrl.ShowWindow(SW_HIDE);
  }
}

// The dialog window itself is not disabled: its children would all turn
// grey with it, the read-outs and texts that stay enabled included. Nothing
// reaches it meanwhile anyway, since the routine delivers no events.
void CPreviewDlg::EnableControls(BOOL enable) {
  // Only these controls are disabled; the read-outs and captions stay enabled.
  for (const int id : {IDOK, IDCANCEL, IDC_PREVIEW_CHECK})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
  for (const SliderDeclaration& d : sliders_)
    if (CWnd* slider = GetDlgItem(d.slider)) slider->EnableWindow(enable);
  thumbnailStatic.EnableWindow(enable);
  previewStatic.EnableWindow(enable);
  progressCtrl.EnableWindow(enable);
}

void CPreviewDlg::RequestRepaint() {
  // OnPaint redraws the thumbnail and the whole region whatever rectangle was invalidated, so one
  // pixel is enough to set it off.
  const CRect pixel(0, 0, 1, 1);
  InvalidateRect(&pixel, TRUE);
}
