// Controls of the dialog kit: the Qt widgets a dialog template's controls
// become, with the behaviour the dialogs are written against, and the thin
// wrappers (CWnd, CSliderCtrl, ...) the dialog code uses to reach them.
//
// A wrapper holds nothing but a guarded pointer to its widget: all state
// lives in the widget, so any number of wrappers may name one control, and a
// wrapper whose control is gone does nothing (getters return 0 or "").
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/core/wintypes.h"
#include "platform/ui/qtdc.h"

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
constexpr int LB_ERR = -1;
constexpr int CB_ERR = -1;

// Reads a whole text as an integer: optional blanks, an optional sign,
// decimal digits, optional blanks; nothing else. False for anything else or
// for a value beyond the 32-bit range (signed or unsigned).
bool ParseIntText(const std::string& text, long long& value);

// ---- widgets ------------------------------------------------------------------

// Trackbar. Announces every repaint (customDraw: read-outs follow drags, keys,
// page clicks and programmatic moves) and every left-button release on it
// (releasedCapture: after drags and page clicks alike, never after keys).
// Keys move as on the original platform: Left/Up and PageUp decrease,
// Right/Down and PageDown increase, Home and End go to the ends.
class PmTrackbar : public QSlider {
  Q_OBJECT
 public:
  PmTrackbar(Qt::Orientation orientation, QWidget* parent);
  // A new range resets the page size to a fifth of the range (at least 1).
  void SetRangeResettingPage(int minimum, int maximum);
  QRect ThumbRect() const { return Part(QStyle::SC_SliderHandle); }
  QRect ChannelRect() const { return Part(QStyle::SC_SliderGroove); }

 signals:
  void customDraw();
  void releasedCapture();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect Part(QStyle::SubControl part) const;
};

// Single-line edit that reports a change also when the program sets the text,
// even the same text again.
class PmEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit PmEdit(QWidget* parent);
  void SetTextNotify(const QString& text);

 signals:
  void changed();
};

// Check box that a click anywhere in its rectangle toggles.
class PmCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Radio button that checking unchecks the others of its group; clicking a
// checked one keeps it checked; arrow keys move to the next one of the group
// and check it. A click anywhere in its rectangle counts.
class PmRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  PmRadioButton(const QString& text, QWidget* parent);
  void SetGroup(std::vector<QPointer<PmRadioButton>> group) { group_ = std::move(group); }

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<QPointer<PmRadioButton>> group_;
};

// Black-frame static: a one-pixel black outline, transparent to the mouse.
// The thumbnails and previews of the filter dialogs are drawn into it, so it
// shows a surface: the outline is drawn into the backing image, which
// drawings then cover, and a resize starts afresh.
class PmFrameStatic : public CSurfaceWidget {
  Q_OBJECT
 public:
  explicit PmFrameStatic(QWidget* parent);

 protected:
  QImage MakeBacking(const QSize& size, const QImage& old) override;
};

// What list boxes and drop-down lists share: texts by index, at most one
// selected. Changes made through it notify nothing.
class PmEntryList {
 public:
  explicit PmEntryList(bool sorted) : sorted_(sorted) {}
  virtual ~PmEntryList() = default;
  bool sorted() const { return sorted_; }
  virtual int EntryCount() const = 0;
  virtual QString EntryText(int index) const = 0;
  virtual void InsertEntry(int index, const QString& text) = 0;  // the selection stays on its entry
  virtual void RemoveEntry(int index) = 0;
  virtual void ClearEntries() = 0;
  virtual int Selection() const = 0;  // -1: none
  virtual void Select(int index) = 0;  // -1: none

 private:
  bool sorted_;
};

// List box. selChange: the user changed the selection. The highlighted
// entry is always the selection: a click on the empty area below the
// entries changes nothing, and a handler of selChange that selects another
// entry (the history list's way of refusing a jump) is not undone by the
// rest of the click.
class PmListBox : public QListWidget, public PmEntryList {
  Q_OBJECT
 public:
  PmListBox(QWidget* parent, bool sorted);
  int EntryCount() const override { return count(); }
  QString EntryText(int index) const override { return item(index)->text(); }
  void InsertEntry(int index, const QString& text) override;
  void RemoveEntry(int index) override;
  void ClearEntries() override;
  int Selection() const override { return currentRow(); }
  void Select(int index) override;

 signals:
  void selChange();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Highlights the selected entry alone (none without a selection).
  void HighlightSelection();

  bool quiet_ = false;  // set while the program changes the list
};

// Drop-down list. selChange: the user chose an entry.
class PmComboBox : public QComboBox, public PmEntryList {
  Q_OBJECT
 public:
  PmComboBox(QWidget* parent, bool sorted);
  int EntryCount() const override { return count(); }
  QString EntryText(int index) const override { return itemText(index); }
  void InsertEntry(int index, const QString& text) override;
  void RemoveEntry(int index) override { removeItem(index); }
  void ClearEntries() override { clear(); }
  int Selection() const override { return currentIndex(); }
  void Select(int index) override { setCurrentIndex(index); }

 signals:
  void selChange();
};

// Up-down arrows with an optional buddy. The range runs from lower to upper
// (either way round: the up arrow moves towards upper); 100 to 0 until set.
// With the set-buddy-int style every position change writes the position
// into the buddy as plain digits, and a read takes the buddy's text, which
// must be an integer inside the range.
class PmUpDown : public QWidget {
  Q_OBJECT
 public:
  PmUpDown(QWidget* parent, unsigned style);
  void SetRange(int lower, int upper);
  int lower() const { return lower_; }
  int upper() const { return upper_; }
  int SetPos(int pos);  // returns the previous position
  int GetPos(BOOL* error);
  void SetBuddy(QWidget* buddy);
  QWidget* buddy() const { return buddy_; }
  // One step: +1 as the up arrow, -1 as the down arrow.
  void Step(int direction);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  unsigned style_;
  int lower_ = 100;
  int upper_ = 0;
  int pos_ = 0;
  QPointer<QWidget> buddy_;
};

// The text a control shows (caption of a dialog), and setting it.
QString WidgetText(const QWidget* widget);
void SetWidgetText(QWidget* widget, const QString& text);

// ---- wrappers -----------------------------------------------------------------

class CWnd {
 public:
  CWnd() = default;
  explicit CWnd(QWidget* widget) : widget_(widget) {}
  virtual ~CWnd() = default;

  void Attach(QWidget* widget) { widget_ = widget; }
  QWidget* GetWidget() const { return widget_; }
  int GetDlgCtrlID() const;

  // Returns TRUE when the window was disabled before.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  // SW_HIDE or SW_SHOW; returns TRUE when the window was visible before.
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  // Client rectangle: (0, 0, width, height). Window rectangle: in screen
  // coordinates, frame included for a top-level window.
  void GetClientRect(CRect* rect) const;
  void GetWindowRect(CRect* rect) const;
  // Screen coordinates to the window's client coordinates.
  void ScreenToClient(CRect* rect) const;
  // Position in the parent's client coordinates.
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  virtual void Invalidate(BOOL erase = TRUE);
  virtual void InvalidateRect(const CRect* rect, BOOL erase = TRUE);
  void UpdateWindow();
  void SetFocus();
  // A device context over the window's surface, for controls that show
  // what is drawn into them (black-frame statics); any other window gives a
  // context over an empty surface, which draws nothing. Releasing (deleting)
  // it shows the drawing.
  std::unique_ptr<CDC> GetDC() const;

 protected:
  template <class W>
  W* As() const {
    return qobject_cast<W*>(widget_.data());
  }
  // f(widget) when the control is a W, else a zero value.
  template <class W, class F>
  auto Query(F f) const -> decltype(f(static_cast<W*>(nullptr))) {
    W* widget = As<W>();
    return widget ? f(widget) : decltype(f(widget)){};
  }

 private:
  QPointer<QWidget> widget_;
};

class CStatic : public CWnd {};

class CButton : public CWnd {
 public:
  UINT GetCheck() const;
  void SetCheck(UINT check);
};

class CEdit : public CWnd {
 public:
  void SetSel(int start, int end);  // end -1: to the end of the text
  void SetReadOnly(BOOL readOnly = TRUE);
};

class CSliderCtrl : public CWnd {
 public:
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  void SetRangeMin(int minimum, BOOL redraw = FALSE);
  void SetRangeMax(int maximum, BOOL redraw = FALSE);
  int GetRangeMin() const;
  int GetRangeMax() const;
  void SetPos(int pos);
  int GetPos() const;
  void SetTicFreq(int frequency);
  int SetPageSize(int size);  // returns the previous page size
  int GetPageSize() const;
  int SetLineSize(int size);  // returns the previous line size
  int GetLineSize() const;
  // The thumb and the channel it slides in, in the control's client coordinates.
  void GetThumbRect(CRect* rect) const;
  void GetChannelRect(CRect* rect) const;
};

class CProgressCtrl : public CWnd {
 public:
  void SetRange(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  int SetPos(int pos);  // returns the previous position
  int GetPos() const;
  int OffsetPos(int delta);
  int SetStep(int step);
  int StepIt();  // advances by the step (10 until set), wrapping at the end
 private:
  int Step() const;
};

class CSpinButtonCtrl : public CWnd {
 public:
  void SetRange(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  int SetPos(int pos);
  // The position; with a buddy integer, the buddy's value, and *error TRUE
  // (position meaningless) when that text is no integer inside the range.
  int GetPos(BOOL* error = nullptr) const;
  CWnd GetBuddy() const;
};

// List boxes and drop-down lists (LB_ERR and CB_ERR are the same -1).
class CListBox : public CWnd {
 public:
  int AddString(const std::string& text);  // sorted position with the sort style
  int InsertString(int index, const std::string& text);  // index -1: at the end
  int DeleteString(int index);  // returns the remaining count, LB_ERR for a bad index
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;  // LB_ERR when none
  int SetCurSel(int index);  // -1 clears; LB_ERR for a bad index or -1
  std::string GetText(int index) const;

 private:
  PmEntryList* Entries() const;
};

class CComboBox : public CListBox {
 public:
  std::string GetLBText(int index) const { return GetText(index); }
};
