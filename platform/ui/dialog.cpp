#include "platform/ui/dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QWindow>
#include <climits>

#include "platform/core/uihooks.h"
#include "platform/ui/modalcursor.h"

namespace {
// The framework's own validation messages.
constexpr const char* kParseIntMessage = "整数を入力してください。";
constexpr const char* kIntRangeMessage = "%1 から %2 までの整数を入力してください。";

// The screen resolution dialog fonts are sized for.
constexpr int kLogPixels = 96;

// Fonts the templates name that this system has under another name.
struct FontAlias {
  const char* name;
  const char* family;
};
constexpr FontAlias kFontAliases[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
};

// Thrown by CDataExchange::Fail and caught by UpdateData: it never leaves
// the kit.
struct DataExchangeFailure {};

QPointer<QWidget> g_mainWnd;

// Loading a member into a control leaves text that is already right alone,
// so an unchanged field reports no change.
void SetTextIfDifferent(QWidget* widget, const QString& text) {
  if (WidgetText(widget) != text) SetWidgetText(widget, text);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

UINT MouseKeyFlags(const QMouseEvent* event) {
  UINT flags = 0;
  if (event->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (event->buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (event->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (event->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

CPoint MousePoint(const QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  return {p.x(), p.y()};
}

// ---- units and fonts ------------------------------------------------------------

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const long long product = static_cast<long long>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const long long magnitude = product < 0 ? -product : product;
  const long long divisor = denominator < 0 ? -static_cast<long long>(denominator) : denominator;
  long long q = (magnitude + divisor / 2) / divisor;
  if (negative) q = -q;
  if (q > INT_MAX || q < INT_MIN) return -1;
  return static_cast<int>(q);
}

QFont DialogFont(const char* name, int points) {
  QString family = QString::fromUtf8(name);
  for (const FontAlias& alias : kFontAliases)
    if (family == QString::fromUtf8(alias.name)) family = QString::fromUtf8(alias.family);
  QFont font(family);
  font.setPixelSize(MulDiv(points, kLogPixels, 72));
  return font;
}

QFont ApplicationFont() {
  // A font set in pixels has no point size, and the page preview of the
  // print dialogs draws at a quarter of it. Given in points at the screen's
  // resolution, the same pixel size renders alike and scales as Qt expects.
  QFont font = DialogFont(kDialogFontName, kDialogFontPoints);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : kLogPixels;
  font.setPointSizeF(font.pixelSize() * 72.0 / dpi);
  return font;
}

DialogUnits DialogUnits::ForFont(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(width / 26 + 1) / 2, metrics.height()};
}

CRect DialogUnits::ControlRect(int x, int y, int cx, int cy) const {
  const int left = ToPixelsX(x);
  const int top = ToPixelsY(y);
  return {left, top, left + ToPixelsX(cx), top + ToPixelsY(cy)};
}

Qt::WindowFlags ModalDialogFlags() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void UseModalDialogTitleBar(QWidget* dialog) {
  if (dialog) dialog->setWindowFlags(ModalDialogFlags());
}

void AfxSetMainWnd(QWidget* window) { g_mainWnd = window; }
QWidget* AfxGetMainWnd() { return g_mainWnd; }

// ---- data exchange ---------------------------------------------------------------

struct CDialog::Control {
  const DialogControl* def;
  QWidget* widget;  // a child of the dialog
  std::unique_ptr<CWnd> wrapper;
};

QWidget* CDataExchange::PrepareCtrl(int id, bool optional) {
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  const CDialog::Control* control = optional ? m_pDlgWnd->FindControl(id) : m_pDlgWnd->UsedControl(id);
  return control ? control->widget : nullptr;
}

QWidget* CDataExchange::PrepareEditCtrl(int id) {
  QWidget* widget = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return widget;
}

void CDataExchange::Fail() {
  if (const CDialog::Control* control = m_pDlgWnd->FindControl(m_idLastControl)) {
    control->widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control->widget); edit && m_bEditLastControl) edit->selectAll();
  }
  throw DataExchangeFailure{};
}

// A binding only: a variant of a dialog may do without the control.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control) { control.Attach(pDX->PrepareCtrl(id, true)); }

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  QWidget* widget = pDX->PrepareEditCtrl(id);
  if (!widget) return;
  if (!pDX->m_bSaveAndValidate) {
    SetTextIfDifferent(widget, QString::number(value));
    return;
  }
  long long parsed = 0;
  if (!ParseIntText(WidgetText(widget).toStdString(), parsed) || parsed > INT_MAX) {
    AfxMessageBox(kParseIntMessage, MB_ICONEXCLAMATION);
    pDX->Fail();
  }
  value = static_cast<int>(parsed);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
  QWidget* widget = pDX->PrepareEditCtrl(id);
  if (!widget) return;
  if (pDX->m_bSaveAndValidate)
    value = WidgetText(widget).toStdString();
  else
    SetTextIfDifferent(widget, QString::fromStdString(value));
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  auto* button = qobject_cast<QAbstractButton*>(pDX->PrepareCtrl(id));
  if (!button) return;
  if (pDX->m_bSaveAndValidate)
    value = button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
  else
    button->setChecked(value != BST_UNCHECKED);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  pDX->PrepareCtrl(id);
  const auto& controls = pDX->m_pDlgWnd->controls_;
  std::size_t first = 0;
  while (first < controls.size() && controls[first].def->id != id) ++first;
  if (first == controls.size()) return;
  if (pDX->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (std::size_t i = first; i < controls.size(); ++i) {
    if (i > first && (controls[i].def->style & ctl::kGroup)) break;
    if (controls[i].def->kind != ControlKind::kRadioButton) continue;
    auto* radio = static_cast<QAbstractButton*>(controls[i].widget);
    if (pDX->m_bSaveAndValidate) {
      if (radio->isChecked()) value = index;
    } else {
      radio->setChecked(index == value);
    }
    ++index;
  }
}

void DDX_Slider(CDataExchange* pDX, int id, int& value) {
  auto* slider = qobject_cast<QSlider*>(pDX->PrepareCtrl(id));
  if (!slider) return;
  if (pDX->m_bSaveAndValidate)
    value = slider->value();
  else
    slider->setValue(value);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
  CComboBox combo;
  combo.Attach(pDX->PrepareCtrl(id));
  if (pDX->m_bSaveAndValidate)
    index = combo.GetCurSel();
  else
    combo.SetCurSel(index);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum) {
  if (!pDX->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  std::string message = ReplaceAll(kIntRangeMessage, "%1", std::to_string(minimum));
  AfxMessageBox(ReplaceAll(message, "%2", std::to_string(maximum)), MB_ICONEXCLAMATION);
  pDX->Fail();
}

// ---- CDialog: life cycle --------------------------------------------------------

CDialog::CDialog(int templateId, QWidget* parent) : CDialog(FindDialogTemplate(templateId), parent) {}

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent) : CDialog(&dialogTemplate, parent) {}

CDialog::CDialog(const DialogTemplate* dialogTemplate, QWidget* parent)
    : QDialog(nullptr), CWnd(this), template_(dialogTemplate), parent_(parent) {
  setMouseTracking(true);  // mouse moves reach OnMouseMove without a button held
}

CDialog::~CDialog() {
  bindings_.clear();
  DestroyControls();
}

QWidget* CDialog::Owner() const {
  if (parent_) return parent_;
  // The last active dialog of the program when one runs, else its main window.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) return modal;
  if (g_mainWnd) return g_mainWnd;
  QWidget* active = QApplication::activeWindow();
  return active != this ? active : nullptr;
}

bool CDialog::BuildWindow(QWidget* owner) {
  if (!template_) return false;
  DestroyControls();
  const DialogTemplate& t = *template_;

  const bool child = t.style & dlgstyle::kChild;
  if (child) {
    setParent(owner, Qt::Widget);
  } else {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if (t.style & dlgstyle::kCaption) flags |= Qt::WindowTitleHint;
    if (t.style & dlgstyle::kSysMenu) flags |= Qt::WindowCloseButtonHint;
    // Owned, not parented: the owner keeps the dialog above it, but neither
    // deletes it (the object may be on the caller's stack) nor disables it
    // when the owner is disabled during a command, as owned windows on the
    // original platform stay enabled too.
    setParent(nullptr, flags);
    winId();  // the native window, to be owned
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    windowHandle()->setTransientParent(ownerWindow ? ownerWindow->windowHandle() : nullptr);
  }

  setFont(DialogFont(t.fontName, t.fontPoints));
  units_ = DialogUnits::ForFont(font());
  setWindowTitle(QString::fromUtf8(t.caption));
  setFixedSize(units_.ToPixelsX(t.cx), units_.ToPixelsY(t.cy));
  if (child) {
    move(units_.ToPixelsX(t.x), units_.ToPixelsY(t.y));
  } else if (owner) {
    // Centred over the owner (the templates place every dialog at 0, 0).
    const QPoint centre = owner->window()->frameGeometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
  }

  for (const DialogControl& def : t.controls) CreateControl(def);
  LinkControls();
  return true;
}

void CDialog::CreateControl(const DialogControl& def) {
  const QString text = QString::fromUtf8(def.text);
  const int id = def.id;
  const unsigned style = def.style;
  auto notify = [this, id](int code) { return [this, id, code] { SendNotify(id, code); }; };
  QWidget* widget = nullptr;
  std::unique_ptr<CWnd> wrapper;
  bool focusable = true;
  bool mouseThrough = false;  // statics let the mouse through to the dialog, as on the original platform

  switch (def.kind) {
    case ControlKind::kStaticText: {
      auto* label = new QLabel(text, this);
      label->setWordWrap(true);
      const Qt::Alignment horizontal = (style & ctl::kAlignRight)    ? Qt::AlignRight
                                       : (style & ctl::kAlignCenter) ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft;
      label->setAlignment(horizontal | Qt::AlignTop);
      widget = label;
      wrapper = std::make_unique<CStatic>();
      focusable = false;
      mouseThrough = true;
      break;
    }
    case ControlKind::kGroupBox:
      widget = new QGroupBox(text, this);
      wrapper = std::make_unique<CButton>();
      focusable = false;
      mouseThrough = true;
      break;
    case ControlKind::kPushButton:
    case ControlKind::kDefPushButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton: {
      QAbstractButton* button = nullptr;
      if (def.kind == ControlKind::kCheckBox) {
        button = new PmCheckBox(text, this);
      } else if (def.kind == ControlKind::kRadioButton) {
        button = new PmRadioButton(text, this);
      } else {
        auto* push = new QPushButton(text, this);
        // Enter is handled by the dialog (keyPressEvent): Qt would otherwise
        // promote the first button to default when the template names none.
        push->setAutoDefault(false);
        push->setDefault(def.kind == ControlKind::kDefPushButton);
        button = push;
      }
      connect(button, &QAbstractButton::clicked, this, notify(BN_CLICKED));
      widget = button;
      wrapper = std::make_unique<CButton>();
      break;
    }
    case ControlKind::kEdit: {
      auto* edit = new PmEdit(this);
      edit->setText(text);
      edit->setFrame(style & ctl::kBorder);
      edit->setReadOnly(style & ctl::kReadOnly);
      edit->setAlignment(Qt::AlignVCenter | ((style & ctl::kAlignRight) ? Qt::AlignRight : Qt::AlignLeft));
      if (style & ctl::kNumber)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
      connect(edit, &PmEdit::changed, this, notify(EN_CHANGE));
      widget = edit;
      wrapper = std::make_unique<CEdit>();
      break;
    }
    case ControlKind::kTrackbar: {
      auto* slider = new PmTrackbar((style & ctl::kVertical) ? Qt::Vertical : Qt::Horizontal, this);
      slider->setTickPosition((style & ctl::kNoTicks)     ? QSlider::NoTicks
                              : (style & ctl::kTicksBoth) ? QSlider::TicksBothSides
                                                          : QSlider::TicksBelow);
      connect(slider, &PmTrackbar::customDraw, this, notify(NM_CUSTOMDRAW));
      connect(slider, &PmTrackbar::releasedCapture, this, notify(NM_RELEASEDCAPTURE));
      widget = slider;
      wrapper = std::make_unique<CSliderCtrl>();
      break;
    }
    case ControlKind::kFrame:
      widget = new PmFrameStatic(this);
      wrapper = std::make_unique<CStatic>();
      focusable = false;
      mouseThrough = true;
      break;
    case ControlKind::kProgress: {
      auto* bar = new QProgressBar(this);
      bar->setTextVisible(false);
      bar->setOrientation((style & ctl::kVertical) ? Qt::Vertical : Qt::Horizontal);
      bar->setRange(0, 100);
      bar->setValue(0);
      widget = bar;
      wrapper = std::make_unique<CProgressCtrl>();
      focusable = false;
      break;
    }
    case ControlKind::kListBox: {
      auto* list = new PmListBox(this, style & ctl::kSort);
      list->setFrameShape((style & ctl::kBorder) ? QFrame::Box : QFrame::NoFrame);
      list->setVerticalScrollBarPolicy((style & ctl::kVScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
      widget = list;
      wrapper = std::make_unique<CListBox>();
      break;
    }
    case ControlKind::kComboBox:
      widget = new PmComboBox(this, style & ctl::kSort);
      wrapper = std::make_unique<CComboBox>();
      break;
    case ControlKind::kUpDown:
      widget = new PmUpDown(this, style);
      wrapper = std::make_unique<CSpinButtonCtrl>();
      focusable = false;
      break;
  }

  widget->setProperty("pmCtrlId", id);
  wrapper->Attach(widget);
  const CRect r = units_.ControlRect(def.x, def.y, def.cx, def.cy);
  // A drop-down list's cy is its height with the list open.
  const int height = def.kind == ControlKind::kComboBox ? std::min(widget->sizeHint().height(), r.Height())
                                                        : r.Height();
  widget->setGeometry(r.left, r.top, r.Width(), height);
  widget->setFocusPolicy(!focusable ? Qt::NoFocus : (style & ctl::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
  widget->setAttribute(Qt::WA_TransparentForMouseEvents, mouseThrough);
  if (def.kind == ControlKind::kGroupBox) widget->lower();  // drawn behind the controls it frames
  widget->setEnabled(!(style & ctl::kDisabled));
  widget->setVisible(!(style & ctl::kHidden));

  if (auto* entries = dynamic_cast<CListBox*>(wrapper.get()))
    for (const char* item : def.items) entries->AddString(item);
  // Connected after the entries are in, so that filling them notifies nothing.
  if (auto* list = qobject_cast<PmListBox*>(widget); list && (style & ctl::kNotify))
    connect(list, &PmListBox::selChange, this, notify(LBN_SELCHANGE));
  if (auto* combo = qobject_cast<PmComboBox*>(widget))
    connect(combo, &PmComboBox::selChange, this, notify(CBN_SELCHANGE));

  controls_.push_back({&def, widget, std::move(wrapper)});
}

void CDialog::LinkControls() {
  // Radio groups: a group runs from a control that starts one up to the next.
  std::vector<QPointer<PmRadioButton>> group;
  auto closeGroup = [&group] {
    for (const QPointer<PmRadioButton>& radio : group) radio->SetGroup(group);
    group.clear();
  };
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const Control& c = controls_[i];
    if (c.def->style & ctl::kGroup) closeGroup();
    if (c.def->kind == ControlKind::kRadioButton) group.push_back(static_cast<PmRadioButton*>(c.widget));
    // An up-down's automatic buddy is the control created just before it.
    if (c.def->kind == ControlKind::kUpDown && (c.def->style & ctl::kAutoBuddy) && i > 0) {
      auto* spin = static_cast<PmUpDown*>(c.widget);
      QWidget* buddy = controls_[i - 1].widget;
      spin->SetBuddy(buddy);
      if (c.def->style & ctl::kAlignRight) {
        const QRect b = buddy->geometry();
        const int w = spin->width();
        buddy->setGeometry(b.x(), b.y(), std::max(b.width() - w, 0), b.height());
        spin->setGeometry(b.x() + std::max(b.width() - w, 0), b.y(), w, b.height());
      }
    }
  }
  closeGroup();
}

void CDialog::DestroyControls() {
  for (Control& c : controls_) delete c.widget;
  controls_.clear();
}

void CDialog::InitDialog() {
  if (!OnInitDialog()) return;
  // Focus to the first control reached with Tab.
  for (const Control& c : controls_) {
    if ((c.def->style & ctl::kTabStop) && c.widget->isEnabled() && !c.widget->isHidden()) {
      c.widget->setFocus(Qt::TabFocusReason);
      if (auto* edit = qobject_cast<QLineEdit*>(c.widget)) edit->selectAll();
      break;
    }
  }
}

int CDialog::DoModal() {
  if (!BuildWindow(Owner())) return -1;
  InitDialog();
  ModalArrowCursor arrow;
  return exec();
}

BOOL CDialog::Create() {
  if (!BuildWindow(parent_)) return FALSE;
  InitDialog();
  show();
  return TRUE;
}

void CDialog::EndDialog(int result) { done(result); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const DataExchangeFailure&) {
    return FALSE;
  }
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

// ---- CDialog: controls ----------------------------------------------------------

namespace {
MissingControlHook& MissingControl() {
  static MissingControlHook hook;
  return hook;
}
}  // namespace

void SetMissingControlHook(MissingControlHook hook) { MissingControl() = std::move(hook); }

const CDialog::Control* CDialog::FindControl(int id) const {
  for (const Control& c : controls_)
    if (c.def->id == id) return &c;
  return nullptr;
}

// GetDlgItem may ask for a control a dialog's variant does without; the
// exchange and the item texts, checks and numbers need theirs.
const CDialog::Control* CDialog::UsedControl(int id) const {
  const Control* c = FindControl(id);
  if (!c && MissingControl() && !controls_.empty()) MissingControl()(template_ ? template_->id : 0, id);
  return c;
}

CWnd* CDialog::GetDlgItem(int id) const {
  const Control* c = FindControl(id);
  return c ? c->wrapper.get() : nullptr;
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
  if (const Control* c = UsedControl(id)) SetWidgetText(c->widget, QString::fromStdString(text));
}

std::string CDialog::GetDlgItemText(int id) const {
  const Control* c = UsedControl(id);
  return c ? WidgetText(c->widget).toStdString() : "";
}

void CDialog::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  SetDlgItemText(id, isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value));
}

UINT CDialog::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  long long v = 0;
  const bool ok = UsedControl(id) && ParseIntText(GetDlgItemText(id), v) &&
                  (isSigned ? v <= INT_MAX : v >= 0);
  if (translated) *translated = ok ? TRUE : FALSE;
  return ok ? static_cast<UINT>(v) : 0;
}

void CDialog::CheckDlgButton(int id, UINT check) {
  if (const Control* c = UsedControl(id))
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) button->setChecked(check != BST_UNCHECKED);
}

UINT CDialog::IsDlgButtonChecked(int id) const {
  const Control* c = UsedControl(id);
  auto* button = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
  return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

void CDialog::MapDialogRect(CRect* rect) const {
  rect->SetRect(units_.ToPixelsX(rect->left), units_.ToPixelsY(rect->top), units_.ToPixelsX(rect->right),
                units_.ToPixelsY(rect->bottom));
}

void CDialog::SetCapture() { grabMouse(); }
void CDialog::ReleaseCapture() {
  if (HasCapture()) releaseMouse();
}
BOOL CDialog::HasCapture() const { return QWidget::mouseGrabber() == this; }

// ---- CDialog: notifications and window messages ---------------------------------

void CDialog::MapNotify(int code, int id, std::function<void()> handler) {
  MapNotifyRange(code, id, id, [handler = std::move(handler)](int) { handler(); });
}

void CDialog::MapNotifyRange(int code, int firstId, int lastId, std::function<void(int)> handler) {
  bindings_.push_back({code, firstId, lastId, std::move(handler)});
}

void CDialog::SendNotify(int id, int code) {
  for (const Binding& b : bindings_) {
    if (b.code == code && id >= b.firstId && id <= b.lastId) {
      const std::function<void(int)> handler = b.handler;  // a handler may add bindings
      handler(id);
      return;
    }
  }
  if (code != BN_CLICKED) return;
  if (id == IDOK) OnOK();
  if (id == IDCANCEL) OnCancel();
}

void CDialog::accept() { SendNotify(IDOK, BN_CLICKED); }
void CDialog::reject() { SendNotify(IDCANCEL, BN_CLICKED); }

void CDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
    QDialog::keyPressEvent(event);  // Esc reaches reject()
    return;
  }
  // Enter presses the focused push button, else the default button; with
  // none, it sends IDOK.
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
    if (focused->isEnabled()) focused->click();
    return;
  }
  for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    if (button->isDefault() && button->isVisible()) {
      if (button->isEnabled()) button->click();
      return;
    }
  }
  SendNotify(IDOK, BN_CLICKED);
}

void CDialog::Invalidate(BOOL erase) {
  repaintAsked_ = true;
  CWnd::Invalidate(erase);
}

void CDialog::InvalidateRect(const CRect* rect, BOOL erase) {
  repaintAsked_ = true;
  CWnd::InvalidateRect(rect, erase);
}

void CDialog::paintEvent(QPaintEvent* event) {
  // Qt paints the dialog under every control that lets it show through,
  // whenever such a control repaints; on the original platform a control
  // paints alone. So a paint that reaches the dialog only under its
  // controls runs OnPaint only when the dialog asked for it.
  bool paint = repaintAsked_;
  if (!paint) {
    QRegion own = event->region();
    for (const Control& c : controls_)
      if (c.widget->isVisible()) own -= c.widget->geometry();
    paint = !own.isEmpty();
  }
  repaintAsked_ = false;
  // OnPaint draws into the controls' surfaces, not into this paint event;
  // run outside it, it lets a control it changes (a progress bar stepped by
  // a preview) repaint at once, as on the original platform.
  if (!paint || paintQueued_) return;
  paintQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        paintQueued_ = false;
        OnPaint();
      },
      Qt::QueuedConnection);
}

void CDialog::changeEvent(QEvent* event) {
  // Enabling or disabling the dialog repaints its controls, which show
  // their state, but not the dialog itself: that paint would run OnPaint.
  if (event->type() == QEvent::EnabledChange) return;
  QDialog::changeEvent(event);
}

void CDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonDown(MouseKeyFlags(event), MousePoint(event));
  QDialog::mousePressEvent(event);
}

void CDialog::mouseMoveEvent(QMouseEvent* event) {
  OnMouseMove(MouseKeyFlags(event), MousePoint(event));
  QDialog::mouseMoveEvent(event);
}

void CDialog::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonUp(MouseKeyFlags(event), MousePoint(event));
  QDialog::mouseReleaseEvent(event);
}
