// Dialogs built from the templates in res/dialogs.h.
//
// A dialog class derives from CDialog, names its template in the
// constructor, binds its control notifications there with MapNotify, and
// overrides what it needs of OnInitDialog, DoDataExchange, OnOK and OnCancel:
//
//   CJpegSaveDlg::CJpegSaveDlg() : CDialog(IDD_JPEG_SAVE) {
//     MapNotify(NM_CUSTOMDRAW, IDC_SLIDER1, &CJpegSaveDlg::OnSliderCustomDraw);
//   }
//
// DoModal builds the window and its controls from the template (positions
// and sizes converted from dialog units with the dialog font's metrics),
// runs OnInitDialog and the modal loop, and returns the value given to
// EndDialog: IDOK or IDCANCEL for the standard buttons, Enter, Esc and the
// close box; -1 when the template is missing.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/controls.h"
#include "res/dialogs.h"

class QMouseEvent;

// Notification codes a control sends to its dialog.
constexpr int BN_CLICKED = 0;             // push button, check box, radio button
constexpr int EN_CHANGE = 0x0300;         // edit text changed, by the user or the program
constexpr int LBN_SELCHANGE = 1;          // list box selection changed by the user
constexpr int CBN_SELCHANGE = 1;          // combo box entry chosen by the user
constexpr int NM_CUSTOMDRAW = -12;        // trackbar repaints
constexpr int NM_RELEASEDCAPTURE = -16;   // mouse released on a trackbar

// Mouse-message key flags.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
// The key flags of a mouse message (buttons held, Shift and Ctrl) and its
// point in the receiving window's client coordinates.
UINT MouseKeyFlags(const QMouseEvent* event);
CPoint MousePoint(const QMouseEvent* event);

// number * numerator / denominator with a 64-bit product, rounded half away
// from zero; -1 when denominator is 0.
int MulDiv(int number, int numerator, int denominator);

// The font a template names, at its point size on a 96-dpi screen. Fonts
// the system lacks are replaced by their counterparts ("ＭＳ Ｐゴシック" by
// IPAPGothic).
QFont DialogFont(const char* name, int points);
// The font the whole application is given, which Qt's own dialogs inherit:
// the template font at the same pixel size on the screen, but given in
// points, since Qt's dialogs scale some of their texts by its point size.
QFont ApplicationFont();

// Dialog base units of a font: baseX the average width of the 52 Latin
// letters (rounded), baseY the font's height. One horizontal dialog unit is
// baseX / 4 pixels, one vertical unit baseY / 8.
struct DialogUnits {
  int baseX = 0;
  int baseY = 0;
  static DialogUnits ForFont(const QFont& font);
  int ToPixelsX(int x) const { return MulDiv(x, baseX, 4); }
  int ToPixelsY(int y) const { return MulDiv(y, baseY, 8); }
  // A control's rectangle in pixels: position and size converted one by one.
  CRect ControlRect(int x, int y, int cx, int cy) const;
};

// The title bar of a modal dialog, as on the platform the program stands in
// for: the caption and the close box, no window menu, minimise, maximise or
// help button.
Qt::WindowFlags ModalDialogFlags();
// Gives a dialog made by Qt (message box, file, colour and print dialogs)
// that title bar.
void UseModalDialogTitleBar(QWidget* dialog);

// The program's main window, owner of the modal dialogs that name no parent.
void AfxSetMainWnd(QWidget* window);
QWidget* AfxGetMainWnd();

class CDialog;

class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  // The control of an id, remembered as the one a failure returns focus to.
  // optional: a missing control is not reported to the missing-control hook.
  QWidget* PrepareCtrl(int id, bool optional = false);
  QWidget* PrepareEditCtrl(int id);
  // Ends the exchange as failed: focus goes to the last prepared control (an
  // edit gets its text selected) and UpdateData returns FALSE. Call it after
  // telling the user what is wrong.
  [[noreturn]] void Fail();

  const BOOL m_bSaveAndValidate;  // TRUE: controls -> members; FALSE: members -> controls
  CDialog* const m_pDlgWnd;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
};

// Data exchange between members and controls. On saving, DDX_Text refuses
// text that is no integer with "整数を入力してください。", and DDV_MinMaxInt
// a value outside its range with "%1 から %2 までの整数を入力してください。";
// both show the message and fail the exchange, so OK leaves the dialog open.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// The group of radio buttons that starts at id: index of the checked one
// among the group's radios, -1 when none is; loading -1 clears them all.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_Slider(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);

// Called whenever a dialog's code exchanges, reads or writes a control id
// its template does not hold (a fault of the template or the code; a plain
// GetDlgItem is a question and is not reported); tests set it to catch
// them. Null: nothing is called.
using MissingControlHook = std::function<void(int templateId, int controlId)>;
void SetMissingControlHook(MissingControlHook hook);

class CDialog : public QDialog, public CWnd {
  Q_OBJECT
 public:
  explicit CDialog(int templateId, QWidget* parent = nullptr);
  // A dialog from a template the caller keeps alive (tests, generated dialogs).
  explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
  ~CDialog() override;

  virtual int DoModal();
  // Modeless: builds the window, runs OnInitDialog and shows it.
  BOOL Create();
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  virtual BOOL OnInitDialog();

  // ---- controls by id (the first control of an id; null when there is none)
  CWnd* GetDlgItem(int id) const;
  template <class T>
  T* GetDlgItemAs(int id) const {
    return dynamic_cast<T*>(GetDlgItem(id));
  }
  void SetDlgItemText(int id, const std::string& text);
  std::string GetDlgItemText(int id) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  // 0 and *translated FALSE when the text is no integer of the kind asked for.
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  // Checks checkId and unchecks every other button with an id in first..last.
  void CheckRadioButton(int firstId, int lastId, int checkId);

  // ---- the window
  const DialogUnits& GetDialogUnits() const { return units_; }
  // Dialog units to pixels, each edge converted on its own.
  void MapDialogRect(CRect* rect) const;
  void SetCapture();
  void ReleaseCapture();
  BOOL HasCapture() const;
  // Asking the dialog itself to repaint: the next paint runs OnPaint.
  void Invalidate(BOOL erase = TRUE) override;
  void InvalidateRect(const CRect* rect, BOOL erase = TRUE) override;

 protected:
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* pDX);
  // Window messages of the dialog itself (its client area outside the
  // controls and over the statics, which let the mouse through). OnPaint
  // runs when the dialog asked for a repaint (Invalidate, InvalidateRect)
  // or part of its surface outside the controls needs one (shown,
  // uncovered); a control repainting itself does not repaint the dialog.
  // It runs just after Qt's paint event, outside it, and draws through the
  // controls' device contexts.
  virtual void OnPaint() {}
  virtual void OnLButtonDown(UINT flags, CPoint point) {}
  virtual void OnMouseMove(UINT flags, CPoint point) {}
  virtual void OnLButtonUp(UINT flags, CPoint point) {}

  // Binds a notification of one control, or of a range of ids, to a member
  // of the dialog (with no argument, or the sending control's id) or to any
  // callable. The first binding that matches wins; without one, BN_CLICKED
  // of IDOK runs OnOK and of IDCANCEL runs OnCancel.
  template <class D>
  void MapNotify(int code, int id, void (D::*handler)()) {
    D* self = Self<D>();
    MapNotifyRange(code, id, id, [self, handler](int) { (self->*handler)(); });
  }
  template <class D>
  void MapNotifyRange(int code, int firstId, int lastId, void (D::*handler)(int)) {
    D* self = Self<D>();
    MapNotifyRange(code, firstId, lastId, [self, handler](int id) { (self->*handler)(id); });
  }
  void MapNotify(int code, int id, std::function<void()> handler);
  void MapNotifyRange(int code, int firstId, int lastId, std::function<void(int)> handler);

  // Qt's side of the window.
  void accept() override;
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 public:
  // A control reports a notification; runs its binding (or the default).
  void SendNotify(int id, int code);

 private:
  struct Control;
  struct Binding {
    int code;
    int firstId;
    int lastId;
    std::function<void(int)> handler;
  };

  template <class D>
  D* Self() {
    static_assert(std::is_base_of_v<CDialog, D>);
    return static_cast<D*>(this);
  }
  CDialog(const DialogTemplate* dialogTemplate, QWidget* parent);
  bool BuildWindow(QWidget* owner);
  void CreateControl(const DialogControl& def);
  void InitDialog();
  void LinkControls();
  void DestroyControls();
  QWidget* Owner() const;
  const Control* FindControl(int id) const;
  // FindControl, telling the missing-control hook when there is none.
  const Control* UsedControl(int id) const;
  friend class CDataExchange;
  friend void DDX_Radio(CDataExchange*, int, int&);

  const DialogTemplate* template_;
  QPointer<QWidget> parent_;
  DialogUnits units_;
  std::vector<Control> controls_;
  std::vector<Binding> bindings_;
  bool repaintAsked_ = false;
  bool paintQueued_ = false;
};
