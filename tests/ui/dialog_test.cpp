// The dialog kit: building from templates, modal results, data exchange and
// validation, control operations and notifications.
#include "platform/ui/dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "platform/ui/colordialog.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "tests/support/message_recorder.h"
#include "tests/ui/dialog_driver.h"

namespace {
// Tests look up controls by these ids through GetDlgItem and Widget. The ids from IDC_T_CHECK to
// IDC_T_S2 (2002 to 2007) are contiguous, so one MapNotifyRange call covers the check box and all
// five radios.
constexpr int IDC_T_EDIT = 2001;
constexpr int IDC_T_CHECK = 2002;
constexpr int IDC_T_R1 = 2003;
constexpr int IDC_T_R2 = 2004;
constexpr int IDC_T_R3 = 2005;
constexpr int IDC_T_S1 = 2006;
constexpr int IDC_T_S2 = 2007;
constexpr int IDC_T_SLIDER = 2008;
constexpr int IDC_T_FRAME = 2010;
constexpr int IDC_T_COMBO = 2011;
constexpr int IDC_T_LIST = 2012;
constexpr int IDC_T_SPIN_EDIT = 2013;
constexpr int IDC_T_SPIN = 2014;
constexpr int IDC_T_HIDDEN = 2015;
constexpr int IDC_T_DISABLED = 2016;

using namespace dlg;
// These items are neither in order nor of one case. The combo carries kSort, so it lists them as
// a, b, C, ignoring case, and exchanged index 1 means "b".
constexpr const char* kComboItems[] = {"b", "C", "a"};
// The kGroup flags split the radios into r1..r3 and s1..s2, and the trackbar's kGroup ends the s
// group. OK is the only default push button, so Enter in the edit presses it. The kHidden and
// kDisabled controls exist to check that template styles reach the created widgets.
constexpr DialogControl kKitControls[] = {
    Edit(IDC_T_EDIT, 7, 7, 50, 14),
    CheckBox("check", IDC_T_CHECK, 7, 25, 50, 10),
    RadioButton("r1", IDC_T_R1, 7, 40, 30, 10, kGroup | kTabStop),
    RadioButton("r2", IDC_T_R2, 7, 52, 30, 10),
    RadioButton("r3", IDC_T_R3, 7, 64, 30, 10),
    RadioButton("s1", IDC_T_S1, 50, 40, 30, 10, kGroup | kTabStop),
    RadioButton("s2", IDC_T_S2, 50, 52, 30, 10),
    Trackbar(IDC_T_SLIDER, 100, 7, 100, 20, kTicksBoth | kTabStop | kGroup),
    Frame(IDC_T_FRAME, 100, 40, 60, 40),
    ComboBox(IDC_T_COMBO, 170, 40, 60, 50, kVScroll | kTabStop | kSort, kComboItems),
    ListBox(IDC_T_LIST, 170, 60, 60, 30),
    Edit(IDC_T_SPIN_EDIT, 100, 90, 40, 14, kBorder | kTabStop | kNumber),
    UpDown(IDC_T_SPIN, 140, 90, 10, 14),
    StaticText("hidden", IDC_T_HIDDEN, 7, 80, 40, 8, kHidden),
    PushButton("disabled", IDC_T_DISABLED, 7, 95, 40, 14, kTabStop | kDisabled),
    DefPushButton("OK", IDOK, 240, 7, 50, 14, kGroup | kTabStop),
    PushButton("Cancel", IDCANCEL, 240, 25, 50, 14),
};
// The template id 9001 is what the missing-control hook would report for this dialog.
constexpr DialogTemplate kKitTemplate{.id = 9001, .caption = "kit", .x = 0, .y = 0, .cx = 300, .cy = 120,
                                      .controls = kKitControls};

// No default push button: Enter sends IDOK by itself.
constexpr DialogControl kNoDefaultControls[] = {
    Edit(IDC_T_EDIT, 7, 7, 50, 14),
    PushButton("Cancel", IDCANCEL, 70, 7, 50, 14),
};
// This template lacks every control KitDlg's exchange names except the edit. Creating a KitDlg
// from it therefore reports the check box, the first radio of each group, the slider and the
// combo, all under id 9002.
constexpr DialogTemplate kNoDefaultTemplate{.id = 9002, .caption = "plain", .x = 0, .y = 0, .cx = 130, .cy = 30,
                                            .controls = kNoDefaultControls};

// A test dialog whose public fields DoDataExchange trades with the controls. It also records
// left-button presses and paints so tests can see what reaches the dialog itself.
class KitDlg : public CDialog {
 public:
  // Tests pass kNoDefaultTemplate to cover Enter without a default button and controls the
  // template lacks.
  explicit KitDlg(const DialogTemplate& t = kKitTemplate) : CDialog(t) {}
  using CDialog::MapNotify;
  using CDialog::MapNotifyRange;

  // Create writes this 5 into the edit, which is the single EN_CHANGE counted right after Create.
  int number = 5;
  // minimum and maximum bound DDV_MinMaxInt; tests change them before Create or UpdateData.
  int minimum = 1;
  int maximum = 10;
  int check = 0;
  // -1 leaves every radio of the group unchecked; 0 to 2 select r1 to r3 counted from the group's
  // first id.
  int radio = -1;
  int radio2 = -1;
  int slider = 0;
  // An index into the sorted combo list, so 1 selects "b" and 2 selects "C".
  int combo = -1;
  // Points in dialog coordinates, one per press that reaches the dialog.
  std::vector<CPoint> clicks;
  int paints = 0;

 protected:
  // The exchange runs top to bottom and stops at the first failure. Because DDV_MinMaxInt directly
  // follows DDX_Text, a bad or out-of-range number leaves check and every later field unread.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_T_EDIT, number);
    DDV_MinMaxInt(pDX, number, minimum, maximum);
    DDX_Check(pDX, IDC_T_CHECK, check);
    // Each DDX_Radio names only the first radio of a group; the group runs on to the next control
    // flagged kGroup.
    DDX_Radio(pDX, IDC_T_R1, radio);
    DDX_Radio(pDX, IDC_T_S1, radio2);
    DDX_Slider(pDX, IDC_T_SLIDER, slider);
    DDX_CBIndex(pDX, IDC_T_COMBO, combo);
  }
  void OnLButtonDown(UINT, CPoint point) override { clicks.push_back(point); }
  void OnPaint() override { ++paints; }
};

// A real mouse click, so it produces the same notifications as a user's click, unlike
// CheckDlgButton.
void Click(CDialog& dialog, int id) { QTest::mouseClick(Widget(dialog, id), Qt::LeftButton); }
}  // namespace

// Each case builds a fresh dialog, acts on it from inside the modal loop through RunModal and
// compares DoModal's result.
TEST(DialogModal, StandardWaysOutGiveIdokOrIdcancel) {
  struct Case {
    const char* name;
    const DialogTemplate* tmpl;
    std::function<void(CDialog&)> act;
    int expected;
  };
  const Case cases[] = {
      {"OK button", &kKitTemplate, [](CDialog& d) { Click(d, IDOK); }, IDOK},
      {"Cancel button", &kKitTemplate, [](CDialog& d) { Click(d, IDCANCEL); }, IDCANCEL},
      {"Esc", &kKitTemplate, [](CDialog& d) { QTest::keyClick(Widget(d, IDC_T_EDIT), Qt::Key_Escape); }, IDCANCEL},
      {"close box", &kKitTemplate, [](CDialog& d) { d.close(); }, IDCANCEL},
      {"Enter in an edit presses the default button", &kKitTemplate,
       [](CDialog& d) { QTest::keyClick(Widget(d, IDC_T_EDIT), Qt::Key_Return); }, IDOK},
      {"Enter on a focused push button presses it", &kKitTemplate,
       [](CDialog& d) {
         // Focus goes to Cancel first, so Enter presses the focused button rather than the default
         // OK.
         Widget(d, IDCANCEL)->setFocus();
         QTest::keyClick(Widget(d, IDCANCEL), Qt::Key_Return);
       },
       IDCANCEL},
      {"Enter without a default button sends IDOK", &kNoDefaultTemplate,
       [](CDialog& d) { QTest::keyClick(Widget(d, IDC_T_EDIT), Qt::Key_Return); }, IDOK},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE labels any failure with the case name.
    SCOPED_TRACE(c.name);
    KitDlg dialog(*c.tmpl);
    EXPECT_EQ(RunModal(dialog, c.act), c.expected);
  }
}

TEST(DialogModal, MissingTemplateReturnsMinusOne) {
  // 424242 names no template known to the kit, so DoModal reports -1.
  CDialog dialog(424242);
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(DialogModal, BoundCancelHandlerReplacesTheDefault) {
  KitDlg dialog;
  int cancels = 0;
  // With BN_CLICKED for IDCANCEL bound, Esc and the close box both call this handler instead of
  // closing. That gives two calls, and only the OK click ends the dialog.
  dialog.MapNotify(BN_CLICKED, IDCANCEL, [&cancels] { ++cancels; });
  const int result = RunModal(dialog, [&](CDialog& d) {
    QTest::keyClick(Widget(d, IDC_T_EDIT), Qt::Key_Escape);
    d.close();
    // Still open after Esc and close: the binding replaced the default cancel.
    EXPECT_TRUE(d.isVisible());
    Click(d, IDOK);
  });
  EXPECT_EQ(cancels, 2);
  EXPECT_EQ(result, IDOK);
}

TEST(DialogModal, OwnedByTheMainWindowAndUsableWhileItIsDisabled) {
  // The main window is disabled and a wait cursor is pushed, as during a running command. The
  // dialog must still take the main window as its transient owner, stay usable and show the arrow
  // cursor.
  auto mainWindow = std::make_unique<QWidget>();
  mainWindow->show();
  mainWindow->setEnabled(false);  // a command in progress
  // With no parent given, the dialog takes this main window as its owner.
  AfxSetMainWnd(mainWindow.get());
  QApplication::setOverrideCursor(Qt::WaitCursor);

  KitDlg dialog;
  QWindow* owner = nullptr;
  bool enabled = false;
  Qt::CursorShape cursor = Qt::WaitCursor;
  const int result = RunModal(dialog, [&](CDialog& d) {
    owner = d.windowHandle()->transientParent();
    mainWindow->setEnabled(true);
    // Toggled while the dialog is open, to check that disabling the owner does not disable the
    // dialog or its buttons.
    mainWindow->setEnabled(false);  // disabled again while the dialog is open
    enabled = d.isEnabled() && Widget(d, IDOK)->isEnabled();
    cursor = QApplication::overrideCursor()->shape();
    Click(d, IDOK);
  });

  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(owner, mainWindow->windowHandle());
  EXPECT_TRUE(enabled);
  EXPECT_EQ(cursor, Qt::ArrowCursor);
  // After the modal run the pushed wait cursor is in force again; restoreOverrideCursor pops the
  // one pushed above.
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  QApplication::restoreOverrideCursor();
  // Destroying the owner first must leave the dialog without a parent rather than destroy it along
  // with the owner.
  mainWindow.reset();  // the dialog object outlives its owner
  EXPECT_EQ(dialog.parent(), nullptr);
  // Cleared so later tests do not pick up a destroyed window as owner.
  AfxSetMainWnd(nullptr);
}

TEST(DialogModal, InvalidNumberKeepsTheDialogOpenUntilCorrected) {
  // Collects the text of each message shown while it lives.
  MessageRecorder messages;
  KitDlg dialog;
  const int result = RunModal(dialog, [&](CDialog& d) {
    // The first OK fails validation: one message, the dialog stays open and focus returns to the
    // edit. The corrected "8" then passes, and number receives it.
    d.SetDlgItemText(IDC_T_EDIT, "abc");
    Click(d, IDOK);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), Widget(d, IDC_T_EDIT));
    d.SetDlgItemText(IDC_T_EDIT, "8");
    Click(d, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(messages.messages, std::vector<std::string>{"整数を入力してください。"});
  EXPECT_EQ(dialog.number, 8);
}

TEST(DialogDataExchange, IntegerValidation) {
  const std::string notInteger = "整数を入力してください。";
  struct Case {
    const char* text;
    int minimum, maximum;
    const char* message;  // null: accepted
    int value;
  };
  // Surrounding spaces and a sign are accepted. Empty text, trailing letters, an inner space and
  // 99999999999 (beyond int) get the not-an-integer message. Integers outside the bounds get the
  // range message, which names the minimum and maximum, e.g. 0 or 11 for 1..10 and 30001 for
  // 1..30000. value is checked only for accepted cases.
  const Case cases[] = {
      {"7", 1, 10, nullptr, 7},
      {" 42 ", 1, 100, nullptr, 42},
      {"-3", -5, 5, nullptr, -3},
      {"abc", 1, 10, "整数を入力してください。", 0},
      {"", 1, 10, "整数を入力してください。", 0},
      {"12x", 1, 10, "整数を入力してください。", 0},
      {"1 2", 1, 10, "整数を入力してください。", 0},
      {"99999999999", 1, 10, "整数を入力してください。", 0},
      {"0", 1, 10, "1 から 10 までの整数を入力してください。", 0},
      {"11", 1, 10, "1 から 10 までの整数を入力してください。", 0},
      {"30001", 1, 30000, "1 から 30000 までの整数を入力してください。", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MessageRecorder messages;
    KitDlg dialog;
    dialog.minimum = c.minimum;
    dialog.maximum = c.maximum;
    // Create first writes the fields into the controls, so the edit is overwritten only
    // afterwards.
    ASSERT_TRUE(dialog.Create());
    dialog.SetDlgItemText(IDC_T_EDIT, c.text);
    // Checking the box shows where the exchange stopped. Accepted cases read it back as
    // BST_CHECKED, while rejected ones leave check at 0 because DDX_Check never ran.
    dialog.CheckDlgButton(IDC_T_CHECK, BST_CHECKED);
    const BOOL ok = dialog.UpdateData(TRUE);
    if (!c.message) {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(messages.messages.empty());
      EXPECT_EQ(dialog.number, c.value);
      EXPECT_EQ(dialog.check, BST_CHECKED);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(dialog.check, 0);  // the exchange stopped at the bad field
      // On failure the bad edit gets the focus with its whole text selected.
      auto* edit = Widget<QLineEdit>(dialog, IDC_T_EDIT);
      EXPECT_EQ(dialog.focusWidget(), edit);
      EXPECT_EQ(edit->selectedText(), edit->text());
    }
  }
}

TEST(DialogDataExchange, RoundTripsThroughTheControls) {
  KitDlg dialog;
  dialog.check = BST_CHECKED;
  // radio 2 checks r3; radio2 stays -1, so neither s1 nor s2 is checked.
  dialog.radio = 2;
  dialog.slider = 40;
  dialog.combo = 1;
  ASSERT_TRUE(dialog.Create());  // runs the exchange into the controls

  EXPECT_EQ(dialog.GetDlgItemText(IDC_T_EDIT), "5");
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_CHECK), BST_CHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_R1), BST_UNCHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_R3), BST_CHECKED);
  // Both unchecked sums to 0, the control state for radio2 == -1.
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_S1) + dialog.IsDlgButtonChecked(IDC_T_S2), 0u);  // -1: none
  EXPECT_EQ(Widget<QSlider>(dialog, IDC_T_SLIDER)->value(), 40);
  // Index 1 of the sorted list a, b, C is "b".
  EXPECT_EQ(Widget<QComboBox>(dialog, IDC_T_COMBO)->currentText(), "b");

  dialog.SetDlgItemText(IDC_T_EDIT, "9");
  dialog.CheckDlgButton(IDC_T_CHECK, BST_UNCHECKED);
  // Clicking r1 unchecks r3 within its group, so the exchange reads index 0.
  QTest::mouseClick(Widget(dialog, IDC_T_R1), Qt::LeftButton);
  QTest::mouseClick(Widget(dialog, IDC_T_S2), Qt::LeftButton);
  // The static_cast depends on the slider's CWnd being a CSliderCtrl.
  static_cast<CSliderCtrl*>(dialog.GetDlgItem(IDC_T_SLIDER))->SetPos(65);
  static_cast<CComboBox*>(dialog.GetDlgItem(IDC_T_COMBO))->SetCurSel(2);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.number, 9);
  EXPECT_EQ(dialog.check, BST_UNCHECKED);
  EXPECT_EQ(dialog.radio, 0);
  EXPECT_EQ(dialog.radio2, 1);
  EXPECT_EQ(dialog.slider, 65);
  EXPECT_EQ(dialog.combo, 2);

  // Writing -1 back clears the r group; reading it again gives -1, while the s group keeps index
  // 1.
  dialog.radio = -1;
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.radio, -1);
  EXPECT_EQ(dialog.radio2, 1);  // the other group is untouched
}

TEST(DialogControls, RadioGroupsFollowTheTemplate) {
  KitDlg dialog;
  ASSERT_TRUE(dialog.Create());
  // Clicks in one group leave the other alone. A second click on the checked r3 does not uncheck
  // it.
  QTest::mouseClick(Widget(dialog, IDC_T_S1), Qt::LeftButton);
  QTest::mouseClick(Widget(dialog, IDC_T_R2), Qt::LeftButton);
  QTest::mouseClick(Widget(dialog, IDC_T_R3), Qt::LeftButton);
  QTest::mouseClick(Widget(dialog, IDC_T_R3), Qt::LeftButton);  // a checked radio stays checked
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_R2), BST_UNCHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_R3), BST_CHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_S1), BST_CHECKED);

  // Down on r3, the last radio of its group, moves the check to r1 rather than into the s group.
  QTest::keyClick(Widget(dialog, IDC_T_R3), Qt::Key_Down);  // wraps to the group's first radio
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_R1), BST_CHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_R3), BST_UNCHECKED);

  // Checks r2 and clears the other radios from r1 to r3; s1 lies outside that range and keeps its
  // check.
  dialog.CheckRadioButton(IDC_T_R1, IDC_T_R3, IDC_T_R2);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_R1), BST_UNCHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_R2), BST_CHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_T_S1), BST_CHECKED);
}

TEST(DialogControls, ClickedNotificationsComeFromUserClicksOnly) {
  KitDlg dialog;
  std::vector<int> clicked;
  // The handler receives the id of the control that sent the notification.
  dialog.MapNotifyRange(BN_CLICKED, IDC_T_CHECK, IDC_T_S2, [&clicked](int id) { clicked.push_back(id); });
  ASSERT_TRUE(dialog.Create());
  // Neither programmatic call may report BN_CLICKED; only the two mouse clicks below do.
  dialog.CheckDlgButton(IDC_T_CHECK, BST_CHECKED);
  dialog.CheckRadioButton(IDC_T_R1, IDC_T_R3, IDC_T_R1);
  QTest::mouseClick(Widget(dialog, IDC_T_CHECK), Qt::LeftButton);
  QTest::mouseClick(Widget(dialog, IDC_T_S2), Qt::LeftButton);
  EXPECT_EQ(clicked, (std::vector<int>{IDC_T_CHECK, IDC_T_S2}));
}

TEST(DialogControls, EditChangeIsReportedForProgramText) {
  KitDlg dialog;
  int changes = 0;
  dialog.MapNotify(EN_CHANGE, IDC_T_EDIT, [&changes] { ++changes; });
  // The count runs 1 after Create, 4 after the two identical texts and SetDlgItemInt, and 5 after
  // the typed key. Typing 3 after "12" appends it to give "123".
  ASSERT_TRUE(dialog.Create());  // the exchange writes "5"
  EXPECT_EQ(changes, 1);
  dialog.SetDlgItemText(IDC_T_EDIT, "x");
  dialog.SetDlgItemText(IDC_T_EDIT, "x");  // the same text again still notifies
  dialog.SetDlgItemInt(IDC_T_EDIT, 12);
  EXPECT_EQ(changes, 4);
  QTest::keyClick(Widget(dialog, IDC_T_EDIT), Qt::Key_3);
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(dialog.GetDlgItemText(IDC_T_EDIT), "123");
  dialog.number = 123;
  // number equals the edit's text, so writing it back changes nothing and sends no EN_CHANGE.
  dialog.UpdateData(FALSE);  // the exchange leaves the same text alone
  EXPECT_EQ(changes, 5);
}

TEST(DialogControls, GetDlgItemIntReportsWhetherTheTextIsAnInteger) {
  struct Case {
    const char* text;
    BOOL isSigned;
    BOOL translated;
    UINT value;
  };
  // " -7 " signed returns -7 as a UINT bit pattern. "-7" unsigned and 4294967295 signed do not
  // translate, though 4294967295 fits unsigned. "+3" is accepted; empty text and an inner space
  // give 0 and FALSE.
  const Case cases[] = {
      {"12", TRUE, TRUE, 12},           {" -7 ", TRUE, TRUE, UINT(-7)},    {"-7", FALSE, FALSE, 0},
      {"4294967295", FALSE, TRUE, 4294967295u}, {"4294967295", TRUE, FALSE, 0}, {"1 2", TRUE, FALSE, 0},
      {"", TRUE, FALSE, 0},             {"+3", TRUE, TRUE, 3},
  };
  KitDlg dialog;
  ASSERT_TRUE(dialog.Create());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialog.SetDlgItemText(IDC_T_EDIT, c.text);
    // 2 is neither TRUE nor FALSE, which proves GetDlgItemInt writes the flag in every case.
    BOOL translated = 2;
    EXPECT_EQ(dialog.GetDlgItemInt(IDC_T_EDIT, &translated, c.isSigned), c.value);
    EXPECT_EQ(translated, c.translated);
  }
  BOOL translated = TRUE;
  // An unknown id gives 0 and clears the translated flag.
  EXPECT_EQ(dialog.GetDlgItemInt(4711, &translated), 0u);  // no such control
  EXPECT_FALSE(translated);
}

TEST(DialogControls, TemplateStylesAndWindowState) {
  KitDlg dialog;
  ASSERT_TRUE(dialog.Create());
  CWnd* hidden = dialog.GetDlgItem(IDC_T_HIDDEN);
  CWnd* disabled = dialog.GetDlgItem(IDC_T_DISABLED);
  EXPECT_FALSE(hidden->IsWindowVisible());
  EXPECT_FALSE(disabled->IsWindowEnabled());
  EXPECT_EQ(dialog.GetDlgItem(4711), nullptr);
  EXPECT_EQ(dialog.GetDlgItem(IDC_T_CHECK)->GetDlgCtrlID(), IDC_T_CHECK);
  EXPECT_EQ(dialog.focusWidget(), Widget(dialog, IDC_T_EDIT));  // the first tab stop

  // ShowWindow returns the previous visibility: FALSE while hidden, then TRUE. EnableWindow
  // returns nonzero when the window was disabled before: TRUE first, then FALSE once enabled.
  EXPECT_FALSE(hidden->ShowWindow(SW_SHOW));  // was hidden
  EXPECT_TRUE(hidden->IsWindowVisible());
  EXPECT_TRUE(hidden->ShowWindow(SW_HIDE));
  EXPECT_TRUE(disabled->EnableWindow(TRUE));  // was disabled
  EXPECT_FALSE(disabled->EnableWindow(FALSE));

  dialog.SetWindowText("新しい題");
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("新しい題"));
  // GetDlgItemAs gives the same object as GetDlgItem when the type matches, and null for another
  // type such as the edit.
  EXPECT_EQ(dialog.GetDlgItemAs<CSliderCtrl>(IDC_T_SLIDER), dialog.GetDlgItem(IDC_T_SLIDER));
  EXPECT_EQ(dialog.GetDlgItemAs<CSliderCtrl>(IDC_T_EDIT), nullptr);
}

TEST(DialogControls, UpDownWithBuddyInteger) {
  KitDlg dialog;
  ASSERT_TRUE(dialog.Create());
  auto* spin = dialog.GetDlgItemAs<CSpinButtonCtrl>(IDC_T_SPIN);
  auto* buddy = Widget<QLineEdit>(dialog, IDC_T_SPIN_EDIT);
  // The spin is attached to the number edit as its buddy and shows its position there as text.
  ASSERT_EQ(spin->GetBuddy().GetWidget(), buddy);
  // Aligned at the buddy's right edge, the buddy narrowed by its width.
  EXPECT_EQ(Widget(dialog, IDC_T_SPIN)->x(), buddy->x() + buddy->width());

  // Until a range is set it runs from 100 down to 0: the up arrow decreases.
  spin->SetPos(5);
  EXPECT_EQ(buddy->text(), "5");
  // With the default range running from 100 down to 0, Up moves 5 to 4.
  QTest::keyClick(buddy, Qt::Key_Up);
  EXPECT_EQ(buddy->text(), "4");

  // Once the range is 0 to 10000, 1234 is shown without separators, Up adds one, and a click near
  // the bottom of the arrows subtracts one.
  spin->SetRange(0, 10000);
  spin->SetPos(1234);
  EXPECT_EQ(buddy->text(), "1234");  // plain digits
  QTest::keyClick(buddy, Qt::Key_Up);
  EXPECT_EQ(buddy->text(), "1235");
  QWidget* arrows = Widget(dialog, IDC_T_SPIN);
  QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, arrows->height() - 2));
  EXPECT_EQ(buddy->text(), "1234");

  struct Case {
    const char* text;
    BOOL error;
    int pos;
  };
  // Text that is not an integer or lies outside 0..10000 sets the error flag, and GetPos keeps the
  // last good position, 77. "0", the lower bound, is accepted.
  const Case cases[] = {{"77", FALSE, 77}, {"abc", TRUE, 77}, {"10001", TRUE, 77}, {"-1", TRUE, 77}, {"0", FALSE, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    buddy->setText(c.text);
    BOOL error = 2;
    EXPECT_EQ(spin->GetPos(&error), c.pos);
    EXPECT_EQ(error, c.error);
  }
  // 20000 exceeds the upper bound of 10000, so the buddy shows 10000.
  spin->SetPos(20000);  // clamped
  EXPECT_EQ(buddy->text(), "10000");
}

TEST(DialogControls, ListAndComboEntries) {
  KitDlg dialog;
  std::vector<int> notes;
  dialog.MapNotify(LBN_SELCHANGE, IDC_T_LIST, [&notes] { notes.push_back(IDC_T_LIST); });
  dialog.MapNotify(CBN_SELCHANGE, IDC_T_COMBO, [&notes] { notes.push_back(IDC_T_COMBO); });
  ASSERT_TRUE(dialog.Create());

  auto* combo = dialog.GetDlgItemAs<CComboBox>(IDC_T_COMBO);
  ASSERT_EQ(combo->GetCount(), 3);
  // Sorted ignoring case: a, b, C.
  EXPECT_EQ(combo->GetLBText(0) + combo->GetLBText(1) + combo->GetLBText(2), "abC");  // sorted, case ignored
  // "B" equals "b" ignoring case and goes after it at index 2, pushing "C" to 3.
  EXPECT_EQ(combo->AddString("B"), 2);  // after the equal "b"
  EXPECT_EQ(combo->SetCurSel(3), 3);
  EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), "C");

  auto* list = dialog.GetDlgItemAs<CListBox>(IDC_T_LIST);
  // Nothing is selected at first, so the list reports LB_ERR.
  EXPECT_EQ(list->GetCurSel(), LB_ERR);
  EXPECT_EQ(list->AddString("z"), 0);
  EXPECT_EQ(list->AddString("y"), 1);  // unsorted: appended
  EXPECT_EQ(list->InsertString(0, "x"), 0);
  EXPECT_EQ(list->SetCurSel(2), 2);
  // The list x, z, y loses "x", and DeleteString returns the remaining count of 2. The selection
  // follows "y" from index 2 to 1.
  EXPECT_EQ(list->DeleteString(0), 2);
  EXPECT_EQ(list->GetText(list->GetCurSel()), "y");
  // Index 5 does not exist, so the deletion fails with LB_ERR.
  EXPECT_EQ(list->DeleteString(5), LB_ERR);
  EXPECT_TRUE(notes.empty());  // programmatic changes notify nothing

  auto* listWidget = Widget<QListWidget>(dialog, IDC_T_LIST);
  // A user click on item 0 ("z") sends one LBN_SELCHANGE and selects index 0.
  QTest::mouseClick(listWidget->viewport(), Qt::LeftButton, {},
                    listWidget->visualItemRect(listWidget->item(0)).center());
  EXPECT_EQ(notes, std::vector<int>{IDC_T_LIST});
  EXPECT_EQ(list->GetCurSel(), 0);
}

TEST(DialogWindow, MouseOverStaticsReachesTheDialog) {
  KitDlg dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QWidget* frame = Widget(dialog, IDC_T_FRAME);
  // Sent to the window, so that Qt picks the widget under the point.
  QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, frame->geometry().topLeft() + QPoint(5, 6));
  ASSERT_EQ(dialog.clicks.size(), 1u);
  EXPECT_EQ(dialog.clicks[0], CPoint(frame->x() + 5, frame->y() + 6));
}

TEST(DialogWindow, PaintsWhenAskedOrShownButNotWhenAControlRepaints) {
  KitDlg dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Waits for the paint caused by showing, then lets pending paints settle before resetting the
  // count.
  ASSERT_TRUE(PumpUntil([&] { return dialog.paints > 0; }));  // shown
  QTest::qWait(20);

  dialog.paints = 0;
  // Repainting child controls must not call the dialog's OnPaint.
  Widget(dialog, IDC_T_SLIDER)->update();
  Widget(dialog, IDC_T_EDIT)->update();
  QTest::qWait(50);
  EXPECT_EQ(dialog.paints, 0);

  // Asked for, even where a control covers the dialog.
  const QRect frame = Widget(dialog, IDC_T_FRAME)->geometry();
  // One rectangle is the dialog's top-left pixel, the other a single pixel inside the frame
  // control. Each invalidation must produce exactly one OnPaint.
  for (const CRect& rect : {CRect(0, 0, 1, 1), CRect(frame.x() + 1, frame.y() + 1, frame.x() + 2, frame.y() + 2)}) {
    dialog.paints = 0;
    dialog.InvalidateRect(&rect, TRUE);
    EXPECT_TRUE(PumpUntil([&] { return dialog.paints == 1; }));
  }
}

TEST(DialogControls, BlackFrameStaticShowsWhatIsDrawnIntoIt) {
  KitDlg dialog;
  ASSERT_TRUE(dialog.Create());
  CWnd* frame = dialog.GetDlgItem(IDC_T_FRAME);
  CRect client;
  // right and bottom are exclusive, so the last pixel is at (right - 1, bottom - 1).
  frame->GetClientRect(&client);
  {
    // The block ends the context's lifetime before the test waits for the widget to show what was
    // drawn.
    std::unique_ptr<CDC> dc = frame->GetDC();
    // The outline is part of the surface until a drawing covers it.
    EXPECT_EQ(dc->GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(dc->GetPixel(client.right - 1, client.bottom - 1), RGB(0, 0, 0));
    // Red replaces the black outline at the corner; (1, 2, 3) marks an interior pixel.
    dc->SetPixelV(0, 0, RGB(255, 0, 0));
    dc->SetPixelV(3, 2, RGB(1, 2, 3));
  }
  // grab renders the widget as shown, so this waits until the drawing is on screen.
  ASSERT_TRUE(PumpUntil([&] { return Widget(dialog, IDC_T_FRAME)->grab().toImage().pixel(3, 2) == qRgb(1, 2, 3); }));
  // A new context reads back the red pixel, so drawing stays in the frame's surface.
  EXPECT_EQ(frame->GetDC()->GetPixel(0, 0), RGB(255, 0, 0));
  // Windows that show no surface give a context that draws nothing.
  std::unique_ptr<CDC> none = dialog.GetDlgItem(IDC_T_EDIT)->GetDC();
  none->SetPixelV(0, 0, RGB(1, 1, 1));
  // The edit shows no surface, so the pixel write is lost and reading gives CLR_INVALID.
  EXPECT_EQ(none->GetPixel(0, 0), CLR_INVALID);
}

// The exchange, item texts, numbers and checks of an id the template lacks
// are reported; GetDlgItem and DDX_Control only ask, and are not.
TEST(DialogControls, UsesOfAControlTheTemplateLacksAreReported) {
  std::vector<std::pair<int, int>> missing;
  // The hook receives the template id and the control id of each report. It is installed before
  // Create so the exchange's reports are caught too.
  SetMissingControlHook([&missing](int dialogId, int controlId) { missing.emplace_back(dialogId, controlId); });
  KitDlg dialog(kNoDefaultTemplate);  // its exchange names controls of the kit template
  ASSERT_TRUE(dialog.Create());
  // Keeps the exchange's reports apart from those of the later calls.
  const std::vector<std::pair<int, int>> fromExchange = missing;
  missing.clear();
  CWnd bound;
  // FALSE runs the exchange toward the controls. Binding the absent frame through DDX_Control must
  // report nothing.
  CDataExchange exchange(&dialog, FALSE);
  DDX_Control(&exchange, IDC_T_FRAME, bound);
  EXPECT_EQ(dialog.GetDlgItem(IDC_T_CHECK), nullptr);
  EXPECT_TRUE(missing.empty());
  dialog.SetDlgItemText(4711, "x");
  dialog.GetDlgItemText(4712);
  dialog.CheckDlgButton(4713, BST_CHECKED);
  dialog.IsDlgButtonChecked(4714);
  // The hook holds a reference to a local vector, so it is removed before that vector goes out of
  // scope.
  SetMissingControlHook(nullptr);
  // Reports follow DoDataExchange's order. The edit exists and is not reported, and each radio
  // group is reported once by its first id.
  const std::vector<std::pair<int, int>> expectedExchange = {
      {9002, IDC_T_CHECK}, {9002, IDC_T_R1}, {9002, IDC_T_S1}, {9002, IDC_T_SLIDER}, {9002, IDC_T_COMBO}};
  EXPECT_EQ(fromExchange, expectedExchange);
  EXPECT_EQ(missing, (std::vector<std::pair<int, int>>{{9002, 4711}, {9002, 4712}, {9002, 4713}, {9002, 4714}}));
}

// Every modal dialog asks for a title bar with the close box only: the
// buttons named exactly (no platform defaults added), no minimise,
// maximise or help button. Qt adds the window menu to the close box by
// itself. The template dialogs and those Qt makes (the message box, the
// file and colour dialogs) alike.
TEST(DialogWindow, ModalDialogsHaveTheCloseBoxOnly) {
  // open() blocks in the modal loop, so the zero-delay timer fires inside it. It waits for the
  // modal widget to show, reads its window flags and rejects it, which lets open() return.
  // Capturing flags by reference works because open() returns only after that.
  auto flagsWhenShown = [](const std::function<void()>& open) {
    Qt::WindowFlags flags;
    QTimer::singleShot(0, [&flags] {
      QWidget* modal = nullptr;
      PumpUntil([&modal] {
        modal = QApplication::activeModalWidget();
        return modal && modal->isVisible();
      });
      // If the modal widget is not a QDialog, flags stays empty and the wanted-flags check fails.
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        flags = dialog->windowHandle()->flags();
        dialog->reject();
      }
    });
    open();
    return flags;
  };
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"template", [] { KitDlg().DoModal(); }},
      {"message box", [] { ShowMessageBox(nullptr, "?", MB_YESNO); }},
      {"file", [] { CFileDialog(TRUE).DoModal(); }},
      {"colour", [] { CColorDialog(RGB(1, 2, 3), CC_FULLOPEN).DoModal(); }},
  };
  // Every wanted flag must be set and no unwanted one. CustomizeWindowHint makes Qt show only the
  // buttons named.
  const Qt::WindowFlags wanted = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  const Qt::WindowFlags unwanted = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Qt::WindowFlags flags = flagsWhenShown(c.open);
    // On failure the raw flags are printed in hex.
    EXPECT_EQ(flags & wanted, wanted) << std::hex << flags.toInt();
    EXPECT_FALSE(flags & unwanted) << std::hex << flags.toInt();
  }
}
