// Device contexts over Qt images, and the widget that shows one.
//
// CQtDC draws into a QImage of 32-bit pixels (0xFFRRGGBB), either one it
// owns (a memory context) or one it is given (a control's backing image, a
// page to print). The pixel rules are CRasterDC's, shared with every other
// context, so a drawing gives the same pixels whatever the target.
//
// CSurfaceWidget is a control's surface: it keeps a persistent backing
// image of its own size, paints it on every paint event and hands out
// device contexts over it. Reads go to the backing image, never to the
// screen; what a context draws shows at the next repaint, which releasing
// the context requests.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/core/rasterdc.h"

class CQtDC : public CRasterDC {
 public:
  // A memory context owning a width x height image, black at first; a size
  // that is not positive, or too large to allocate, gives an empty surface.
  CQtDC(int width, int height);
  // Draws into target, which must outlive the context. An image that does
  // not hold 32-bit pixels is converted to them first.
  explicit CQtDC(QImage* target);
  // Shares the image with its other holders (a widget's backing store).
  explicit CQtDC(std::shared_ptr<QImage> target);

  std::unique_ptr<CDC> CreateCompatibleMemoryDC(int width, int height) override;
  CSize SurfaceSize() const override;

  const QImage& Image() const { return *image_; }

 protected:
  void ReadSpan(int x, int y, int count, COLORREF* out) const override;
  void WriteSpan(int x, int y, int count, const COLORREF* colors) override;

 private:
  std::shared_ptr<QImage> image_;
};

class CSurfaceWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CSurfaceWidget(QWidget* parent = nullptr);

  // A device context over the backing image. Releasing it (destroying it)
  // schedules a repaint of the widget; it stays usable after the widget is
  // gone, drawing into an image that nobody shows.
  std::unique_ptr<CDC> GetDC();
  // A device context over the backing image for the widget's own paint
  // handling, before the backing image is shown: it writes only inside clip,
  // and releasing it asks for no further repaint, since the paint under way
  // shows what it drew.
  std::unique_ptr<CDC> GetPaintDC(const QRegion& clip);

  const QImage& BackingImage();
  // The colour of parts of the backing image that nothing has drawn yet
  // (after a resize, for example); the palette's window colour by default.
  void SetBlankColor(const QColor& color) { blank_ = color; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The backing image for a new, non-empty size: by default what was drawn
  // so far at the top-left corner and the blank colour elsewhere. A control
  // that redraws itself whole after a resize makes a fresh one. A null image
  // stands for a size that cannot be allocated.
  virtual QImage MakeBacking(const QSize& size, const QImage& old);
  QColor BlankColor() const;

 private:
  void SyncBackingSize();

  std::shared_ptr<QImage> backing_;
  QColor blank_;
};

// Writes text (UTF-8) with its cell's top-left corner at (x, y), as a new
// device context does: the application's default font, black on an opaque
// white cell, no smoothing. Works on any context: the text is set pixel by
// pixel, and what falls outside the surface is dropped.
void TextOut(CDC* dc, int x, int y, const std::string& text);
