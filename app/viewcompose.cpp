// The compose tools' mouse handling on the view. A drag from the button's
// press to its release shapes the mask: a ramp along a line (tools 1 to 4
// and 7) or a region (rectangles 5 and 8, ellipses 6 and 9). While the
// button is held a rubber band follows the mouse, drawn with a white pen in
// XOR so that drawing it again erases it.
#include <algorithm>
#include <climits>
#include <memory>

#include "app/doc.h"
#include "app/mainframe.h"
#include "app/view.h"
#include "engine/truncate.h"

namespace {
enum class Rubber { None, Line, Rectangle, Ellipse };

Rubber RubberOfTool(int tool) {
  switch (tool) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7: return Rubber::Line;
    case 5:
    case 8: return Rubber::Rectangle;
    case 6:
    case 9: return Rubber::Ellipse;
    default: return Rubber::None;
  }
}

int ComposeTool() { return g_pMainFrame ? g_pMainFrame->composeTool : 0; }

int SumToInt(long long value) { return int(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// Client pixel to image pixel: trunc(c / zoom) + scroll position (rows from
// the top; not limited to the image).
int ToImage(int client, float zoom, int scroll) {
  return SumToInt((long long)TruncToInt(double(client) / double(zoom)) + scroll);
}

// Image pixel back to the window: trunc((p - scroll position) * zoom).
int ToWindow(int image, int scroll, float zoom) { return TruncToInt(double((long long)image - scroll) * double(zoom)); }

CPoint ImagePoint(const CLumivaneView& view, CPoint client) {
  const CPoint scroll = view.GetScrollPosition();
  return {ToImage(client.x, view.zoom, scroll.x), ToImage(client.y, view.zoom, scroll.y)};
}

CPoint WindowPoint(const CLumivaneView& view, CPoint image) {
  const CPoint scroll = view.GetScrollPosition();
  return {ToWindow(image.x, scroll.x, view.zoom), ToWindow(image.y, scroll.y, view.zoom)};
}

// The rubber line of a line tool from the drag's start towards current:
// along the row for tool 1, along the column for tool 2.
void DrawRubberLine(const CLumivaneView& view, CDC& dc, int tool, CPoint start, CPoint current) {
  CPoint end = current;
  if (tool == 1) end.y = start.y;
  if (tool == 2) end.x = start.x;
  const CPoint from = WindowPoint(view, start);
  const CPoint to = WindowPoint(view, end);
  dc.MoveTo(from.x, from.y);
  dc.LineTo(to.x, to.y);
}

void DrawRubberShape(const CLumivaneView& view, CDC& dc, Rubber shape, CPoint start, CPoint end) {
  const CPoint a = WindowPoint(view, start);
  const CPoint b = WindowPoint(view, end);
  if (shape == Rubber::Rectangle) dc.Rectangle(a.x, a.y, b.x, b.y);
  if (shape == Rubber::Ellipse) dc.Ellipse(a.x, a.y, b.x, b.y);
}
}  // namespace

void CLumivaneView::OnLButtonDown(UINT flags, CPoint point) {
  if (!doc_ || !doc_->image) return;
  dragStart = ImagePoint(*this, point);
  // The first move erases a rubber line to the current point: it starts
  // as a line of no length, which draws nothing.
  dragCurrent = dragStart;
  SetCapture();
}

void CLumivaneView::OnMouseMove(UINT flags, CPoint point) {
  if (!doc_ || !doc_->image) return;
  const int tool = ComposeTool();
  const Rubber rubber = RubberOfTool(tool);
  std::unique_ptr<CDC> dc = GetDC();
  if (dc) {
    dc->SelectPen(CPen(PS_SOLID, RGB(255, 255, 255)));
    dc->SetROP2(R2_XORPEN);
    if (rubber == Rubber::Line && HasCapture()) DrawRubberLine(*this, *dc, tool, dragStart, dragCurrent);
  }
  dragCurrent = ImagePoint(*this, point);
  if (!dc || !HasCapture()) return;
  if (rubber == Rubber::Line) {
    DrawRubberLine(*this, *dc, tool, dragStart, dragCurrent);
  } else if (rubber != Rubber::None) {
    if (lastRubberEnd != CPoint(-1, -1)) DrawRubberShape(*this, *dc, rubber, dragStart, lastRubberEnd);
    DrawRubberShape(*this, *dc, rubber, dragStart, dragCurrent);
    lastRubberEnd = dragCurrent;
  }
}

// The gradient builders count rows from the bottom, as H - y: the top row
// (y = 0) becomes H. The region builders take rows from the top.
void CLumivaneView::OnLButtonUp(UINT flags, CPoint point) {
  if (doc_ && doc_->image && HasCapture()) {
    dragEnd = ImagePoint(*this, point);
    const CRect imageRect = GetImageRect();
    CPmImage& image = *doc_->image;
    const int h = image.height;
    const int sx = dragStart.x, sy = dragStart.y, ex = dragEnd.x, ey = dragEnd.y;
    const int tool = ComposeTool();
    const Rubber shape = RubberOfTool(tool);
    if (shape == Rubber::Rectangle || shape == Rubber::Ellipse) {
      // Tools 5 and 6 replace the mask by the region, 8 and 9 add it.
      CRgn region;
      if (shape == Rubber::Rectangle)
        region.CreateRectRgn(sx, sy, ex, ey);
      else
        region.CreateEllipticRgn(sx, sy, ex, ey);
      if (tool < 7)
        image.SetMaskRegion(&region);
      else
        image.AddMaskRegion(&region);
    }
    switch (tool) {
      case 1: image.SetMaskGradientHorizontal(sx, ex, 0, 255); break;
      case 2: image.SetMaskGradientVertical(h - sy, h - ey, 0, 255); break;
      case 3: image.SetMaskGradientLine(sx, h - sy, ex, h - ey, 0, 255); break;
      case 4: image.SetMaskGradientRadial(sx, h - sy, ex, h - ey, 0, 255); break;
      case 7: image.AddMaskGradientRadial(sx, h - sy, ex, h - ey, 0, 255); break;
      default: break;
    }
    if (shape != Rubber::None) InvalidateRect(imageRect);
  }
  ReleaseCapture();
  dragStart = dragCurrent = dragEnd = CPoint(0, 0);
  lastRubberEnd = CPoint(-1, -1);
}
