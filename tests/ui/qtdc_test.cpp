/*
 * Runs one drawing script on the Qt-backed context and on the plain bitmap context used in tests,
 * then compares every stored pixel between them. Further tests cover its size rules and how it
 * draws into a QImage the caller supplies. The widget tests drive the surface widget through
 * contexts: repainting when a context is released, a paint context clipped to a region that posts
 * no repaint, resizing, and a context that goes on working after its widget is deleted. The widget
 * suite makes sure a QApplication exists before its tests run.
 */
#include "platform/ui/qtdc.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <vector>

#include "engine/pmimage.h"
#include "tests/support/bitmap_dc.h"
#include "tests/support/paint_counter.h"
#include "tests/support/qt_app.h"

namespace {
// The width and height differ, so swapped axes would show in the full-pixel comparison.
constexpr int kW = 24;
constexpr int kH = 18;

// A DIB of w x h with a different colour in every pixel and non-zero
// padding, so that a misplaced read shows.
struct Dib {
  // Every byte starts as 0xA5, and then only the pixel bytes are overwritten, so the row padding
  // up to Stride24(w) stays non-zero. For example, at x=2, r=1 the pixel bytes become 37, 41 and
  // 225.
  Dib(int w, int h) : header(MakeBitmapHeader24(w, h)), bits(std::size_t(Stride24(w)) * h, 0xA5) {
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) {
        BYTE* p = &bits[std::size_t(r) * Stride24(w) + std::size_t(x) * 3];
        p[0] = BYTE(17 * x + 3 * r);
        p[1] = BYTE(40 * r + 1);
        p[2] = BYTE(250 - 9 * x - 7 * r);
      }
  }
  BITMAPINFOHEADER header;
  std::vector<BYTE> bits;
};

// Every operation of a context, with clipping on all sides, memory
// contexts and the image's own drawing.
void RunScript(CDC& dc) {
  const Dib dib(5, 4);
  const void* bits = dib.bits.data();
  dc.FillSolidRect(CRect(0, 0, kW, kH), RGB(1, 2, 3));
  // The rectangle starts left of the surface, so both contexts must clip it at x=0.
  dc.FillSolidRect(CRect(-3, 5, 7, 9), RGB(250, 10, 20));
  dc.StretchDIBits(2, 1, 13, 9, 0, 0, 5, 4, bits, dib.header);
  dc.StretchDIBits(-4, 12, 7, 3, 1, 1, 4, 3, bits, dib.header);
  // A negative source origin and a destination that runs past the right and bottom edges test
  // clipping on the source and the destination at once.
  dc.StretchDIBits(kW - 3, kH - 2, 9, 9, -2, -1, 6, 6, bits, dib.header);
  dc.SetDIBitsToDevice(10, 10, 5, 4, bits, dib.header);
  dc.SetPixelV(0, 0, RGB(7, 8, 9));
  dc.SetPixelV(kW - 1, kH - 1, 0x01ABCDEF);

  std::unique_ptr<CDC> memory = dc.CreateCompatibleMemoryDC(6, 5);
  memory->FillSolidRect(CRect(1, 1, 4, 4), RGB(0, 200, 100));
  memory->SetDIBitsToDevice(3, 2, 5, 4, bits, dib.header);
  // A source x of -1 reads left of the memory context, which tests clipping on the source side of
  // a blit.
  dc.BitBlt(12, 3, 8, 8, memory.get(), -1, 0);
  // This blit copies the context onto itself with overlap, so the result depends on copy order,
  // and both contexts must agree on it.
  dc.BitBlt(1, 2, 10, 10, &dc, 3, 1);

  CPmImage image;
  image.width = 12;
  image.height = 9;
  image.bytesPerPixel = 3;
  image.pixels = new BYTE[image.PlaneSize()]();
  const Dib plane(12, 9);
  std::copy(plane.bits.begin(), plane.bits.end(), image.pixels);
  // Scales of 1.6 and 0.7 test the image's drawing when enlarged and when reduced.
  image.Draw(&dc, 1.6f);
  image.Draw(&dc, 0.7f);
  image.DrawClipped(&dc, CRect(5, 4, 30, 30));
  image.DrawPreview(&dc, 7, 2, 12, 5);
}

// The Qt image's pixels read straight from its storage, as COLORREFs.
std::vector<COLORREF> StoredPixels(const QImage& image) {
  // Reading through QImage::pixel makes the result independent of the image's byte layout, and the
  // alpha is dropped.
  std::vector<COLORREF> pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      pixels.push_back(RGB(BYTE(qRed(p)), BYTE(qGreen(p)), BYTE(qBlue(p))));
    }
  return pixels;
}

TEST(QtDCTest, DrawsTheSamePixelsAsThePlainContext) {
  CBitmapDC plain(kW, kH);
  CQtDC qt(kW, kH);
  RunScript(plain);
  RunScript(qt);
  EXPECT_EQ(StoredPixels(qt.Image()), plain.Pixels());
  // (kW, 0) lies one past the right edge, so both contexts must give the same answer outside the
  // surface.
  for (const CPoint p : {CPoint(0, 0), CPoint(kW - 1, kH - 1), CPoint(13, 7), CPoint(kW, 0)})
    EXPECT_EQ(qt.GetPixel(p.x, p.y), plain.GetPixel(p.x, p.y));
}

TEST(QtDCTest, MemoryContextsStartBlackOrEmpty) {
  CQtDC dc(3, 2);
  EXPECT_EQ(dc.SurfaceSize(), CSize(3, 2));
  EXPECT_EQ(StoredPixels(dc.Image()), std::vector<COLORREF>(6, RGB(0, 0, 0)));
  // A zero or negative dimension gives a 0x0 surface. Fills on it do nothing, and GetPixel reports
  // CLR_INVALID.
  for (const CSize size : {CSize(0, 2), CSize(2, -1)}) {
    CQtDC empty(size.cx, size.cy);
    EXPECT_EQ(empty.SurfaceSize(), CSize(0, 0));
    empty.FillSolidRect(CRect(0, 0, 5, 5), RGB(1, 1, 1));
    EXPECT_EQ(empty.GetPixel(0, 0), CLR_INVALID);
  }
}

TEST(QtDCTest, DrawsIntoAGivenImage) {
  QImage rgb(4, 3, QImage::Format_RGB888);
  rgb.fill(QColor(10, 20, 30));
  CQtDC converted(&rgb);
  // The RGB888 image is converted in place to RGB32 and keeps its pixels. Drawing then lands in
  // the caller's own image.
  EXPECT_EQ(rgb.format(), QImage::Format_RGB32);
  EXPECT_EQ(converted.GetPixel(3, 2), RGB(10, 20, 30));
  converted.SetPixelV(1, 1, RGB(200, 100, 50));
  EXPECT_EQ(rgb.pixel(1, 1), qRgb(200, 100, 50));

  QImage argb(2, 2, QImage::Format_ARGB32);
  argb.fill(Qt::transparent);
  // An ARGB32 image keeps its format. Filled pixels become fully opaque, and untouched ones stay
  // transparent.
  CQtDC kept(&argb);
  kept.FillSolidRect(CRect(0, 0, 1, 2), RGB(1, 2, 3));
  EXPECT_EQ(argb.format(), QImage::Format_ARGB32);
  EXPECT_EQ(argb.pixel(0, 1), qRgb(1, 2, 3));  // opaque
  EXPECT_EQ(argb.pixel(1, 1), qRgba(0, 0, 0, 0));
}

class SurfaceWidgetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
};

TEST_F(SurfaceWidgetTest, PaintsItsBackingImage) {
  CSurfaceWidget widget;
  widget.resize(20, 10);
  {
    // The context is released at the end of this scope, before the grab, so the widget shows the
    // drawing.
    std::unique_ptr<CDC> dc = widget.GetDC();
    dc->FillSolidRect(CRect(0, 0, 20, 10), RGB(0, 0, 255));
    dc->SetPixelV(3, 4, RGB(255, 0, 0));
  }
  const QImage shot = widget.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(20, 10));
  EXPECT_EQ(shot.pixel(3, 4), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(19, 9), qRgb(0, 0, 255));
}

TEST_F(SurfaceWidgetTest, ResizingKeepsTheDrawingAndBlanksTheRest) {
  CSurfaceWidget widget;
  widget.SetBlankColor(QColor(9, 9, 9));
  widget.resize(8, 6);
  widget.GetDC()->FillSolidRect(CRect(0, 0, 8, 6), RGB(0, 255, 0));
  // The widget grows to 12 wide and shrinks to 4 high. Old pixels inside the new size stay, the
  // new columns take the blank colour, and row 4 falls outside the surface.
  widget.resize(12, 4);
  std::unique_ptr<CDC> dc = widget.GetDC();
  EXPECT_EQ(dc->GetPixel(7, 3), RGB(0, 255, 0));
  EXPECT_EQ(dc->GetPixel(8, 0), RGB(9, 9, 9));
  EXPECT_EQ(dc->GetPixel(0, 4), CLR_INVALID);
  EXPECT_EQ(widget.grab().toImage().pixel(11, 3), qRgb(9, 9, 9));
}

TEST_F(SurfaceWidgetTest, ReleasingAContextRepaintsTheWidget) {
  CSurfaceWidget widget;
  PaintCounter counter;
  widget.installEventFilter(&counter);
  widget.resize(10, 10);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  // Lets the paints from the first exposure settle, so the count taken next measures only the
  // repaint that releasing a context asks for.
  QTest::qWait(20);
  const int before = counter.paints;
  // The temporary context is destroyed at the end of this statement, and that release is what must
  // schedule the repaint.
  widget.GetDC()->SetPixelV(1, 1, RGB(1, 2, 3));
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }, 2000));
}

TEST_F(SurfaceWidgetTest, APaintContextWritesOnlyInsideItsRegionAndAsksForNoRepaint) {
  auto draw = [](CDC& dc) {
    const Dib dib(5, 4);
    dc.FillSolidRect(CRect(-2, -2, kW + 2, kH + 2), RGB(1, 2, 3));
    dc.StretchDIBits(2, 1, 13, 9, 0, 0, 5, 4, dib.bits.data(), dib.header);
    dc.SelectPen(CPen(PS_SOLID, RGB(200, 0, 100)));
    dc.MoveTo(0, kH - 1);
    dc.LineTo(kW, 0);
  };
  // The same drawing on a full bitmap over black gives the expected value of every pixel inside
  // the region.
  CBitmapDC full(kW, kH, RGB(0, 0, 0));
  draw(full);

  CSurfaceWidget widget;
  PaintCounter counter;
  widget.installEventFilter(&counter);
  widget.resize(kW, kH);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  widget.GetDC()->FillSolidRect(CRect(0, 0, kW, kH), RGB(9, 9, 9));
  const QRegion region = QRegion(3, 2, 10, 5) + QRegion(8, 6, 12, 9);  // overlapping rectangles
  // Delivers pending events, so paints caused by the fill are already counted before the snapshot.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  const int paints = counter.paints;
  // The fill reaches 2 pixels past every side and the line runs to x = kW, so the test checks
  // clipping to the region and not only to the surface.
  draw(*widget.GetPaintDC(region));
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  // An unchanged count shows that the paint context requested no repaint.
  EXPECT_EQ(counter.paints, paints);

  const QImage& backing = widget.BackingImage();
  const std::vector<COLORREF> drawn = full.Pixels();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const QRgb p = backing.pixel(x, y);
      // Inside the union of the two overlapping rectangles each pixel must match the full drawing.
      // Outside it, the earlier 9,9,9 fill must be untouched.
      const COLORREF expected = region.contains(QPoint(x, y)) ? drawn[std::size_t(y) * kW + x] : RGB(9, 9, 9);
      EXPECT_EQ(RGB(BYTE(qRed(p)), BYTE(qGreen(p)), BYTE(qBlue(p))), expected) << x << "," << y;
    }
}

TEST_F(SurfaceWidgetTest, AContextOutlivesItsWidget) {
  auto* widget = new CSurfaceWidget;
  widget->resize(5, 5);
  std::unique_ptr<CDC> dc = widget->GetDC();
  // The widget is gone before any drawing, so the context must hold the surface on its own.
  delete widget;
  dc->SetPixelV(2, 2, RGB(4, 5, 6));
  EXPECT_EQ(dc->GetPixel(2, 2), RGB(4, 5, 6));
}
}  // namespace
