// The one view: the document's image fit to the window or at 1:1 with
// scroll bars, or one of its other planes; the pop-up menu; the compose
// tools' mouse handling; printing.
#pragma once

#include <QAbstractScrollArea>
#include <QRegion>
#include <memory>

#include "platform/core/dc.h"
#include "platform/ui/command.h"

class CLumivaneDoc;
class CSurfaceWidget;
class QPaintDevice;

// What the view shows (its displayMode): one plane, or the image.
constexpr int kShowBase = 1;   // the base plane (the background)
constexpr int kShowOver = 2;   // the over plane
constexpr int kShowMask = 3;   // the mask plane
constexpr int kShowImage = 4;  // the current plane: the image every step shows

class CLumivaneView : public QAbstractScrollArea, public CCmdTarget {
  Q_OBJECT
 public:
  explicit CLumivaneView(CLumivaneDoc* doc, QWidget* parent = nullptr);
  ~CLumivaneView() override;

  CLumivaneDoc* GetDocument() const { return doc_; }

  // ---- members named by the rest of the program ----------------------------
  bool fitToWindow;
  float zoom = 100.0f;
  int displayMode = kShowBase;  // kShowBase .. kShowImage
  CPoint dragStart;
  CPoint dragCurrent;
  CPoint dragEnd;
  CPoint lastRubberEnd{-1, -1};

  void OnInitialUpdate();
  void UpdateZoom();
  void UpdateScrollSizes();
  CRect GetImageRect() const;
  void SaveFitSetting();
  // Paints the view into pDC: grey background, the image or plane by
  // displayMode, then returns the bottom bar to idle.
  void OnDraw(CDC* pDC);

  // ---- window services used by the document's commands -------------------
  void Invalidate(bool erase = true);
  void InvalidateRect(const CRect& rect, bool erase = true);
  // The bounding rectangle of the parts waiting to be redrawn; empty when
  // the view shows all it should.
  CRect GetUpdateRect() const;
  CRect GetClientRect() const;
  CPoint GetScrollPosition() const;
  // A device context over what the view shows, for rubber-band drawing;
  // what it draws stays until the next repaint.
  std::unique_ptr<CDC> GetDC();
  void SetCapture();
  void ReleaseCapture();
  bool HasCapture() const;

  // Compose-tool mouse handling (client coordinates).
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);

  // Prints one page on a printer (or any paint device): what OnDraw paints
  // over the client area, scaled to the page's resolution and fitted to
  // the page.
  void Print(QPaintDevice* page);

 protected:
  DECLARE_COMMAND_MAP()
  void OnViewFit();
  void OnUpdateViewFit(CCmdUI* ui);
  void OnViewActualSize();
  void OnUpdateViewActualSize(CCmdUI* ui);
  void OnViewBackgroundPlane();
  void OnUpdateViewBackgroundPlane(CCmdUI* ui);
  void OnViewOverPlane();
  void OnUpdateViewOverPlane(CCmdUI* ui);
  void OnViewMaskPlane();
  void OnUpdateViewMaskPlane(CCmdUI* ui);
  void OnViewComposite();
  void OnUpdateViewComposite(CCmdUI* ui);
  void OnFilePrint();

  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void OnRButtonDown(UINT flags, CPoint point);
  void OnSize();
  // Draws the parts of the view that were invalidated into its surface.
  void RedrawInvalidated();
  void SetScrollSizes(CSize total);
  void UpdateScrollBars();
  void SetFitToWindow(bool fit);
  void SetDisplayMode(int mode);
  void UpdateDisplayModeUI(CCmdUI* ui, int mode);

  CLumivaneDoc* doc_;
  CSurfaceWidget* surface_;  // the viewport: what the view shows
  QRegion invalid_;          // parts whose OnDraw is due
  CSize scrollTotal_;
  bool capture_ = false;
};

extern CLumivaneView* g_pView;
