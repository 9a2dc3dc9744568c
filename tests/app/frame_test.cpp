// The main frame: bars from the profile, command routing and update state,
// the progress protocol with the view's repaint, the history list, and a
// window that takes no input while a command runs.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "app/busyscope.h"
#include "platform/core/file.h"
#include "platform/core/fileerror.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogbar.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "res/resource.h"
#include "res/strings.h"
#include "tests/app/app_fixture.h"
#include "tests/support/message_recorder.h"

namespace {

// Finds a bar by a control it holds: the progress control for IDD_STATUS_BAR and the history list
// for any other template id, so every other id yields the history bar; returns null when no dialog
// bar holds the control.
QWidget* Bar(CMainFrame& frame, int templateId) {
  for (CDialogBar* bar : frame.findChildren<CDialogBar*>())
    if (bar->GetDlgItem(templateId == IDD_STATUS_BAR ? IDC_PROGRESS : IDC_HISTORY_LIST)) return bar;
  return nullptr;
}

// Takes the first list box the frame owns, so the tests rely on the history list being the frame's
// only PmListBox.
PmListBox* HistoryList(CMainFrame& frame) { return frame.findChild<PmListBox*>(); }
QProgressBar* Progress(CMainFrame& frame) { return frame.findChild<QProgressBar*>(); }
// Matches on the "pmCtrlId" dynamic property; a label without it reads as 0 through toInt, so an
// id of 0 would match any untagged label.
QLabel* Label(CMainFrame& frame, int id) {
  for (QLabel* label : frame.findChildren<QLabel*>())
    if (label->property("pmCtrlId").toInt() == id) return label;
  return nullptr;
}

// Every command item of a menu and its submenus, with the states decided as
// when each opens.
QList<QAction*> OpenAll(QMenu* menu) {
  // Emitting aboutToShow runs the menu's update hooks without showing a popup, so the enabled and
  // checked states read below are current.
  emit menu->aboutToShow();
  QList<QAction*> items;
  // Submenus are walked depth first and flattened into one list; their own submenu actions and
  // separators are left out.
  for (QAction* action : menu->actions()) {
    if (action->menu())
      items += OpenAll(action->menu());
    else if (!action->isSeparator())
      items += action;
  }
  return items;
}

// The actions of a top-level menu, with their states decided as when it opens.
QList<QAction*> OpenMenu(CMainFrame& frame, const QString& title) {
  // Titles must match exactly, accelerator markers included; the first match wins and only that
  // menu is refreshed, not its submenus.
  for (QAction* action : frame.menuBar()->actions()) {
    if (action->text() != title || !action->menu()) continue;
    emit action->menu()->aboutToShow();
    return action->menu()->actions();
  }
  // ADD_FAILURE marks the test failed but lets it run on; the empty list then makes ActionOf
  // return null.
  ADD_FAILURE() << "no menu " << title.toStdString();
  return {};
}

// The command id lives in the action's data; submenu actions are skipped so a submenu sharing an
// id never matches, and actions without data read as id 0.
QAction* ActionOf(const QList<QAction*>& actions, int id) {
  for (QAction* action : actions)
    if (action->data().toInt() == id && !action->menu()) return action;
  return nullptr;
}

// Only the exact uppercase "HIDE" hides a bar: lowercase, mixed case, a trailing space, other
// words and an empty value all leave it shown, as does a missing entry (nullptr writes nothing).
TEST_F(FrameTest, OnlyHideInTheProfileHidesABar) {
  const char* values[] = {"HIDE", "SHOW", "TRUE", "hide", "Hide", "HIDE ", "", nullptr};
  for (const char* value : values) {
    // Each pass gets a fresh profile file, so a value written in one pass never leaks into the
    // next.
    TempDir profile;
    SetAppProfileFile(profile.File("profile.ini"));
    for (const char* entry : {"re_bar", "dlg_bar", "right_bar"})
      if (value) WriteProfile("frame", entry, value);
    Build();
    const bool hidden = value && std::string(value) == "HIDE";
    EXPECT_EQ(frame->findChild<QToolBar*>()->isHidden(), hidden) << (value ? value : "(none)");
    EXPECT_EQ(Bar(*frame, IDD_STATUS_BAR)->isHidden(), hidden) << (value ? value : "(none)");
    EXPECT_EQ(Bar(*frame, IDD_HISTORY_BAR)->isHidden(), hidden) << (value ? value : "(none)");
    // Torn down inside the loop so the next Build starts a new frame that reads the new profile.
    TearDown();
  }
}

// The three bars are stored under the "frame" section as re_bar (toolbar), dlg_bar (status bar)
// and right_bar (history bar), each as HIDE or SHOW.
TEST_F(FrameTest, BarTogglesWriteTheProfileAndTheNextStartFollowsIt) {
  Build();
  frame->SendCommand(ID_VIEW_SHOW_HISTORY_LIST);
  EXPECT_TRUE(Bar(*frame, IDD_HISTORY_BAR)->isHidden());
  EXPECT_EQ(ReadProfile("frame", "right_bar"), "HIDE");
  EXPECT_EQ(UpdateState(ID_VIEW_SHOW_HISTORY_LIST).check, 0);

  // A teardown and rebuild stands in for a restart: the new frame reads the HIDE written by the
  // first toggle.
  TearDown();
  Build();
  EXPECT_TRUE(Bar(*frame, IDD_HISTORY_BAR)->isHidden());
  frame->SendCommand(ID_VIEW_SHOW_HISTORY_LIST);
  EXPECT_FALSE(Bar(*frame, IDD_HISTORY_BAR)->isHidden());
  EXPECT_EQ(ReadProfile("frame", "right_bar"), "SHOW");

  frame->SendCommand(ID_VIEW_SHOW_TOOLBAR);
  frame->SendCommand(ID_VIEW_SHOW_STATUS_BAR);
  EXPECT_EQ(ReadProfile("frame", "re_bar"), "HIDE");
  EXPECT_EQ(ReadProfile("frame", "dlg_bar"), "HIDE");
  EXPECT_TRUE(frame->findChild<QToolBar*>()->isHidden());
  EXPECT_EQ(UpdateState(ID_VIEW_SHOW_TOOLBAR).check, 0);
  EXPECT_EQ(UpdateState(ID_VIEW_SHOW_STATUS_BAR).check, 0);
}

// Each case sets both the image and compose mode before asking, so no case depends on the one
// before it.
TEST_F(FrameTest, UpdateStatesFollowTheImageAndComposeMode) {
  Build();
  struct Case {
    int id;
    bool image;
    bool compose;
    bool enabled;
  };
  const Case cases[] = {
      {ID_VIEW_FIT, false, false, false},
      {ID_VIEW_FIT, true, false, true},
      {ID_VIEW_ACTUAL_SIZE, false, false, false},
      {ID_VIEW_ACTUAL_SIZE, true, false, true},
      {ID_COMPOSE_TOOL_HORIZONTAL, true, false, false},
      {ID_COMPOSE_TOOL_HORIZONTAL, true, true, true},
      {ID_COMPOSE_TOOL_ADD_ELLIPSE, true, false, false},
      {ID_COMPOSE_TOOL_ADD_ELLIPSE, true, true, true},
      {ID_VIEW_MASK_PLANE, true, false, false},
      {ID_VIEW_MASK_PLANE, true, true, true},
      {ID_VIEW_COMPOSITE, true, true, true},
      // Filter commands: greyed without an image and in compose mode.
      {kFilterCommandIds[0], false, false, false},
      {ID_FILTER_MOSAIC_CIRCLE, false, false, false},
      {ID_FILTER_MOSAIC_CIRCLE, true, false, true},
      {ID_FILTER_MOSAIC_CIRCLE, true, true, false},
      // Items and keys of the framework that no handler takes stay grey.
      {ID_EDIT_COPY, true, false, false},
      {ID_EDIT_UNDO, true, false, false},
      {ID_NEXT_PANE, true, false, false},
      // The frame's own commands, and one with no update handler.
      {ID_VIEW_SHOW_TOOLBAR, false, false, true},
      {ID_VIEW_FULL_SCREEN, false, true, true},
      {ID_HELP_MANUAL, false, true, true},
      {ID_HELP_AUTHOR_PAGE, false, false, true},
  };
  for (const Case& c : cases) {
    // A 4 by 3 image of one colour is enough; only its presence matters to the update handlers.
    doc->image.reset(c.image ? MakeImage(4, 3, [](int, int) { return RGB(1, 2, 3); }) : nullptr);
    doc->composeMode = c.compose;
    EXPECT_EQ(UpdateState(c.id).enabled, c.enabled) << c.id << " image " << c.image << " compose " << c.compose;
  }
}

// The filter items are counted so a walk that reached no items cannot pass silently; without an
// image every one of them must be greyed.
TEST_F(FrameTest, MenusDecideTheirItemsWhenTheyOpen) {
  Build();
  int filterItems = 0;
  for (QAction* top : frame->menuBar()->actions()) {
    if (top->text() != QStringLiteral("フィルタ")) continue;
    for (QAction* item : OpenAll(top->menu())) {
      EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
      ++filterItems;
    }
  }
  EXPECT_GT(filterItems, 100);

  QList<QAction*> view = OpenMenu(*frame, QStringLiteral("表示(&V)"));
  EXPECT_FALSE(ActionOf(view, ID_VIEW_FIT)->isEnabled());
  // Fit stays checked even while greyed, so check and enable states are decided separately.
  EXPECT_TRUE(ActionOf(view, ID_VIEW_FIT)->isChecked());
  EXPECT_TRUE(ActionOf(view, ID_VIEW_SHOW_HISTORY_LIST)->isChecked());
  EXPECT_FALSE(ActionOf(view, ID_VIEW_FULL_SCREEN)->isChecked());

  // Reopening the menu recomputes the states; the actions kept from the first opening are not
  // refreshed by themselves.
  doc->image.reset(MakeImage(4, 3, [](int, int) { return RGB(1, 2, 3); }));
  view = OpenMenu(*frame, QStringLiteral("表示(&V)"));
  EXPECT_TRUE(ActionOf(view, ID_VIEW_FIT)->isEnabled());
  EXPECT_FALSE(ActionOf(view, ID_VIEW_ACTUAL_SIZE)->isChecked());
}

// No update call is made here: the toolbar picks up the new image only when the event loop goes
// idle, hence the wait instead of a direct check.
TEST_F(FrameTest, TheToolbarFollowsItsCommandsWhenTheProgramIsIdle) {
  Build();
  ShowFrame();
  QAction* fit = ActionOf(frame->findChild<QToolBar*>()->actions(), ID_VIEW_FIT);
  ASSERT_NE(fit, nullptr);
  EXPECT_FALSE(fit->isEnabled());
  doc->image.reset(MakeImage(4, 3, [](int, int) { return RGB(1, 2, 3); }));
  EXPECT_TRUE(WaitUntil([fit] { return fit->isEnabled(); }));
}

// The popup runs its own loop inside the click, so a zero timer fires there, reads the items and
// closes the menu, letting mouseClick return.
TEST_F(FrameTest, ARightClickOnTheViewOpensItsMenuRoutedLikeTheMainMenu) {
  Build();
  ShowFrame();
  struct Seen {
    QStringList items;
    // Starts true so a popup without the fit item fails the check that expects it greyed.
    bool fitEnabled = true;
  };
  auto rightClick = [this] {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
      QWidget* popup = QApplication::activePopupWidget();
      ASSERT_NE(popup, nullptr);
      for (QAction* action : popup->actions()) {
        seen.items << action->text();
        if (action->data().toInt() == ID_VIEW_FIT) seen.fitEnabled = action->isEnabled();
      }
      popup->close();
    });
    QTest::mouseClick(View()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    return seen;
  };
  const Seen withoutImage = rightClick();  // shown without an image too, its items greyed
  // Exactly these two items in this order; the menu appears even when they are all greyed.
  EXPECT_EQ(withoutImage.items, (QStringList{QStringLiteral("画面にフィット"), QStringLiteral("等倍で表示")}));
  EXPECT_FALSE(withoutImage.fitEnabled);
  doc->image.reset(MakeImage(4, 3, [](int, int) { return RGB(1, 2, 3); }));
  EXPECT_TRUE(rightClick().fitEnabled);
}

// Tools are numbered 1 to 9 in this order, and 0 means none chosen.
TEST_F(FrameTest, ComposeToolsAreChosenAndCheckedOnlyInComposeMode) {
  Build();
  const std::pair<int, int> tools[] = {
      {ID_COMPOSE_TOOL_HORIZONTAL, 1}, {ID_COMPOSE_TOOL_VERTICAL, 2},      {ID_COMPOSE_TOOL_DIAGONAL, 3},
      {ID_COMPOSE_TOOL_RADIAL, 4},     {ID_COMPOSE_TOOL_RECTANGLE, 5},     {ID_COMPOSE_TOOL_ELLIPSE, 6},
      {ID_COMPOSE_TOOL_ADD_RADIAL, 7}, {ID_COMPOSE_TOOL_ADD_RECTANGLE, 8}, {ID_COMPOSE_TOOL_ADD_ELLIPSE, 9},
  };
  doc->image.reset(MakeImage(4, 3, [](int, int) { return RGB(1, 2, 3); }));
  frame->SendCommand(ID_COMPOSE_TOOL_VERTICAL);
  // Outside compose mode the command is greyed, so it is not dispatched and the tool stays 0.
  EXPECT_EQ(frame->composeTool, 0);  // greyed outside compose mode

  doc->composeMode = TRUE;
  for (const auto& [id, tool] : tools) {
    frame->SendCommand(id);
    EXPECT_EQ(frame->composeTool, tool);
    // After each choice only that tool reads checked (1), every other reads 0.
    for (const auto& [other, otherTool] : tools) EXPECT_EQ(UpdateState(other).check, other == id ? 1 : 0);
  }
}

// Positions are clamped to the range: 15 in 0..10 gives 10, -3 gives 0, 0 in 20..30 gives the
// lower end 20, and an empty range 0..0 pins any position to 0.
TEST_F(FrameTest, ProgressPositionsStayInsideTheRange) {
  Build();
  struct Case {
    int lower, upper, pos, expected;
  };
  const Case cases[] = {
      {0, 10, 15, 10}, {0, 10, -3, 0}, {0, 10, 7, 7}, {0, 0, 5, 0}, {20, 30, 0, 20}, {0, 300, 301, 300},
  };
  for (const Case& c : cases) {
    frame->SetProgressRange(c.lower, c.upper);
    frame->SetProgressPos(c.pos);
    EXPECT_EQ(frame->GetProgressPos(), c.expected) << c.lower << ".." << c.upper << " pos " << c.pos;
    // The bar widget must show the same clamped value the frame reports.
    EXPECT_EQ(Progress(*frame)->value(), c.expected);
  }
  // A narrower range pulls the position in.
  frame->SetProgressRange(0, 100);
  frame->SetProgressPos(80);
  // Shrinking the range clamps the stored position at once: 80 in 0..100 becomes 50 in 0..50.
  frame->SetProgressRange(0, 50);
  EXPECT_EQ(frame->GetProgressPos(), 50);
}

// A view repaint ends the progress display: it hides the bar, resets the position to 0, clears the
// status text and shows the image size line instead.
TEST_F(FrameTest, ARepaintHidesTheBarAndTheNextRowStepShowsItAgain) {
  Build();
  ShowFrame();
  frame->ShowProgress();
  frame->SetProgressRange(0, 100);
  frame->SetStatusText("円形");
  frame->SetProgressPos(40);
  EXPECT_TRUE(frame->IsProgressVisible());
  // While progress is shown the size text is empty, so the two texts do not show at once.
  EXPECT_EQ(Label(*frame, IDC_SIZE_TEXT)->text(), QString());
  EXPECT_EQ(Label(*frame, IDC_STATUS_TEXT)->text(), QStringLiteral("円形"));

  View()->Invalidate();
  // Asserted because the later checks only make sense after the repaint ran.
  ASSERT_TRUE(WaitUntil([this] { return !frame->IsProgressVisible(); }));
  EXPECT_EQ(frame->GetProgressPos(), 0);
  EXPECT_EQ(Label(*frame, IDC_STATUS_TEXT)->text(), QString());
  EXPECT_EQ(Label(*frame, IDC_SIZE_TEXT)->text(),
            QStringLiteral("ピクセルサイズ = 0バイト , Width = 0 pixels , Length = 0 pixels"));

  {
    CBusyScope busy;
    // Inside a command the first row step brings the bar back and advances by one from the reset
    // position.
    RowStep();
    EXPECT_TRUE(frame->IsProgressVisible());
    EXPECT_EQ(frame->GetProgressPos(), 1);
    EXPECT_EQ(Label(*frame, IDC_STATUS_TEXT)->text(), QString());  // the name stays cleared
    RowStep();
    EXPECT_EQ(frame->GetProgressPos(), 2);
  }
}

// InsertHistoryItem returns the index used; an index equal to the count appends and one above it
// returns LB_ERR.
TEST_F(FrameTest, HistoryEntriesGoInByIndexAndComeBackWhole) {
  Build();
  const std::string longText(2000, 'a');
  EXPECT_EQ(frame->InsertHistoryItem("ファイルを開く（a.png）", 0), 0);
  EXPECT_EQ(frame->InsertHistoryItem("円形", 1), 1);
  // Inserting the 2000-character text at index 1 pushes the earlier entry to index 2, so order
  // follows the indexes given.
  EXPECT_EQ(frame->InsertHistoryItem(longText, 1), 1);
  EXPECT_EQ(frame->InsertHistoryItem("beyond", 5), LB_ERR);  // an index above the count inserts nothing
  ASSERT_EQ(frame->GetHistoryCount(), 3);
  EXPECT_EQ(frame->GetHistoryItemText(0), "ファイルを開く（a.png）");
  EXPECT_EQ(frame->GetHistoryItemText(1), longText);
  EXPECT_EQ(frame->GetHistoryItemText(2), "円形");  // not sorted

  // The spy counts selChange, which only user actions should raise; program selection and deletion
  // must emit none.
  QSignalSpy userChanges(HistoryList(*frame), &PmListBox::selChange);
  frame->SelectHistoryItem(2);
  EXPECT_TRUE(frame->IsHistoryItemSelected(2));
  EXPECT_FALSE(frame->IsHistoryItemSelected(1));
  frame->DeleteHistoryItem(1);
  EXPECT_EQ(frame->GetHistoryCount(), 2);
  EXPECT_EQ(userChanges.count(), 0);  // what the program selects is no user's choice
}

// Two hundred entries overflow the list, so the check shows that selecting the last one scrolls it
// into view.
TEST_F(FrameTest, TheHistoryListFillsItsBarSoTheNewestEntryStaysInView) {
  Build();
  ShowFrame();
  for (int i = 0; i < 200; ++i) frame->InsertHistoryItem("円形", i);
  frame->SelectHistoryItem(199);
  // A predicate that never holds makes WaitUntil simply spin the event loop for 50 ms so layout
  // and scrolling settle.
  WaitUntil([] { return false; }, 50);
  QListWidget* list = HistoryList(*frame);
  QWidget* bar = Bar(*frame, IDD_HISTORY_BAR);
  // The list sits at the bar's origin, 170 pixels wide and as tall as the bar.
  EXPECT_EQ(list->geometry(), QRect(0, 0, 170, bar->height()));
  EXPECT_GE(bar->width(), 170);
  const QRect last = list->visualItemRect(list->item(199));
  EXPECT_LE(last.bottom(), list->viewport()->height());
  EXPECT_GE(last.top(), 0);
}

TEST_F(FrameTest, WhileACommandRunsInputIsDroppedAndClosingRefused) {
  Build();
  ShowFrame();
  for (int i = 0; i < 3; ++i) frame->InsertHistoryItem("step " + std::to_string(i), i);
  frame->SelectHistoryItem(0);
  QListWidget* list = HistoryList(*frame);
  // Taken before the command starts so the point is a real item position the later clicks can hit.
  const QPoint third = list->visualItemRect(list->item(2)).center();
  QToolBar* toolbar = frame->findChild<QToolBar*>();
  {
    // While the scope lives the frame reports busy and a wait cursor is pushed; the click, the
    // key, Ctrl+N and a sent command must all change nothing.
    CBusyScope busy;
    EXPECT_TRUE(frame->IsBusy());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    frame->SendCommand(ID_VIEW_SHOW_TOOLBAR);
    EXPECT_TRUE(frame->IsHistoryItemSelected(0));
    EXPECT_FALSE(toolbar->isHidden());
    // close() returning false means the close request was refused while busy, and the window stays
    // shown.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
  }
  EXPECT_FALSE(frame->IsBusy());
  // Ending the scope pops the override cursor; the same click then selects the third item and
  // closing is accepted.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
  EXPECT_TRUE(frame->IsHistoryItemSelected(2));
  EXPECT_TRUE(frame->close());
}

// A clock for the row steps that moves only when told.
struct ManualClock {
  // Starts at the clock's epoch; only the test moves it.
  std::chrono::steady_clock::time_point now{};
  // The reader captures this clock, so the clock must stay alive as long as the frame may call the
  // reader.
  CMainFrame::StepClock Reader() {
    return [this] { return now; };
  }
};

// Tells whether the queue was drained: an event posted to it is delivered
// only by a drain.
class DrainProbe : public QObject {
 public:
  // The event waits in the queue until something processes posted events, so a rise in delivered
  // marks a drain.
  void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
  int delivered = 0;

 protected:
  bool event(QEvent* event) override {
    // Other event types go to the base class so the object still behaves normally.
    if (event->type() != QEvent::User) return QObject::event(event);
    ++delivered;
    return true;
  }
};

// Drains happen at row 1, then once a full interval has passed since the last drain, and when the
// position reaches the upper end; the bar widget only takes the new value on a drain.
TEST_F(FrameTest, RowStepsMoveEveryRowAndDrainAndRepaintAtTheEndsAndAtThePace) {
  Build();
  ShowFrame();
  ManualClock clock;
  frame->SetRowStepClock(clock.Reader());
  DrainProbe probe;
  frame->ShowProgress();
  frame->SetProgressRange(0, 10);
  std::vector<int> drainedAt;
  std::vector<int> barValues;
  {
    CBusyScope busy;
    for (int row = 1; row <= 12; ++row) {
      // Before row 5 the clock moves a full interval since row 1, so it drains; before row 7 it
      // moves 1 ms less than an interval since row 5, so it does not.
      if (row == 5 || row == 7) clock.now += CMainFrame::kRowStepInterval - std::chrono::milliseconds(row == 7);
      probe.Post();
      const int delivered = probe.delivered;
      RowStep();
      // The stored position follows every row and stops at 10 for rows 11 and 12.
      EXPECT_EQ(frame->GetProgressPos(), std::min(row, 10));
      if (probe.delivered > delivered) drainedAt.push_back(row);
      barValues.push_back(Progress(*frame)->value());
    }
  }
  // The first row, a full interval after it, and the arrival at the end of
  // the range; not a row less than an interval after the last drain, nor
  // the steps that stay at the end.
  EXPECT_EQ(drainedAt, (std::vector<int>{1, 5, 10}));
  EXPECT_EQ(barValues, (std::vector<int>{1, 1, 1, 1, 5, 5, 5, 5, 5, 10, 10, 10}));

  // Outside a command every step drains and shows its position.
  frame->SetProgressRange(0, 10);
  frame->SetProgressPos(0);
  probe.Post();
  RowStep();
  // A row step outside a scope disables the window by itself, as the failure test below shows, so
  // the window is enabled again here.
  frame->EnableMainWindow(true);
  // All 12 events posted in the loop are delivered by the time the scope ends, so 13 means the
  // step outside a command drained the one more.
  EXPECT_EQ(probe.delivered, 13);
  EXPECT_EQ(Progress(*frame)->value(), 1);
}

// Input that arrives between drains must not act once the command ends: the end drains the queue
// while the window still refuses input.
TEST_F(FrameTest, InputAndClosingQueuedBetweenDrainsAreDroppedWhenTheCommandEnds) {
  Build();
  ShowFrame();
  ManualClock clock;
  frame->SetRowStepClock(clock.Reader());
  for (int i = 0; i < 3; ++i) frame->InsertHistoryItem("step " + std::to_string(i), i);
  frame->SelectHistoryItem(0);
  QListWidget* list = HistoryList(*frame);
  const QPoint third = list->visualItemRect(list->item(2)).center();
  DrainProbe probe;
  {
    CBusyScope busy;
    frame->SetProgressRange(0, 100);
    // Sets the time of the last drain; the clock never moves, so every later step falls within the
    // interval.
    RowStep();  // the first row drains
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(list->viewport(), new QMouseEvent(type, third, list->viewport()->mapToGlobal(third),
                                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    // Posted to the window handle so it arrives as the platform's close request would.
    QCoreApplication::postEvent(frame->windowHandle(), new QCloseEvent);
    probe.Post();
    RowStep();  // within the interval: nothing is delivered yet
    EXPECT_EQ(probe.delivered, 0);
  }
  // Ending the command drained the queue before the window took input.
  EXPECT_EQ(probe.delivered, 1);
  EXPECT_FALSE(frame->IsBusy());
  // Lets anything left in the queue run before checking that the selection and the window are
  // unchanged.
  WaitUntil([] { return false; }, 50);
  EXPECT_TRUE(frame->IsHistoryItemSelected(0));
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// RunCommandWork returns false on failure, shows exactly one message and leaves the frame not busy
// with no override cursor.
TEST_F(FrameTest, AFailedCommandEnablesTheWindowAndRestoresTheCursor) {
  Build();
  MessageRecorder messages;
  const CFileException missing(CFileException::fileNotFound, "/tmp/gone/pmx_temp_3.tmp", ENOENT);
  const CFileException full(CFileException::diskFull, "/full/pmx_temp_0.tmp", ENOSPC);
  struct Case {
    std::function<void()> fail;
    std::string message;
  };
  // File exceptions show their own file error text; every other failure, bad_alloc, the
  // length_error from an impossible reserve, a runtime_error or a thrown int, shows only the
  // out-of-memory string.
  const Case cases[] = {
      {[&missing] { throw missing; }, FileErrorMessage(missing)},
      {[&full] { throw full; }, FileErrorMessage(full)},
      {[] { throw std::bad_alloc(); }, LoadResString(IDS_OUT_OF_MEMORY)},
      // No exception's own English reaches the user.
      {[] { std::vector<int>().reserve(std::size_t(-1)); }, LoadResString(IDS_OUT_OF_MEMORY)},
      {[] { throw std::runtime_error("boom"); }, LoadResString(IDS_OUT_OF_MEMORY)},
      {[] { throw 42; }, LoadResString(IDS_OUT_OF_MEMORY)},
      {[] { throw std::filesystem::filesystem_error("remove", "/tmp/pmx_temp_5.tmp", std::error_code(EACCES, std::generic_category())); },
       FileErrorMessage(CFileException(CFileException::generic, "/tmp/pmx_temp_5.tmp"))},
  };
  for (const Case& c : cases) {
    // Cleared each pass so each case must produce exactly its one message.
    messages.messages.clear();
    EXPECT_FALSE(RunCommandWork([&c] {
      CBusyScope busy;
      RowStep();
      c.fail();
    }));
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
  }
  // An image method's row steps disable the window without a scope of their
  // own; a failure in them does not leave it disabled either.
  RunCommandWork([] {
    // No scope here: the row step alone disables the window, and the failure must still leave the
    // frame not busy.
    RowStep();
    throw CFileException(CFileException::endOfFile, "/x.tmp");
  });
  EXPECT_FALSE(frame->IsBusy());
}

// Enter and Esc in the list and in either bar must not close a bar or reach a command; the image's
// over and mask planes staying null shows that no image command ran.
TEST_F(FrameTest, NeitherEnterNorEscInABarBecomesACommand) {
  Build();
  ShowFrame();
  doc->image.reset(MakeImage(4, 3, [](int, int) { return RGB(1, 2, 3); }));
  frame->InsertHistoryItem("ファイルを開く（a.png）", 0);
  frame->SelectHistoryItem(0);
  QWidget* statusBar = Bar(*frame, IDD_STATUS_BAR);
  QWidget* historyBar = Bar(*frame, IDD_HISTORY_BAR);
  for (QWidget* target : {static_cast<QWidget*>(HistoryList(*frame)), statusBar, historyBar})
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(target, key);
  EXPECT_TRUE(statusBar->isVisible());
  EXPECT_TRUE(historyBar->isVisible());
  EXPECT_EQ(doc->image->overPixels, nullptr);
  EXPECT_EQ(doc->image->maskPixels, nullptr);
}

TEST_F(FrameTest, HelpPagesThatCannotBeOpenedSaySo) {
  Build();
  // The recorder collects the texts shown, in order, so both failures must report their own
  // message.
  MessageRecorder messages;
  frame->SendCommand(ID_HELP_MANUAL);  // no manual beside a test binary's start folder
  frame->SendCommand(ID_HELP_HOW_TO_COMPOSE);
  EXPECT_EQ(messages.messages, (std::vector<std::string>{"マニュアルを起動できません。", "説明用ファイルを開けませんでした。"}));
}

TEST_F(FrameTest, AnsweringNoToTheAuthorPageOpensNothing) {
  Build();
  // The recorder answers the confirmation with No, so its text is the only message and nothing
  // further is shown.
  MessageRecorder messages(IDNO);
  frame->SendCommand(ID_HELP_AUTHOR_PAGE);
  EXPECT_EQ(messages.messages,
            (std::vector<std::string>{"作者のホームページに接続します。\nインターネットに接続してもよろしいですか？"}));
}

// Full screen sets the frameless flag while the window stays shown and the menu bar stays visible;
// a second toggle clears the flag and the check.
TEST_F(FrameTest, FullScreenDropsTheTitleBarAndBringsItBack) {
  Build();
  ShowFrame();
  frame->SendCommand(ID_VIEW_FULL_SCREEN);
  EXPECT_TRUE(frame->fullScreen);
  EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(UpdateState(ID_VIEW_FULL_SCREEN).check, 1);
  EXPECT_FALSE(frame->menuBar()->isHidden());
  frame->SendCommand(ID_VIEW_FULL_SCREEN);
  EXPECT_FALSE(frame->fullScreen);
  EXPECT_FALSE(frame->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(UpdateState(ID_VIEW_FULL_SCREEN).check, 0);
}

}  // namespace
