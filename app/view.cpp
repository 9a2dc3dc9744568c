/*
 * Implements the view as a Qt scroll area whose viewport is a surface widget that holds what the
 * view shows. Invalidate and InvalidateRect add to invalid_ and ask Qt for a paint; the viewport's
 * paint event then runs RedrawInvalidated, which draws OnDraw into the surface, clipped to that
 * region, and clears it. The zoom follows fitToWindow: the smaller client-to-image ratio when
 * fitting, 1 at actual size. The scroll range is the image size only at 1:1. OnDraw draws through
 * a DC offset by the scroll position, so images draw in image coordinates, and the right-button
 * menu's commands go through the main frame.
 */
#include "app/view.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>

#include "app/app.h"
#include "app/doc.h"
#include "app/mainframe.h"
#include "engine/truncate.h"
#include "platform/core/uihooks.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menubuilder.h"
#include "platform/ui/profile.h"
#include "platform/ui/qtdc.h"
#include "res/menus.h"

// Set by the constructor and cleared by the destructor only while it still points at this view, so
// it is null once that view is gone.
CLumivaneView* g_pView = nullptr;

namespace {

// A device context whose logical origin is scrolled: what is drawn at
// (x, y) lands at (x - origin.x, y - origin.y) of the target. The view
// draws the image in image coordinates through it at 1:1.
class CScrolledDC : public CDC {
 public:
  // The offsets are stored negated so that every call adds them: with origin (100, 40), a
  // rectangle drawn at (100, 40) lands at (0, 0) of the target.
  CScrolledDC(CDC* target, CPoint origin) : target_(target), dx_(-origin.x), dy_(-origin.y) {}

  // Memory DCs carry no scroll offset and come straight from the target.
  std::unique_ptr<CDC> CreateCompatibleMemoryDC(int width, int height) override {
    return target_->CreateCompatibleMemoryDC(width, height);
  }
  void FillSolidRect(const CRect& rect, COLORREF color) override {
    CRect moved = rect;
    moved.OffsetRect(dx_, dy_);
    target_->FillSolidRect(moved, color);
  }
  void StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, const void* bits, const BITMAPINFOHEADER& header) override {
    target_->StretchDIBits(xDest + dx_, yDest + dy_, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, bits,
                           header);
  }
  void SetDIBitsToDevice(int xDest, int yDest, int width, int height, const void* bits,
                         const BITMAPINFOHEADER& header) override {
    target_->SetDIBitsToDevice(xDest + dx_, yDest + dy_, width, height, bits, header);
  }
  void BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc) override {
    // A copy from this DC itself has to read from the target at the shifted source point, because
    // this wrapper holds no pixels of its own.
    if (src == this) {
      src = target_;
      xSrc += dx_;
      ySrc += dy_;
    }
    target_->BitBlt(x + dx_, y + dy_, width, height, src, xSrc, ySrc);
  }
  COLORREF GetPixel(int x, int y) const override { return target_->GetPixel(x + dx_, y + dy_); }
  void SetPixelV(int x, int y, COLORREF color) override { target_->SetPixelV(x + dx_, y + dy_, color); }
  // Pens and the raster mode carry no coordinates, so they pass straight through.
  CPen SelectPen(const CPen& pen) override { return target_->SelectPen(pen); }
  int SetROP2(int mode) override { return target_->SetROP2(mode); }
  // The previous position that the target reports is shifted back into this DC's logical
  // coordinates.
  CPoint MoveTo(int x, int y) override {
    const CPoint old = target_->MoveTo(x + dx_, y + dy_);
    return CPoint(old.x - dx_, old.y - dy_);
  }
  void LineTo(int x, int y) override { target_->LineTo(x + dx_, y + dy_); }
  void Rectangle(int left, int top, int right, int bottom) override {
    target_->Rectangle(left + dx_, top + dy_, right + dx_, bottom + dy_);
  }
  void Ellipse(int left, int top, int right, int bottom) override {
    target_->Ellipse(left + dx_, top + dy_, right + dx_, bottom + dy_);
  }

 private:
  CDC* target_;
  int dx_;
  int dy_;
};

// Commands of the view's pop-up menu go the way of the main menu's.
CommandRouting FrameRouting(CCmdTarget* fallback) {
  // Without a main frame, the menu's commands go to the fallback target instead.
  if (!g_pMainFrame) return RouteTo(fallback);
  // The lambdas look up the main frame again at each call instead of capturing it.
  return {[](int id) {
            if (g_pMainFrame) g_pMainFrame->SendCommand(id);
          },
          [](CCmdUI& ui) {
            if (g_pMainFrame) g_pMainFrame->UpdateCmdUI(ui);
          }};
}

}  // namespace

BEGIN_COMMAND_MAP(CLumivaneView, CCmdTarget)
  ON_COMMAND(ID_VIEW_FIT, &CLumivaneView::OnViewFit)
  ON_UPDATE_COMMAND_UI(ID_VIEW_FIT, &CLumivaneView::OnUpdateViewFit)
  ON_COMMAND(ID_VIEW_ACTUAL_SIZE, &CLumivaneView::OnViewActualSize)
  ON_UPDATE_COMMAND_UI(ID_VIEW_ACTUAL_SIZE, &CLumivaneView::OnUpdateViewActualSize)
  ON_COMMAND(ID_VIEW_BACKGROUND_PLANE, &CLumivaneView::OnViewBackgroundPlane)
  ON_UPDATE_COMMAND_UI(ID_VIEW_BACKGROUND_PLANE, &CLumivaneView::OnUpdateViewBackgroundPlane)
  ON_COMMAND(ID_VIEW_OVER_PLANE, &CLumivaneView::OnViewOverPlane)
  ON_UPDATE_COMMAND_UI(ID_VIEW_OVER_PLANE, &CLumivaneView::OnUpdateViewOverPlane)
  ON_COMMAND(ID_VIEW_MASK_PLANE, &CLumivaneView::OnViewMaskPlane)
  ON_UPDATE_COMMAND_UI(ID_VIEW_MASK_PLANE, &CLumivaneView::OnUpdateViewMaskPlane)
  ON_COMMAND(ID_VIEW_COMPOSITE, &CLumivaneView::OnViewComposite)
  ON_UPDATE_COMMAND_UI(ID_VIEW_COMPOSITE, &CLumivaneView::OnUpdateViewComposite)
  ON_COMMAND(ID_FILE_PRINT, &CLumivaneView::OnFilePrint)
END_COMMAND_MAP()

CLumivaneView::CLumivaneView(CLumivaneDoc* doc, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), surface_(new CSurfaceWidget) {
  // Any stored value other than exactly TRUE means actual size; with no value stored, the view
  // starts fitted.
  fitToWindow = AppProfile().GetProfileString("view", "sFit", "TRUE") == "TRUE";
  g_pView = this;
  setViewport(surface_);
  surface_->SetBlankColor(QColor(128, 128, 128));
  surface_->setMouseTracking(true);  // moves reach OnMouseMove without a button held
  // The right button opens the view's own pop-up menu; no second menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
  surface_->setContextMenuPolicy(Qt::PreventContextMenu);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
}

CLumivaneView::~CLumivaneView() {
  if (g_pView == this) g_pView = nullptr;
}

// ---- zoom, scrolling and the image rectangle ------------------------------------------

void CLumivaneView::OnInitialUpdate() {
  // Sets a small placeholder scroll range and zoom 1; OnSize or SetFitToWindow later derive both
  // from the image.
  Invalidate();
  SetScrollSizes(CSize(10, 10));
  zoom = 1.0f;
}

void CLumivaneView::UpdateZoom() {
  if (!fitToWindow) {
    zoom = 1.0f;
    return;
  }
  const CPmImage* image = doc_ ? doc_->image.get() : nullptr;
  // With no image, or a zero-sized one, zoom keeps its previous value.
  if (!image || image->width <= 0 || image->height <= 0) return;
  const CRect client = GetClientRect();
  const double byWidth = double(client.Width()) / double(image->width);
  const double byHeight = double(client.Height()) / double(image->height);
  // The smaller ratio keeps the whole image inside the client area. A 400 x 300 client on an 800 x
  // 400 image gives 0.5 by width and 0.75 by height, so zoom is 0.5.
  zoom = float(byHeight < byWidth ? byHeight : byWidth);
}

void CLumivaneView::UpdateScrollSizes() {
  const CPmImage* image = doc_ ? doc_->image.get() : nullptr;
  // At 1:1 the range covers the whole image, so its last row and column can
  // be scrolled into view.
  if (fitToWindow || !image)
    SetScrollSizes(CSize(0, 0));
  else
    SetScrollSizes(CSize(image->width, image->height));
}

void CLumivaneView::SetScrollSizes(CSize total) {
  // Kept so that UpdateScrollBars can recompute the bars on a resize without the image.
  scrollTotal_ = total;
  UpdateScrollBars();
}

void CLumivaneView::UpdateScrollBars() {
  const QSize page = viewport()->size();
  auto setBar = [](QScrollBar* bar, int total, int pageSize) {
    // The maximum is the part of the total that does not fit the page, never below 0. A 1000-pixel
    // image in a 600-pixel viewport scrolls from 0 to 400, and an image smaller than the viewport
    // gets a range of 0. The single step is a tenth of the page, at least 1.
    bar->setRange(0, std::max(0, total - pageSize));
    bar->setPageStep(std::max(1, pageSize));
    bar->setSingleStep(std::max(1, pageSize / 10));
  };
  setBar(horizontalScrollBar(), scrollTotal_.cx, page.width());
  setBar(verticalScrollBar(), scrollTotal_.cy, page.height());
}

CRect CLumivaneView::GetImageRect() const {
  const CPmImage* image = doc_ ? doc_->image.get() : nullptr;
  if (!image) return CRect();
  // The zoomed size is anchored at the client's top-left corner and then clipped to the client
  // area. At 1:1, an image larger than the window therefore yields just the window's rectangle.
  const CRect picture(0, 0, TruncToInt(double(image->width) * double(zoom)),
                      TruncToInt(double(image->height) * double(zoom)));
  CRect visible;
  visible.IntersectRect(picture, GetClientRect());
  return visible;
}

// Writes TRUE or FALSE, the only two values the constructor tells apart.
void CLumivaneView::SaveFitSetting() { AppProfile().WriteProfileString("view", "sFit", fitToWindow ? "TRUE" : "FALSE"); }

CRect CLumivaneView::GetClientRect() const { return CRect(0, 0, viewport()->width(), viewport()->height()); }

CPoint CLumivaneView::GetScrollPosition() const {
  // When fitted, the scroll range is zero, so both values are 0.
  return CPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// ---- drawing ------------------------------------------------------------------------------

void CLumivaneView::OnDraw(CDC* pDC) {
  const CRect client = GetClientRect();
  // The grey fill covers everything the image or plane does not reach.
  pDC->FillSolidRect(client, RGB(128, 128, 128));
  if (CPmImage* image = doc_ ? doc_->image.get() : nullptr) {
    // The image is drawn in image coordinates; the scroll position moves it.
    const CPoint scroll = GetScrollPosition();
    CScrolledDC dc(pDC, scroll);
    switch (displayMode) {
      case kShowBase:
        // Each plane mode draws nothing when its plane is absent, leaving only the grey.
        if (image->basePixels) image->DrawBase(&dc, zoom);
        break;
      case kShowOver:
        if (image->overPixels) image->DrawOver(&dc, zoom);
        break;
      case kShowMask:
        if (image->maskPixels) image->DrawMask(&dc, zoom);
        break;
      case kShowImage:
        if (fitToWindow) {
          image->Draw(&dc, zoom);
        } else {
          // At 1:1, only the client area moved into image coordinates is drawn. A 600 x 400 client
          // scrolled to (200, 100) draws image pixels (200, 100) up to (800, 500).
          CRect visible = client;
          visible.OffsetRect(scroll.x, scroll.y);
          image->DrawClipped(&dc, visible);
        }
        break;
      default:
        break;
    }
  }
  // Every repaint returns the bottom bar to its idle state.
  if (g_pMainFrame) {
    // Print also runs OnDraw, so printing resets the bottom bar too.
    g_pMainFrame->HideProgress();
    g_pMainFrame->SetProgressPos(0);
    g_pMainFrame->SetStatusText("");
    g_pMainFrame->UpdateSizeText();
  }
}

void CLumivaneView::RedrawInvalidated() {
  const CRect client = GetClientRect();
  // Clipped to the current client size, because invalid_ can hold rectangles that lie outside the
  // viewport.
  const QRegion region = invalid_ & QRect(0, 0, client.Width(), client.Height());
  // Cleared before drawing, so an invalidation made during OnDraw waits for the next paint.
  invalid_ = QRegion();
  if (region.isEmpty()) return;
  // Drawn straight into what the view shows, inside the invalidated parts
  // only: what was drawn over the rest (a rubber band) stays. The paint
  // under way shows it.
  std::unique_ptr<CDC> dc = surface_->GetPaintDC(region);
  OnDraw(dc.get());
}

void CLumivaneView::Invalidate(bool) {
  // Replaces any pending region with the whole viewport; the erase flag is ignored here, as in
  // InvalidateRect.
  invalid_ = QRegion(0, 0, viewport()->width(), viewport()->height());
  viewport()->update();
}

void CLumivaneView::InvalidateRect(const CRect& rect, bool) {
  const QRect r(rect.left, rect.top, rect.Width(), rect.Height());
  // Rectangles build up in invalid_ until the next paint, which draws their union.
  invalid_ += r;
  viewport()->update(r);
}

CRect CLumivaneView::GetUpdateRect() const {
  const QRect r = invalid_.boundingRect() & QRect(0, 0, viewport()->width(), viewport()->height());
  // QRect's right and bottom edges are inclusive and CRect's are exclusive, so both grow by one: a
  // QRect spanning 0 to 9 becomes CRect(0, 0, 10, 10).
  return r.isEmpty() ? CRect() : CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

std::unique_ptr<CDC> CLumivaneView::GetDC() { return surface_->GetDC(); }

// Capture is only a flag read by the compose handlers; nothing here grabs the mouse through Qt.
void CLumivaneView::SetCapture() { capture_ = true; }
void CLumivaneView::ReleaseCapture() { capture_ = false; }
bool CLumivaneView::HasCapture() const { return capture_; }

// ---- printing ---------------------------------------------------------------------------

void CLumivaneView::OnFilePrint() {
  QPrinter& printer = SharedPrinter();
  QPrintDialog dialog(&printer, window());
  UseModalDialogTitleBar(&dialog);
  // A cancelled dialog prints nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  Print(&printer);
}

void CLumivaneView::Print(QPaintDevice* page) {
  // One page: what OnDraw paints over the client area, as on the screen,
  // enlarged from the screen's resolution to the page's (its physical size
  // kept) and reduced further when the page is narrower or shorter, from
  // the page's top-left corner on.
  const CRect client = GetClientRect();
  QPainter painter;
  // An off-screen image the size of the client area receives OnDraw's output and is then scaled
  // onto the page.
  QImage picture(client.Width(), client.Height(), QImage::Format_RGB32);
  // A null picture, such as one from a zero-sized client area, or a page the painter cannot open
  // shows a message box and prints nothing.
  if (picture.isNull() || !painter.begin(page)) {
    AfxMessageBox("印刷できませんでした。", MB_ICONEXCLAMATION);
    return;
  }
  CQtDC dc(&picture);
  OnDraw(&dc);
  // Page dots per screen pixel. A 600 dpi printer over a 96 dpi screen gives 6.25, which keeps the
  // picture at its physical size.
  const double perPixelX = double(page->logicalDpiX()) / double(logicalDpiX());
  const double perPixelY = double(page->logicalDpiY()) / double(logicalDpiY());
  // The fit factor never exceeds 1. A 1000-pixel-wide client at 6.25 needs 6250 dots; on a
  // 4800-dot-wide page the factor becomes 0.768. Taking the smaller of the width and height
  // factors keeps both dimensions on the page.
  const double fit = std::min({1.0, page->width() / (client.Width() * perPixelX),
                               page->height() / (client.Height() * perPixelY)});
  painter.drawImage(QRectF(0, 0, client.Width() * perPixelX * fit, client.Height() * perPixelY * fit), picture);
  painter.end();
}

// ---- commands ---------------------------------------------------------------------------

// Choosing the mode the view is in changes nothing and stores nothing.
void CLumivaneView::SetFitToWindow(bool fit) {
  if (fitToWindow == fit) return;
  fitToWindow = fit;
  // The zoom is updated first, then the scroll range for the new mode; the setting is written only
  // on an actual change.
  UpdateZoom();
  UpdateScrollSizes();
  Invalidate();
  SaveFitSetting();
}

void CLumivaneView::OnViewFit() { SetFitToWindow(true); }
void CLumivaneView::OnViewActualSize() { SetFitToWindow(false); }

void CLumivaneView::OnUpdateViewFit(CCmdUI* ui) {
  ui->SetCheck(fitToWindow ? 1 : 0);
  // Both size commands are disabled without an image, but their check marks still follow
  // fitToWindow.
  ui->Enable(doc_ && doc_->image);
}

void CLumivaneView::OnUpdateViewActualSize(CCmdUI* ui) {
  ui->SetCheck(fitToWindow ? 0 : 1);
  ui->Enable(doc_ && doc_->image);
}

void CLumivaneView::SetDisplayMode(int mode) {
  displayMode = mode;
  // Only the part covered by the image is redrawn; without an image, only the mode changes.
  if (doc_ && doc_->image) InvalidateRect(GetImageRect());
}

void CLumivaneView::OnViewBackgroundPlane() { SetDisplayMode(kShowBase); }
void CLumivaneView::OnViewOverPlane() { SetDisplayMode(kShowOver); }
void CLumivaneView::OnViewMaskPlane() { SetDisplayMode(kShowMask); }

void CLumivaneView::OnViewComposite() {
  SetDisplayMode(kShowImage);
  // Unlike the plane modes, the composite also invalidates the whole client area.
  Invalidate();
}

// The plane display modes are offered only in compose mode.
void CLumivaneView::UpdateDisplayModeUI(CCmdUI* ui, int mode) {
  ui->SetCheck(displayMode == mode ? 1 : 0);
  ui->Enable(doc_ && doc_->composeMode);
}
void CLumivaneView::OnUpdateViewBackgroundPlane(CCmdUI* ui) { UpdateDisplayModeUI(ui, kShowBase); }
void CLumivaneView::OnUpdateViewOverPlane(CCmdUI* ui) { UpdateDisplayModeUI(ui, kShowOver); }
void CLumivaneView::OnUpdateViewMaskPlane(CCmdUI* ui) { UpdateDisplayModeUI(ui, kShowMask); }
void CLumivaneView::OnUpdateViewComposite(CCmdUI* ui) { UpdateDisplayModeUI(ui, kShowImage); }

// ---- window events -------------------------------------------------------------------------

bool CLumivaneView::viewportEvent(QEvent* event) {
  // The paint event first draws the pending parts into the surface. It then returns false, so the
  // viewport's own painting shows the result.
  if (event->type() == QEvent::Paint) {
    RedrawInvalidated();
    return false;  // the surface shows what it holds
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void CLumivaneView::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, so the viewport has its new size when OnSize reads it.
  QAbstractScrollArea::resizeEvent(event);
  OnSize();
}

void CLumivaneView::OnSize() {
  // The whole new viewport is due for redrawing, and the scroll bars are recomputed for the new
  // page size even without an image.
  invalid_ = QRegion(0, 0, viewport()->width(), viewport()->height());
  UpdateScrollBars();
  if (doc_ && doc_->image) {
    UpdateZoom();
    UpdateScrollSizes();
  }
}

// Any scroll redraws everything rather than moving pixels; OnDraw reads the new scroll position.
void CLumivaneView::scrollContentsBy(int, int) { Invalidate(); }

void CLumivaneView::mousePressEvent(QMouseEvent* event) {
  // Other buttons are ignored; both handlers receive viewport coordinates.
  if (event->button() == Qt::LeftButton) OnLButtonDown(MouseKeyFlags(event), MousePoint(event));
  if (event->button() == Qt::RightButton) OnRButtonDown(MouseKeyFlags(event), MousePoint(event));
}

void CLumivaneView::mouseMoveEvent(QMouseEvent* event) { OnMouseMove(MouseKeyFlags(event), MousePoint(event)); }

void CLumivaneView::mouseReleaseEvent(QMouseEvent* event) {
  // Only the left button's release is forwarded, ending a compose drag.
  if (event->button() == Qt::LeftButton) OnLButtonUp(MouseKeyFlags(event), MousePoint(event));
}

void CLumivaneView::OnRButtonDown(UINT, CPoint point) {
  // Without the menu resource, no menu is shown.
  const MenuResource* menu = FindMenuResource(IDR_CONTEXT_MENU);
  if (!menu) return;
  // Shown also without an image; its items are then disabled.
  std::unique_ptr<QMenu> popup(BuildPopupMenu(*menu, 0, this, FrameRouting(this)));
  // The point is mapped from the viewport to the screen; exec blocks until the menu closes.
  if (popup) popup->exec(viewport()->mapToGlobal(QPoint(point.x, point.y)));
}
