#include "filters/spraymove/spraymovedlg.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstddef>

#include "engine/truncate.h"
#include "filters/common/thumbnailpoint.h"
#include "filters/spraymove/spraymove.h"
#include "platform/ui/qtdc.h"
#include "res/resource_spraymove.h"

namespace {

bool Usable(const CPmImage* image) { return image && image->pixels && image->width > 0 && image->height > 0; }

CSize WindowSize(const CWnd& window) {
  CRect r;
  window.GetWindowRect(&r);
  return r.Size();
}

// Moves a control to (x, y) of the dialog's client area, keeping its size.
void MoveKeepingSize(CWnd& control, int x, int y) {
  const CSize size = WindowSize(control);
  control.MoveWindow(x, y, size.cx, size.cy);
}

}  // namespace

CSprayMoveDlg::CSprayMoveDlg(QWidget* parent) : CPreviewDlg(IDD_SPRAY_MOVE, parent, PreviewVariant::kThumbnailOnly) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{2, 300, 10}, .result = &radius,
                 .control = &slider1, .readOutControl = &valueEdit1});
  MapNotify(CBN_SELCHANGE, IDC_COMBO, &CSprayMoveDlg::OnDirectionChange);
}

CSprayMoveDlg::~CSprayMoveDlg() = default;

void CSprayMoveDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_DIRECTION_LABEL, directionLabel);
  DDX_Control(pDX, IDC_COMBO, directionCombo);
  DDX_Control(pDX, IDOK, okButton);
  DDX_Control(pDX, IDCANCEL, cancelButton);
  DDX_Control(pDX, IDC_RADIUS_LABEL, radiusLabel);
  CPreviewDlg::DoDataExchange(pDX);
}

BOOL CSprayMoveDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  pointX = 0;
  pointY = 0;
  directionCombo.SetCurSel(0);
  direction = 0;
  LayOut();
  return TRUE;
}

// The dialog over the screen's available area but for 75 pixels on the
// left and right and 30 at the top and bottom; its controls in one row near
// its bottom, placed from its right edge; the preview above them, cut to
// the picture's scaled size.
void CSprayMoveDlg::LayOut() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  const int d = area.width() - 150;
  const int e = area.height() - 60;
  setFixedSize(d, e);
  move(area.x() + 75, area.y() + 30);

  const int row = e - 70;
  const int listWidth = WindowSize(directionCombo).cx;
  MoveKeepingSize(okButton, d - 220, row);
  MoveKeepingSize(cancelButton, d - 120, row);
  MoveKeepingSize(radiusLabel, d - 580, row);
  MoveKeepingSize(slider1, d - 550, row);
  MoveKeepingSize(valueEdit1, d - 535 + WindowSize(slider1).cx, row);
  MoveKeepingSize(directionCombo, d - 610 - listWidth, row);
  MoveKeepingSize(directionLabel, d - 650 - listWidth, row);

  // The preview keeps its place in the client area and grows to the
  // dialog's size less the margins and the row of controls.
  const CRect place = ThumbnailRect();
  thumbnailStatic.MoveWindow(place.left, place.top, d - 36, e - 100);
  const CPmImage* image = GetPreviewImage();
  if (!Usable(image)) return;
  CRect client;
  thumbnailStatic.GetClientRect(&client);
  const float s = ThumbnailScale(client.Width(), client.Height(), image->width, image->height);
  previewWidth = image->width;
  previewHeight = image->height;
  if (s < 1) {
    previewWidth = TruncToInt(double(s) * image->width);
    previewHeight = TruncToInt(double(s) * image->height);
  }
  thumbnailStatic.MoveWindow(place.left, place.top, previewWidth, previewHeight);
  sourceCache.clear();
}

void CSprayMoveDlg::OnDirectionChange() {
  direction = directionCombo.GetCurSel();
  RequestRepaint();
}

bool CSprayMoveDlg::AsksForPoint() const { return direction == int(SprayMoveDirection::kFromPoint); }

// The scaffold draws the scaled picture and, unless a click holds the
// mouse, the filtered one over it; the hint goes on top of either.
void CSprayMoveDlg::OnPaint() {
  CPreviewDlg::OnPaint();
  if (!AsksForPoint() || !Usable(GetPreviewImage())) return;
  std::unique_ptr<CDC> dc = thumbnailStatic.GetDC();
  CRect client;
  thumbnailStatic.GetClientRect(&client);
  TextOut(dc.get(), 2, client.Height() - 20, kClickHint);
}

void CSprayMoveDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  const double s = LastThumbnailScale();
  PreviewSprayMove(TruncToInt(pointX * s), TruncToInt(s * pointY), memDC, previewDC, width, height,
                   TruncToInt(s * positions[0]));
}

void CSprayMoveDlg::PreviewSprayMove(int px, int py, CDC* source, CDC* target, int w, int h, int radius) {
  if (w <= 0 || h <= 0) return;
  const std::size_t rowBytes = std::size_t(w) * 3;
  if (sourceCache.empty() || cacheWidth_ != w || cacheHeight_ != h) {
    sourceCache.assign(rowBytes * std::size_t(h), 0);
    cacheWidth_ = w;
    cacheHeight_ = h;
    for (int i = 0; i < h; ++i) {
      BYTE* p = sourceCache.data() + std::size_t(i) * rowBytes;
      for (int x = 0; x < w; ++x, p += 3) {
        const COLORREF c = source->GetPixel(x, h - 1 - i);
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
      }
    }
  }
  std::vector<BYTE> out;
  PreviewSprayMoveCache(sourceCache, out, w, h, SprayMoveDirection(direction), radius, px, py);
  for (int i = 0; i < h; ++i) {
    const BYTE* p = out.data() + std::size_t(i) * rowBytes;
    for (int x = 0; x < w; ++x, p += 3) target->SetPixelV(x, h - 1 - i, RGB(p[2], p[1], p[0]));
  }
}

void CSprayMoveDlg::OnLButtonDown(UINT, CPoint point) {
  if (AsksForPoint() && ThumbnailRect().PtInRect(point)) SetCapture();
}

// A drag shows the unfiltered picture: the repaint runs no preview while
// the mouse is held.
void CSprayMoveDlg::OnMouseMove(UINT, CPoint) {
  if (AsksForPoint() && HasCapture()) RequestRepaint();
}

void CSprayMoveDlg::OnLButtonUp(UINT, CPoint point) {
  if (!AsksForPoint() || !HasCapture()) return;
  ReleaseCapture();
  if (const CPmImage* image = GetPreviewImage(); Usable(image)) {
    const CPoint p = ThumbnailClickToImage(point, ThumbnailRect(), image->width, image->height);
    pointX = p.x;
    pointY = p.y;
  }
  RequestRepaint();
}
