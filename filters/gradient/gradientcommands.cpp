// The gradient family's commands. Each gradient opens the two-colour dialog
// in its mode and runs the black-base or the white-base method of its shape
// with the point its mode takes (column, stored row).
#include "filters/gradient/gradientcommands.h"

#include "app/doc.h"
#include "app/filtercommand.h"
#include "engine/pmimage.h"
#include "filters/common/twocolordlg.h"
#include "filters/gradient/gradientpreview.h"
#include "res/commands.h"

namespace {

// The image's point of a mode from its width and height.
enum class Point { kNone, kCentre, kBottomRight, kBottomLeft, kTopRight, kTopLeft };

// Converts a mode's corner or centre into a column and stored row, with stored row 0 at the bottom
// of the image; a 5 x 4 image gives the centre (2, 2), the bottom-right (4, 0) and the top-left
// (0, 3).
CPoint PointOf(Point point, int w, int h) {
  switch (point) {
    case Point::kCentre:
      return {w / 2, h / 2};
    case Point::kBottomRight:
      return {w - 1, 0};
    case Point::kBottomLeft:
      return {0, 0};
    case Point::kTopRight:
      return {w - 1, h - 1};
    case Point::kTopLeft:
      return {0, h - 1};
    case Point::kNone:
      break;
  }
  // Reached only for kNone, which the horizontal and vertical modes pass; their methods ignore the
  // point, so (0, 0) never reaches the image.
  return {0, 0};
}

using Method = void (*)(CPmImage&, bool black, COLORREF color2, COLORREF color1, CPoint point, double bias);

// The straight gradients take no point; the unnamed CPoint parameter lets them share the Method
// signature with the point shapes.
void Horizontal(CPmImage& i, bool black, COLORREF c2, COLORREF c1, CPoint, double b) {
  black ? i.ApplyGradientLeftRightBlack(c2, c1, b) : i.ApplyGradientLeftRightWhite(c2, c1, b);
}
// The black flag picks between the two base methods of the same shape; the colours are passed in
// the order colour 2 then colour 1, as every method here expects.
void Vertical(CPmImage& i, bool black, COLORREF c2, COLORREF c1, CPoint, double b) {
  black ? i.ApplyGradientTopBottomBlack(c2, c1, b) : i.ApplyGradientTopBottomWhite(c2, c1, b);
}
// The circle modes use both coordinates, so the same method serves the centre and the four corner
// commands.
void Circle(CPmImage& i, bool black, COLORREF c2, COLORREF c1, CPoint p, double b) {
  black ? i.ApplyGradientCircleBlack(c2, c1, p.x, p.y, b) : i.ApplyGradientCircleWhite(c2, c1, p.x, p.y, b);
}
// Only the column is passed on; the row of the point plays no part in this shape.
void CentreColumn(CPmImage& i, bool black, COLORREF c2, COLORREF c1, CPoint p, double b) {
  black ? i.ApplyGradientCentreSidesBlack(c2, c1, p.x, b) : i.ApplyGradientCentreSidesWhite(c2, c1, p.x, b);
}
// Only the stored row is passed on; the column of the point plays no part in this shape.
void CentreRow(CPmImage& i, bool black, COLORREF c2, COLORREF c1, CPoint p, double b) {
  black ? i.ApplyGradientCentreTopBottomBlack(c2, c1, p.y, b) : i.ApplyGradientCentreTopBottomWhite(c2, c1, p.y, b);
}
// The FromPoint methods serve the diagonal corner modes and the centre-to-all-sides mode alike,
// differing only in the point given.
void Square(CPmImage& i, bool black, COLORREF c2, COLORREF c1, CPoint p, double b) {
  black ? i.ApplyGradientFromPointBlack(c2, c1, p.x, p.y, b) : i.ApplyGradientFromPointWhite(c2, c1, p.x, p.y, b);
}

// Without an image it returns before the dialog is made, so no dialog opens.
void RunGradient(CFamilyCommands& doc, int mode, Method method, Point point) {
  if (!doc.image) return;
  CTwoColorDlg dialog;
  dialog.mode = mode;
  // The lambda reads the dialog by reference, so it uses the colours, base and bias held when it
  // runs. A baseIndex of 1 selects the black base, and any other value the white one.
  doc.RunDialogCommand(dialog, {"グラデーション", HeightTimes(2)}, [&] {
    CPmImage& image = *doc.image;
    // The point is worked out from the image's size when the lambda runs, not when the command
    // starts.
    method(image, dialog.baseIndex == 1, dialog.color2, dialog.color1, PointOf(point, image.width, image.height),
           dialog.biasFactor);
  });
}

using FadeMethod = void (*)(CPmImage&, COLORREF colour, CPoint centre, double bias);

// The fades read colour 2 and the bias; the base plays no part.
void RunFade(CFamilyCommands& doc, int mode, FadeMethod method) {
  // Same guard as the gradients: with no image nothing opens.
  if (!doc.image) return;
  CTwoColorDlg dialog;
  dialog.mode = mode;
  doc.RunDialogCommand(dialog, {"フェードアウト", HeightTimes(2)}, [&] {
    CPmImage& image = *doc.image;
    // Always hands over the centre and colour 2; only the circle fade uses the point, and colour 1
    // and the base are never read.
    method(image, dialog.color2, PointOf(Point::kCentre, image.width, image.height), dialog.biasFactor);
  });
}

}  // namespace

// Each construction registers the gradient previews, before any of this family's commands can open
// the dialog.
CGradientCommands::CGradientCommands(CLumivaneDoc& doc) : CFamilyCommands(doc) { gradient::RegisterGradientPreviews(); }

DEFINE_FAMILY_COMMANDS(Gradient, CGradientCommands)

BEGIN_COMMAND_MAP(CGradientCommands, CFamilyCommands)
ON_COMMAND(ID_GRADIENT_LEFT_TO_RIGHT, &CGradientCommands::OnGradientLeftToRight)
ON_COMMAND(ID_GRADIENT_TOP_TO_BOTTOM, &CGradientCommands::OnGradientTopToBottom)
ON_COMMAND(ID_GRADIENT_CENTER_TO_CIRCLE, &CGradientCommands::OnGradientCenterToCircle)
ON_COMMAND(ID_GRADIENT_CIRCLE_BOTTOM_RIGHT, &CGradientCommands::OnGradientCircleBottomRight)
ON_COMMAND(ID_GRADIENT_CIRCLE_BOTTOM_LEFT, &CGradientCommands::OnGradientCircleBottomLeft)
ON_COMMAND(ID_GRADIENT_CENTER_TO_LEFT_RIGHT, &CGradientCommands::OnGradientCenterToLeftRight)
ON_COMMAND(ID_GRADIENT_CENTER_TO_TOP_BOTTOM, &CGradientCommands::OnGradientCenterToTopBottom)
ON_COMMAND(ID_GRADIENT_CIRCLE_TOP_RIGHT, &CGradientCommands::OnGradientCircleTopRight)
ON_COMMAND(ID_GRADIENT_CIRCLE_TOP_LEFT, &CGradientCommands::OnGradientCircleTopLeft)
ON_COMMAND(ID_GRADIENT_BOTTOM_RIGHT_TO_TOP_LEFT, &CGradientCommands::OnGradientBottomRightToTopLeft)
ON_COMMAND(ID_GRADIENT_TOP_RIGHT_TO_BOTTOM_LEFT, &CGradientCommands::OnGradientTopRightToBottomLeft)
ON_COMMAND(ID_GRADIENT_TOP_LEFT_TO_BOTTOM_RIGHT, &CGradientCommands::OnGradientTopLeftToBottomRight)
ON_COMMAND(ID_GRADIENT_BOTTOM_LEFT_TO_TOP_RIGHT, &CGradientCommands::OnGradientBottomLeftToTopRight)
ON_COMMAND(ID_GRADIENT_CENTER_TO_ALL_SIDES, &CGradientCommands::OnGradientCenterToAllSides)
ON_COMMAND(ID_GRADIENT_FADE_RIGHT, &CGradientCommands::OnGradientFadeRight)
ON_COMMAND(ID_GRADIENT_FADE_DOWN, &CGradientCommands::OnGradientFadeDown)
ON_COMMAND(ID_GRADIENT_FADE_CIRCLE, &CGradientCommands::OnGradientFadeCircle)
ON_COMMAND(ID_GRADIENT_FADE_LEFT, &CGradientCommands::OnGradientFadeLeft)
ON_COMMAND(ID_GRADIENT_FADE_UP, &CGradientCommands::OnGradientFadeUp)
END_COMMAND_MAP()

void CGradientCommands::OnGradientLeftToRight() { RunGradient(*this, 2, Horizontal, Point::kNone); }
// The dialog mode numbers run 2 to 15 for the gradients and 19 to 23 for the fades; the mode
// decides how the dialog presents itself.
void CGradientCommands::OnGradientTopToBottom() { RunGradient(*this, 3, Vertical, Point::kNone); }
void CGradientCommands::OnGradientCenterToCircle() { RunGradient(*this, 4, Circle, Point::kCentre); }
void CGradientCommands::OnGradientCircleBottomRight() { RunGradient(*this, 5, Circle, Point::kBottomRight); }
void CGradientCommands::OnGradientCircleBottomLeft() { RunGradient(*this, 6, Circle, Point::kBottomLeft); }
void CGradientCommands::OnGradientCenterToLeftRight() { RunGradient(*this, 7, CentreColumn, Point::kCentre); }
void CGradientCommands::OnGradientCenterToTopBottom() { RunGradient(*this, 8, CentreRow, Point::kCentre); }
void CGradientCommands::OnGradientCircleTopRight() { RunGradient(*this, 9, Circle, Point::kTopRight); }
void CGradientCommands::OnGradientCircleTopLeft() { RunGradient(*this, 10, Circle, Point::kTopLeft); }
void CGradientCommands::OnGradientBottomRightToTopLeft() { RunGradient(*this, 11, Square, Point::kBottomRight); }
void CGradientCommands::OnGradientTopRightToBottomLeft() { RunGradient(*this, 12, Square, Point::kTopRight); }
// The crossed pair: the top-left command opens mode 14, the bottom-left
// command mode 13.
void CGradientCommands::OnGradientTopLeftToBottomRight() { RunGradient(*this, 14, Square, Point::kTopLeft); }
// Shares the Square method with its crossed partner; only the corner and the mode number differ.
void CGradientCommands::OnGradientBottomLeftToTopRight() { RunGradient(*this, 13, Square, Point::kBottomLeft); }
// With the centre point, the square shape's distance is the larger of the column and row offsets,
// so the colours change in square rings.
void CGradientCommands::OnGradientCenterToAllSides() { RunGradient(*this, 15, Square, Point::kCentre); }

// The straight fades discard the point the runner passes and take only colour and bias.
void CGradientCommands::OnGradientFadeRight() {
  RunFade(*this, 19, [](CPmImage& i, COLORREF c, CPoint, double b) { i.ApplyFadeRight(c, b); });
}
void CGradientCommands::OnGradientFadeDown() {
  RunFade(*this, 20, [](CPmImage& i, COLORREF c, CPoint, double b) { i.ApplyFadeDown(c, b); });
}
void CGradientCommands::OnGradientFadeCircle() {
  // The circle fades from the image centre, a stored row counted from the bottom; for a 5 x 4
  // image that is column 2, row 2.
  RunFade(*this, 21, [](CPmImage& i, COLORREF c, CPoint p, double b) { i.ApplyFadeCircle(c, p.x, p.y, b); });
}
void CGradientCommands::OnGradientFadeLeft() {
  RunFade(*this, 22, [](CPmImage& i, COLORREF c, CPoint, double b) { i.ApplyFadeLeft(c, b); });
}
void CGradientCommands::OnGradientFadeUp() {
  RunFade(*this, 23, [](CPmImage& i, COLORREF c, CPoint, double b) { i.ApplyFadeUp(c, b); });
}
