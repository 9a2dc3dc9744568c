#include "platform/ui/qtdc.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>

namespace {
bool Holds32BitPixels(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return true;  // all three store 0xAARRGGBB; we write opaque pixels only
    default:
      return false;
  }
}

QImage BlackImage(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  if (!image.isNull()) image.fill(Qt::black);  // null when it could not be allocated
  return image;
}

// A context over a widget's backing image; releasing it asks the widget
// to show what was drawn.
class CSurfaceDC : public CQtDC {
 public:
  CSurfaceDC(std::shared_ptr<QImage> image, CSurfaceWidget* widget) : CQtDC(std::move(image)), widget_(widget) {}
  ~CSurfaceDC() override {
    if (widget_) widget_->update();
  }

 private:
  QPointer<CSurfaceWidget> widget_;
};

// A context over a backing image whose writes land only inside a region
// (its rectangles never overlap, so every pixel is written at most once).
class CClippedDC : public CQtDC {
 public:
  CClippedDC(std::shared_ptr<QImage> image, const QRegion& clip) : CQtDC(std::move(image)), clip_(clip) {}

 protected:
  void WriteSpan(int x, int y, int count, const COLORREF* colors) override {
    for (const QRect& r : clip_) {
      if (y < r.top() || y > r.bottom()) continue;
      const int from = std::max(x, r.left());
      const int to = std::min(x + count, r.right() + 1);
      if (from < to) CQtDC::WriteSpan(from, y, to - from, colors + (from - x));
    }
  }

 private:
  QRegion clip_;
};
}  // namespace

CQtDC::CQtDC(int width, int height) : image_(std::make_shared<QImage>(BlackImage(width, height))) {}

CQtDC::CQtDC(QImage* target) : CQtDC(std::shared_ptr<QImage>(target, [](QImage*) {})) {}

CQtDC::CQtDC(std::shared_ptr<QImage> target) : image_(std::move(target)) {
  if (!image_->isNull() && !Holds32BitPixels(*image_)) *image_ = image_->convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<CDC> CQtDC::CreateCompatibleMemoryDC(int width, int height) {
  return std::make_unique<CQtDC>(width, height);
}

CSize CQtDC::SurfaceSize() const {
  if (image_->isNull()) return {};
  return {image_->width(), image_->height()};
}

void CQtDC::ReadSpan(int x, int y, int count, COLORREF* out) const {
  const QRgb* line = reinterpret_cast<const QRgb*>(image_->constScanLine(y)) + x;
  for (int i = 0; i < count; ++i) out[i] = RGB(BYTE(qRed(line[i])), BYTE(qGreen(line[i])), BYTE(qBlue(line[i])));
}

void CQtDC::WriteSpan(int x, int y, int count, const COLORREF* colors) {
  QRgb* line = reinterpret_cast<QRgb*>(image_->scanLine(y)) + x;
  for (int i = 0; i < count; ++i) line[i] = qRgb(GetRValue(colors[i]), GetGValue(colors[i]), GetBValue(colors[i]));
}

CSurfaceWidget::CSurfaceWidget(QWidget* parent) : QWidget(parent), backing_(std::make_shared<QImage>()) {
  // The backing image covers the whole widget, so nothing needs erasing.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

std::unique_ptr<CDC> CSurfaceWidget::GetDC() {
  SyncBackingSize();
  return std::make_unique<CSurfaceDC>(backing_, this);
}

std::unique_ptr<CDC> CSurfaceWidget::GetPaintDC(const QRegion& clip) {
  SyncBackingSize();
  return std::make_unique<CClippedDC>(backing_, clip);
}

const QImage& CSurfaceWidget::BackingImage() {
  SyncBackingSize();
  return *backing_;
}

void CSurfaceWidget::paintEvent(QPaintEvent* event) {
  SyncBackingSize();
  QPainter painter(this);
  painter.drawImage(event->rect(), *backing_, event->rect());
}

void CSurfaceWidget::resizeEvent(QResizeEvent* event) {
  SyncBackingSize();
  QWidget::resizeEvent(event);
}

// A hidden widget gets its resize event only when it is shown, so the size
// is also checked whenever the backing image is used.
void CSurfaceWidget::SyncBackingSize() {
  const QSize size = this->size();
  if (backing_->size() == size || (size.isEmpty() && backing_->isNull())) return;
  *backing_ = size.isEmpty() ? QImage() : MakeBacking(size, *backing_);  // outstanding contexts see the new image
}

QColor CSurfaceWidget::BlankColor() const { return blank_.isValid() ? blank_ : palette().color(QPalette::Window); }

QImage CSurfaceWidget::MakeBacking(const QSize& size, const QImage& old) {
  // Keep what was drawn; the new parts show the blank colour.
  QImage next(size, QImage::Format_RGB32);
  if (next.isNull()) return next;
  next.fill(BlankColor());
  QPainter painter(&next);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, old);
  return next;
}

void TextOut(CDC* dc, int x, int y, const std::string& text) {
  if (!dc || text.empty()) return;
  QFont font = QGuiApplication::font();
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  const QString string = QString::fromStdString(text);
  QImage cell(metrics.horizontalAdvance(string), metrics.height(), QImage::Format_RGB32);
  if (cell.isNull()) return;
  cell.fill(Qt::white);
  {
    QPainter painter(&cell);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), string);
  }
  for (int j = 0; j < cell.height(); ++j) {
    const auto* row = reinterpret_cast<const QRgb*>(cell.constScanLine(j));
    for (int i = 0; i < cell.width(); ++i)
      dc->SetPixelV(x + i, y + j, RGB(qRed(row[i]), qGreen(row[i]), qBlue(row[i])));
  }
}
