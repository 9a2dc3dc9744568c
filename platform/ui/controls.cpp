/*
 * Implements the Qt widgets behind dialog controls and the CWnd-style wrappers that drive them. Pm
 * widgets add the behaviour the wrappers rely on: trackbar keys and page steps, radio groups kept
 * in a list instead of by parent widget, list boxes that stay silent while code changes them, and
 * an up-down control tied to a buddy text field. The wrappers reach their widget through widget_
 * or As<T>(), and most calls do nothing or return a neutral value (FALSE, 0, LB_ERR, an empty
 * rectangle) when the widget is missing or of another type. WidgetText and SetWidgetText choose by
 * widget class which text they read or write.
 */
#include "platform/ui/controls.h"

#include <QDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <climits>

#include "res/dialogs.h"

// Accepts optional blanks, one sign, at least one digit and optional trailing blanks, nothing
// else. Value is left unchanged when the text is not a number or its magnitude exceeds UINT_MAX.
// "4294967295" succeeds with a value above INT_MAX, while "-2147483649" fails the final INT_MIN
// check.
bool ParseIntText(const std::string& text, long long& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto blank = [&](std::size_t k) { return text[k] == ' ' || text[k] == '\t'; };
  while (i < n && blank(i)) ++i;
  bool negative = false;
  // A lone sign with no digits still fails at the firstDigit check below.
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const std::size_t firstDigit = i;
  long long v = 0;
  for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // Checked after every digit, so v never exceeds ten times UINT_MAX plus 9 and cannot overflow
    // long long.
    if (v > static_cast<long long>(UINT_MAX)) return false;
  }
  // Empty or blank-only text fails here.
  if (i == firstDigit) return false;
  while (i < n && blank(i)) ++i;
  // Any other character, such as the "a" in "12a" or an inner blank in "1 2", rejects the whole
  // text.
  if (i != n) return false;
  value = negative ? -v : v;
  return value >= INT_MIN;
}

// ---- PmTrackbar -------------------------------------------------------------

PmTrackbar::PmTrackbar(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
  // The original's defaults: range 0 to 100, line 1, page a fifth of the range;
  // a vertical trackbar has its minimum at the top.
  setRange(0, 100);
  setSingleStep(1);
  setPageStep(20);
  if (orientation == Qt::Vertical) setInvertedAppearance(true);
}

// The page step becomes a fifth of the span, at least 1: range 0..100 gives 20, 0..3 gives 1, and
// a reversed range also gives 1.
void PmTrackbar::SetRangeResettingPage(int minimum, int maximum) {
  setRange(minimum, maximum);
  setPageStep(std::max((maximum - minimum) / 5, 1));
}

namespace {
// QRect's right() is inclusive, so the exclusive CRect right is left plus width: QRect(10, 20, 5,
// 5) becomes (10, 20, 15, 25).
CRect ToCRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
}  // namespace

// The geometry comes from the active style with options filled from this slider's current state,
// so it changes with style, size and value.
QRect PmTrackbar::Part(QStyle::SubControl part) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, part, this);
}

// customDraw is emitted before the base class paints.
void PmTrackbar::paintEvent(QPaintEvent* event) {
  emit customDraw();
  QSlider::paintEvent(event);
}

// Base handling runs first so the value is final when releasedCapture is emitted; only left-button
// releases emit it.
void PmTrackbar::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit releasedCapture();
}

// Left and Up always decrease and Right and Down increase, whatever the orientation or inverted
// appearance; Page Up decreases by a page. Other keys go to QSlider and are not accepted here.
void PmTrackbar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
    case Qt::Key_Right:
    case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
    case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
    case Qt::Key_Home: triggerAction(SliderToMinimum); break;
    case Qt::Key_End: triggerAction(SliderToMaximum); break;
    default: QSlider::keyPressEvent(event); return;
  }
  event->accept();
}

// ---- PmEdit -----------------------------------------------------------------

PmEdit::PmEdit(QWidget* parent) : QLineEdit(parent) {
  // Every text change, whether typed or set by code, is forwarded as changed.
  connect(this, &QLineEdit::textChanged, this, &PmEdit::changed);
}

// Emits changed directly when the text is already equal, so callers get one notification either
// way.
void PmEdit::SetTextNotify(const QString& text) {
  if (text == this->text())
    emit changed();
  else
    setText(text);  // textChanged reports it
}

// ---- PmRadioButton ----------------------------------------------------------

PmRadioButton::PmRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  setAutoExclusive(false);  // groups follow the template, not the parent widget
}

// A click always leaves this button checked and unchecks every other live member of group_;
// members already destroyed are skipped through their QPointer.
void PmRadioButton::nextCheckState() {
  setChecked(true);
  for (const QPointer<PmRadioButton>& other : group_)
    if (other && other != this) other->setChecked(false);
}

// Arrow keys move to the next enabled, visible member of group_ in list order, wrapping around,
// and click it so it becomes checked and its click is signalled.
void PmRadioButton::keyPressEvent(QKeyEvent* event) {
  int direction = 0;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: direction = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: direction = 1; break;
    default: QRadioButton::keyPressEvent(event); return;
  }
  const int n = int(group_.size());
  int self = -1;
  // self stays -1 when this button is not in its own group; the loop below then does nothing, yet
  // the key is still accepted.
  for (int i = 0; i < n; ++i)
    if (group_[i] == this) self = i;
  for (int step = 1; self >= 0 && step < n; ++step) {
    // The double modulo keeps the index in range for backward steps: with n = 4, self = 0,
    // direction -1 and step 1, ((-1 % 4) + 4) % 4 = 3.
    PmRadioButton* next = group_[((self + direction * step) % n + n) % n];
    // Visibility is judged against the parent, so buttons count as visible before the dialog
    // itself is shown; hidden or disabled members are skipped.
    if (next && next->isEnabled() && next->isVisibleTo(next->parentWidget())) {
      next->setFocus(Qt::TabFocusReason);
      next->click();
      break;
    }
  }
  event->accept();
}

// ---- PmFrameStatic ----------------------------------------------------------

PmFrameStatic::PmFrameStatic(QWidget* parent) : CSurfaceWidget(parent) {}

// The previous backing is ignored; each new backing is a blank fill with a one-pixel black border.
// A null image (zero size or failed allocation) is returned unpainted.
QImage PmFrameStatic::MakeBacking(const QSize& size, const QImage&) {
  QImage next(size, QImage::Format_RGB32);
  // Painting on a null image is avoided by returning it here.
  if (next.isNull()) return next;
  next.fill(BlankColor());
  QPainter painter(&next);
  painter.setPen(Qt::black);
  // Width and height minus one keep the right and bottom border lines inside the image.
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return next;
}

// ---- list and combo boxes ---------------------------------------------------

PmListBox::PmListBox(QWidget* parent, bool sorted) : QListWidget(parent), PmEntryList(sorted) {
  // Row changes made by code are muted through quiet_, so selChange reports only changes from user
  // input.
  connect(this, &QListWidget::currentRowChanged, this, [this] {
    if (!quiet_) emit selChange();
  });
}

void PmListBox::InsertEntry(int index, const QString& text) {
  // Any currentRowChanged emitted during the insertion is muted.
  quiet_ = true;
  insertItem(index, text);
  quiet_ = false;
}

void PmListBox::RemoveEntry(int index) {
  quiet_ = true;
  // takeItem hands the item over, so it is deleted here; a current-row change caused by the
  // removal does not notify.
  delete takeItem(index);
  quiet_ = false;
}

void PmListBox::ClearEntries() {
  quiet_ = true;
  clear();
  quiet_ = false;
}

void PmListBox::Select(int index) {
  // Selecting by code never emits selChange; -1 clears the current row.
  quiet_ = true;
  setCurrentRow(index);
  quiet_ = false;
}

// Qt makes the clicked entry current (which notifies) before it highlights
// it; the highlight follows the selection once the click is handled.
void PmListBox::mousePressEvent(QMouseEvent* event) {
  if (!indexAt(event->position().toPoint()).isValid()) {
    // Below the entries: the list takes the focus, the selection stays.
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    event->accept();
    return;
  }
  QListWidget::mousePressEvent(event);
  // Re-syncs the highlight with the current row the press may have changed.
  HighlightSelection();
}

void PmListBox::mouseMoveEvent(QMouseEvent* event) {
  QListWidget::mouseMoveEvent(event);
  HighlightSelection();
}

void PmListBox::keyPressEvent(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  HighlightSelection();
}

// Keeps exactly the current entry highlighted, or nothing when there is no current entry; returns
// early when that already holds, so no selection change is made needlessly.
void PmListBox::HighlightSelection() {
  QItemSelectionModel* selection = selectionModel();
  const QModelIndex current = currentIndex();
  const QModelIndexList highlighted = selection->selectedIndexes();
  if (current.isValid() ? highlighted == QModelIndexList{current} : highlighted.isEmpty()) return;
  // quiet_ mutes any row-change notification raised while the selection is rewritten.
  quiet_ = true;
  if (current.isValid())
    selection->select(current, QItemSelectionModel::ClearAndSelect);
  else
    selection->clearSelection();
  quiet_ = false;
}

PmComboBox::PmComboBox(QWidget* parent, bool sorted) : QComboBox(parent), PmEntryList(sorted) {
  // activated is emitted only for user choices, so setCurrentIndex from code never emits
  // selChange.
  connect(this, &QComboBox::activated, this, &PmComboBox::selChange);
}

void PmComboBox::InsertEntry(int index, const QString& text) {
  // Qt selects the first entry put into an empty box; a drop-down list keeps
  // having no selection.
  const int selected = currentIndex();
  insertItem(index, text);
  // Restores the old selection shifted past the insertion: selected 2 and insert at 1 gives 3,
  // insert at 3 keeps 2, and no selection stays -1.
  setCurrentIndex(selected < 0 ? -1 : (selected >= index ? selected + 1 : selected));
}

// ---- PmUpDown ---------------------------------------------------------------

PmUpDown::PmUpDown(QWidget* parent, unsigned style) : QWidget(parent), style_(style) {}

// No order is required: lower may exceed upper, which reverses the step direction in Step; pos_ is
// not clamped again here.
void PmUpDown::SetRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
}

int PmUpDown::SetPos(int pos) {
  const int previous = pos_;
  // Clamped between the smaller and larger bound: range 10..0 and pos 15 gives 10. The return
  // value is the position before the call.
  pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
  // Through SetWidgetText, a PmEdit buddy emits changed even when its text already matches.
  if ((style_ & ctl::kSetBuddyInt) && buddy_) SetWidgetText(buddy_, QString::number(pos_));
  return previous;
}

// With kSetBuddyInt and a buddy, the buddy's text becomes the position when it parses and lies
// within the range; otherwise pos_ keeps its last value and error is TRUE. Without them, error is
// always FALSE.
int PmUpDown::GetPos(BOOL* error) {
  bool bad = false;
  if ((style_ & ctl::kSetBuddyInt) && buddy_) {
    long long v = 0;
    // The range is checked on the long long before the int cast, so a text of 4294967295 fails
    // instead of wrapping.
    if (ParseIntText(WidgetText(buddy_).toStdString(), v) && v >= std::min(lower_, upper_) &&
        v <= std::max(lower_, upper_))
      pos_ = int(v);
    else
      bad = true;
  }
  if (error) *error = bad ? TRUE : FALSE;
  return pos_;
}

// The event filter moves from the old buddy to the new one and is installed only with kArrowKeys;
// a null buddy just detaches.
void PmUpDown::SetBuddy(QWidget* buddy) {
  if (buddy_) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  if (buddy_ && (style_ & ctl::kArrowKeys)) buddy_->installEventFilter(this);
}

void PmUpDown::Step(int direction) {
  GetPos(nullptr);  // start from the buddy's value when it holds a valid one
  // With a reversed range an up step lowers the value: range 100..0 and direction 1 give delta -1.
  const int delta = (upper_ >= lower_ ? 1 : -1) * direction;
  const int next = std::clamp(pos_ + delta, std::min(lower_, upper_), std::max(lower_, upper_));
  // At a bound SetPos is skipped, so the buddy's text is not rewritten.
  if (next != pos_) SetPos(next);
}

// The top half draws the up arrow and the bottom half the down arrow; an odd height gives the
// extra pixel to the bottom, so height 21 splits into 10 and 11.
void PmUpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  const int half = height() / 2;
  option.rect = QRect(0, 0, width(), half);
  style()->drawPrimitive(QStyle::PE_IndicatorArrowUp, &option, &painter, this);
  option.rect = QRect(0, half, width(), height() - half);
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
}

void PmUpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Only left presses step: the upper half by +1, the lower half by -1, with y equal to height / 2
  // counting as lower.
  Step(event->position().y() < height() / 2 ? 1 : -1);
}

// Up and Down in the buddy are consumed and turned into steps; every other event reaches the buddy
// normally.
bool PmUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- text of any control ----------------------------------------------------

QString WidgetText(const QWidget* widget) {
  // Top-level widgets are checked before the control classes, so a widget shown as its own window
  // reports its title whatever its class.
  if (!widget) return {};
  if (widget->isWindow()) return widget->windowTitle();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
  return widget->windowTitle();  // controls that show no text still keep one
}

void SetWidgetText(QWidget* widget, const QString& text) {
  if (!widget) return;
  // PmEdit is tested before QLineEdit so setting an unchanged text still emits changed; a
  // QComboBox has no branch here and only gets its window title set.
  if (widget->isWindow())
    widget->setWindowTitle(text);
  else if (auto* pmEdit = qobject_cast<PmEdit*>(widget))
    pmEdit->SetTextNotify(text);
  else if (auto* edit = qobject_cast<QLineEdit*>(widget))
    edit->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(text);
  else if (auto* group = qobject_cast<QGroupBox*>(widget))
    group->setTitle(text);
  else
    widget->setWindowTitle(text);
}

// ---- CWnd ---------------------------------------------------------------------

int CWnd::GetDlgCtrlID() const { return widget_ ? widget_->property("pmCtrlId").toInt() : 0; }

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!widget_) return FALSE;
  // The return value is the previous disabled state, TRUE when the widget was disabled before.
  const BOOL wasDisabled = !widget_->isEnabled();
  widget_->setEnabled(enable != FALSE);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return widget_ && widget_->isEnabled(); }

BOOL CWnd::ShowWindow(int command) {
  if (!widget_) return FALSE;
  // isHidden reports only an explicit hide, so a child of a hidden window still counts as
  // previously visible; any command other than SW_HIDE shows the widget.
  const BOOL wasVisible = !widget_->isHidden();
  widget_->setVisible(command != SW_HIDE);
  return wasVisible;
}

// Unlike ShowWindow's result, isVisible is false when any ancestor is hidden.
BOOL CWnd::IsWindowVisible() const { return widget_ && widget_->isVisible(); }

void CWnd::SetWindowText(const std::string& text) { SetWidgetText(widget_, QString::fromStdString(text)); }

std::string CWnd::GetWindowText() const { return WidgetText(widget_).toStdString(); }

// The client rectangle always starts at 0, 0; no widget gives an empty rectangle.
void CWnd::GetClientRect(CRect* rect) const {
  *rect = widget_ ? CRect(0, 0, widget_->width(), widget_->height()) : CRect();
}

// Top-level windows include their frame; child widgets give their screen position and size without
// any frame.
void CWnd::GetWindowRect(CRect* rect) const {
  if (!widget_) {
    *rect = CRect();
    return;
  }
  *rect = ToCRect(widget_->isWindow() ? widget_->frameGeometry()
                                      : QRect(widget_->mapToGlobal(QPoint(0, 0)), widget_->size()));
}

// Converts screen to client coordinates: a rectangle at (300, 200) with the widget's origin at
// (250, 150) becomes (50, 50).
void CWnd::ScreenToClient(CRect* rect) const {
  if (!widget_) return;
  const QPoint origin = widget_->mapToGlobal(QPoint(0, 0));
  rect->OffsetRect(-origin.x(), -origin.y());
}

// For a child the position is in parent coordinates; repaint only queues an update.
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  if (!widget_) return;
  widget_->setGeometry(x, y, width, height);
  if (repaint) widget_->update();
}

// The erase flag is ignored; update queues a paint instead of painting now.
void CWnd::Invalidate(BOOL) {
  if (widget_) widget_->update();
}

void CWnd::InvalidateRect(const CRect* rect, BOOL erase) {
  if (!widget_) return;
  if (!rect)
    Invalidate(erase);
  else
    widget_->update(QRect(rect->left, rect->top, rect->Width(), rect->Height()));
}

// repaint paints at once, unlike Invalidate's queued update.
void CWnd::UpdateWindow() {
  if (widget_) widget_->repaint();
}

void CWnd::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

std::unique_ptr<CDC> CWnd::GetDC() const {
  // Only surface widgets hand out their own drawing context; other widgets, or none, get a CQtDC
  // built with 0, 0.
  if (auto* surface = qobject_cast<CSurfaceWidget*>(widget_.data())) return surface->GetDC();
  return std::make_unique<CQtDC>(0, 0);
}

// ---- CButton, CEdit -----------------------------------------------------------

UINT CButton::GetCheck() const {
  auto* button = As<QAbstractButton>();
  // Anything but a checked button, including a missing one, reads as BST_UNCHECKED.
  return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(UINT check) {
  // Any value other than BST_UNCHECKED checks the button.
  if (auto* button = As<QAbstractButton>()) button->setChecked(check != BST_UNCHECKED);
}

void CEdit::SetSel(int start, int end) {
  auto* edit = As<QLineEdit>();
  if (!edit) return;
  const int length = int(edit->text().size());
  // Any negative start clears the selection; an end that is negative or past the text selects to
  // the end, so SetSel(2, -1) on five characters selects three.
  if (start < 0) {  // -1 removes the selection
    edit->deselect();
    return;
  }
  if (end < 0 || end > length) end = length;
  edit->setSelection(start, end - start);
}

void CEdit::SetReadOnly(BOOL readOnly) {
  if (auto* edit = As<QLineEdit>()) edit->setReadOnly(readOnly != FALSE);
}

// ---- CSliderCtrl --------------------------------------------------------------

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw) {
  // Goes through SetRangeResettingPage, so setting the range also resets the page size to a fifth
  // of it; only PmTrackbar widgets respond here, while the getters read any QSlider.
  if (auto* slider = As<PmTrackbar>()) {
    slider->SetRangeResettingPage(minimum, maximum);
    if (redraw) slider->update();
  }
}

// The other bound is read back from the slider before the range is set again.
void CSliderCtrl::SetRangeMin(int minimum, BOOL redraw) { SetRange(minimum, GetRangeMax(), redraw); }
void CSliderCtrl::SetRangeMax(int maximum, BOOL redraw) { SetRange(GetRangeMin(), maximum, redraw); }

int CSliderCtrl::GetRangeMin() const { return Query<QSlider>([](QSlider* slider) { return slider->minimum(); }); }

int CSliderCtrl::GetRangeMax() const { return Query<QSlider>([](QSlider* slider) { return slider->maximum(); }); }

void CSliderCtrl::SetPos(int pos) {
  if (auto* slider = As<QSlider>()) slider->setValue(pos);
}

int CSliderCtrl::GetPos() const { return Query<QSlider>([](QSlider* slider) { return slider->value(); }); }

void CSliderCtrl::SetTicFreq(int frequency) {
  if (auto* slider = As<QSlider>()) slider->setTickInterval(frequency);
}

// Returns the previous page step, or 0 when the widget is not a slider.
int CSliderCtrl::SetPageSize(int size) {
  auto* slider = As<QSlider>();
  if (!slider) return 0;
  const int previous = slider->pageStep();
  slider->setPageStep(size);
  return previous;
}

int CSliderCtrl::GetPageSize() const { return Query<QSlider>([](QSlider* slider) { return slider->pageStep(); }); }

// Returns the previous line step, or 0 when the widget is not a slider.
int CSliderCtrl::SetLineSize(int size) {
  auto* slider = As<QSlider>();
  if (!slider) return 0;
  const int previous = slider->singleStep();
  slider->setSingleStep(size);
  return previous;
}

int CSliderCtrl::GetLineSize() const { return Query<QSlider>([](QSlider* slider) { return slider->singleStep(); }); }

void CSliderCtrl::GetThumbRect(CRect* rect) const {
  auto* slider = As<PmTrackbar>();
  *rect = slider ? ToCRect(slider->ThumbRect()) : CRect();
}

void CSliderCtrl::GetChannelRect(CRect* rect) const {
  auto* slider = As<PmTrackbar>();
  *rect = slider ? ToCRect(slider->ChannelRect()) : CRect();
}

// ---- CProgressCtrl ------------------------------------------------------------

void CProgressCtrl::SetRange(int lower, int upper) {
  if (auto* bar = As<QProgressBar>()) bar->setRange(lower, upper);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  lower = Query<QProgressBar>([](QProgressBar* bar) { return bar->minimum(); });
  upper = Query<QProgressBar>([](QProgressBar* bar) { return bar->maximum(); });
}

int CProgressCtrl::SetPos(int pos) {
  auto* bar = As<QProgressBar>();
  if (!bar) return 0;
  const int previous = GetPos();
  // The new position is clamped into the bar's range; the previous position is taken as GetPos
  // reports it.
  bar->setValue(std::clamp(pos, bar->minimum(), bar->maximum()));
  return previous;
}

int CProgressCtrl::GetPos() const {
  auto* bar = As<QProgressBar>();
  return bar ? std::max(bar->value(), bar->minimum()) : 0;  // a fresh bar reports its minimum
}

// Goes through SetPos, so the result is clamped and the previous position returned.
int CProgressCtrl::OffsetPos(int delta) { return SetPos(GetPos() + delta); }

// The step is kept as a dynamic property on the bar and reads as 10 until SetStep stores one, and
// for a missing bar.
int CProgressCtrl::Step() const {
  auto* bar = As<QProgressBar>();
  const QVariant step = bar ? bar->property("pmStep") : QVariant();
  return step.isValid() ? step.toInt() : 10;
}

int CProgressCtrl::SetStep(int step) {
  const int previous = Step();
  // SetStep returns the step in effect before the call, 10 when none was stored.
  if (auto* bar = As<QProgressBar>()) bar->setProperty("pmStep", step);
  return previous;
}

int CProgressCtrl::StepIt() {
  auto* bar = As<QProgressBar>();
  if (!bar) return 0;
  int next = GetPos() + Step();
  // Past the maximum the position wraps by the overshoot: range 0..100 at 95 with step 10 gives
  // 105, wrapped to 0 + 5 = 5.
  if (next > bar->maximum()) next = bar->minimum() + (next - bar->maximum());
  return SetPos(next);
}

// ---- CSpinButtonCtrl ----------------------------------------------------------

void CSpinButtonCtrl::SetRange(int lower, int upper) {
  if (auto* spin = As<PmUpDown>()) spin->SetRange(lower, upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  lower = Query<PmUpDown>([](PmUpDown* spin) { return spin->lower(); });
  upper = Query<PmUpDown>([](PmUpDown* spin) { return spin->upper(); });
}

// Returns the position PmUpDown::SetPos held before the call.
int CSpinButtonCtrl::SetPos(int pos) { return Query<PmUpDown>([pos](PmUpDown* spin) { return spin->SetPos(pos); }); }

int CSpinButtonCtrl::GetPos(BOOL* error) const {
  auto* spin = As<PmUpDown>();
  // A missing up-down reports an error and position 0.
  if (!spin) {
    if (error) *error = TRUE;
    return 0;
  }
  return spin->GetPos(error);
}

CWnd CSpinButtonCtrl::GetBuddy() const {
  auto* spin = As<PmUpDown>();
  // A missing up-down, or one without a buddy, gives a CWnd over a null widget.
  return CWnd(spin ? spin->buddy() : nullptr);
}

// ---- CListBox, CComboBox ----------------------------------------------------

PmEntryList* CListBox::Entries() const { return dynamic_cast<PmEntryList*>(GetWidget()); }

// Sorted lists insert after every entry comparing less or equal case-insensitively, so equal texts
// keep their insertion order: adding "b" to a, B, c places it between B and c. Unsorted lists
// append.
int CListBox::AddString(const std::string& text) {
  PmEntryList* list = Entries();
  if (!list) return LB_ERR;
  // Sorted: after every entry that does not sort after it, case ignored.
  const QString qtext = QString::fromStdString(text);
  int index = list->EntryCount();
  if (list->sorted()) {
    index = 0;
    while (index < list->EntryCount() && QString::compare(list->EntryText(index), qtext, Qt::CaseInsensitive) <= 0)
      ++index;
  }
  return InsertString(index, text);
}

// A negative index appends and an index past the end fails with LB_ERR; the index used is
// returned.
int CListBox::InsertString(int index, const std::string& text) {
  PmEntryList* list = Entries();
  if (!list || index > list->EntryCount()) return LB_ERR;
  if (index < 0) index = list->EntryCount();
  list->InsertEntry(index, QString::fromStdString(text));
  return index;
}

// Returns the number of entries left after removal, or LB_ERR for an index out of range.
int CListBox::DeleteString(int index) {
  PmEntryList* list = Entries();
  if (!list || index < 0 || index >= list->EntryCount()) return LB_ERR;
  list->RemoveEntry(index);
  return list->EntryCount();
}

void CListBox::ResetContent() {
  if (PmEntryList* list = Entries()) list->ClearEntries();
}

int CListBox::GetCount() const {
  PmEntryList* list = Entries();
  return list ? list->EntryCount() : 0;
}

// No selection reads as LB_ERR.
int CListBox::GetCurSel() const {
  PmEntryList* list = Entries();
  return list && list->Selection() >= 0 ? list->Selection() : LB_ERR;
}

// A negative index clears the selection and returns LB_ERR; an index past the end changes nothing
// and also returns LB_ERR.
int CListBox::SetCurSel(int index) {
  PmEntryList* list = Entries();
  if (!list || index >= list->EntryCount()) return LB_ERR;
  list->Select(index < 0 ? -1 : index);
  return index < 0 ? LB_ERR : index;
}

// An index out of range yields an empty string.
std::string CListBox::GetText(int index) const {
  PmEntryList* list = Entries();
  return list && index >= 0 && index < list->EntryCount() ? list->EntryText(index).toStdString() : "";
}
