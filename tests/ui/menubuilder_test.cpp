// Menus, toolbar and shortcuts built from the resource tables, with their
// update handlers run before a menu opens.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>
#include <QToolBar>

#include "platform/ui/command.h"
#include "platform/ui/menubuilder.h"
#include "res/menus.h"

namespace {

// Routing that records what it was asked and answers from a few sets.
struct FakeRouting {
  // Kept in arrival order with repeats, because the accelerator test compares the whole sequence,
  // including the same command sent twice.
  std::vector<int> executed;
  // The map's size is the number of distinct ids updated, and each value is how many times that id
  // was updated. Tests read both to check that opening a menu updates each of its own items once.
  std::map<int, int> updates;  // id -> times updated
  // Every update calls Enable with this membership test, so any id left out of the set ends up
  // disabled.
  std::set<int> enabled;
  // SetCheck is called only for ids in this set or the next one. An id in neither gets no SetCheck
  // call, so it keeps the mark it was built with. An id in both ends up unchecked, because
  // SetCheck(0) runs second.
  std::set<int> checked;
  std::set<int> unchecked;

  // Both lambdas capture this, so the FakeRouting must outlive whatever is built from the routing.
  // The fixture declares fake before window, so fake is destroyed after the window that holds
  // these callbacks.
  CommandRouting Routing() {
    return {[this](int id) { executed.push_back(id); },
            [this](CCmdUI& ui) {
              // operator[] inserts 0 on first sight, so the first update of an id records 1.
              ++updates[ui.m_nID];
              ui.Enable(enabled.count(ui.m_nID) > 0);
              if (checked.count(ui.m_nID)) ui.SetCheck(1);
              if (unchecked.count(ui.m_nID)) ui.SetCheck(0);
            }};
  }
};

// Matches the title exactly, including mnemonic markers such as "(&V)" and half-width kana.
// Returns null when no top-level popup has that text.
QMenu* TopMenu(QMenuBar* bar, const QString& title) {
  for (QAction* action : bar->actions())
    if (action->menu() && action->text() == title) return action->menu();
  return nullptr;
}

// Looks one level down only; it does not search deeper submenus.
QMenu* SubMenu(QMenu* menu, const QString& title) {
  for (QAction* action : menu->actions())
    if (action->menu() && action->text() == title) return action->menu();
  return nullptr;
}

// Returns the first action whose command id equals id, or null when there is none.
QAction* ActionFor(const QList<QAction*>& actions, int id) {
  for (QAction* action : actions)
    if (CommandIdOf(action) == id) return action;
  return nullptr;
}

// Showing the menu is what runs its update handlers. It is hidden at once so that no popup stays
// open between steps.
void OpenAndClose(QMenu* menu) {
  menu->popup(QPoint(0, 0));
  menu->hide();
}

// Each test gets a fresh main window whose menu bar is built from the main frame's resource and
// routed to fake. Because the build happens in SetUp, fake's records start empty in every test.
class MenuBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QMainWindow>();
    BuildMenuBar(window->menuBar(), *FindMenuResource(IDR_MAINFRAME), fake.Routing());
  }

  FakeRouting fake;
  std::unique_ptr<QMainWindow> window;
};

// Walks the built menu and the resource side by side, one action per item and in the same order.
// It recurses into popups, and for commands it compares the id and the check mark.
void ExpectMenuMatches(QMenu* menu, std::span<const MenuItem> items) {
  QList<QAction*> actions = menu->actions();
  // An ASSERT in a void helper stops only this call; the caller goes on to compare the next menu.
  ASSERT_EQ(actions.size(), qsizetype(items.size())) << menu->title().toStdString();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    QAction* action = actions[qsizetype(i)];
    EXPECT_EQ(action->isSeparator(), item.type == MenuItemType::Separator);
    if (item.type == MenuItemType::Separator) continue;
    EXPECT_EQ(action->text().toStdString(), item.text);
    if (item.type == MenuItemType::Popup) {
      ASSERT_NE(action->menu(), nullptr);
      ExpectMenuMatches(action->menu(), item.items);
    } else {
      EXPECT_EQ(CommandIdOf(action), item.id);
      // This is the check mark as built, since no menu has been opened yet and so no handler has
      // touched it.
      EXPECT_EQ(action->isChecked(), item.checked) << item.id;
    }
  }
}

TEST_F(MenuBuilderTest, MenuBarMirrorsTheResource) {
  const MenuResource& menu = *FindMenuResource(IDR_MAINFRAME);
  QList<QAction*> tops = window->menuBar()->actions();
  ASSERT_EQ(tops.size(), qsizetype(menu.items.size()));
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    EXPECT_EQ(tops[qsizetype(i)]->text().toStdString(), menu.items[i].text);
    ASSERT_NE(tops[qsizetype(i)]->menu(), nullptr);
    ExpectMenuMatches(tops[qsizetype(i)]->menu(), menu.items[i].items);
  }
}

// Only the enabled set decides state here. Undo step and fill are enabled, and every other edit
// item is disabled by the handler.
TEST_F(MenuBuilderTest, OpeningAMenuRunsTheUpdateHandlersOfItsOwnItems) {
  QMenu* edit = TopMenu(window->menuBar(), QStringLiteral("編集"));
  ASSERT_NE(edit, nullptr);
  fake.enabled = {ID_EDIT_UNDO_STEP, ID_EDIT_FILL};
  OpenAndClose(edit);
  EXPECT_TRUE(ActionFor(edit->actions(), ID_EDIT_UNDO_STEP)->isEnabled());
  EXPECT_FALSE(ActionFor(edit->actions(), ID_EDIT_REDO_STEP)->isEnabled());
  EXPECT_TRUE(ActionFor(edit->actions(), ID_EDIT_FILL)->isEnabled());
  EXPECT_FALSE(ActionFor(edit->actions(), ID_EDIT_RESIZE)->isEnabled());
  // The count 17 equals 2+1+3+3+2+3+3, the edit menu's group sizes checked in menus_test.cpp.
  EXPECT_EQ(fake.updates.size(), 17u);  // the edit menu's commands, nothing else
  for (const auto& [id, times] : fake.updates) EXPECT_EQ(times, 1) << id;

  // A submenu updates when it opens itself, and again every time.
  QMenu* blur = SubMenu(TopMenu(window->menuBar(), QStringLiteral("フィルタ")), QStringLiteral("ぼかし"));
  ASSERT_NE(blur, nullptr);
  // The filter menu was never opened, and the edit menu's opening did not reach the blur submenu.
  EXPECT_EQ(fake.updates.count(ID_FILTER_BLUR), 0u);
  fake.enabled = {ID_FILTER_BLUR};
  OpenAndClose(blur);
  OpenAndClose(blur);
  // Two openings give two updates, so update results are not cached between openings.
  EXPECT_EQ(fake.updates[ID_FILTER_BLUR], 2);
  EXPECT_TRUE(ActionFor(blur->actions(), ID_FILTER_BLUR)->isEnabled());
  EXPECT_FALSE(ActionFor(blur->actions(), ID_FILTER_HAZE)->isEnabled());
}

TEST_F(MenuBuilderTest, UpdateHandlersSetTheCheckMarks) {
  QMenu* view = TopMenu(window->menuBar(), QStringLiteral("表示(&V)"));
  ASSERT_NE(view, nullptr);
  fake.enabled = {ID_VIEW_FIT, ID_VIEW_ACTUAL_SIZE, ID_VIEW_SHOW_TOOLBAR};
  fake.checked = {ID_VIEW_ACTUAL_SIZE, ID_VIEW_SHOW_TOOLBAR};
  // Full screen carries a check in the resource, so this unchecking is what the next assertions
  // see change.
  fake.unchecked = {ID_VIEW_FIT, ID_VIEW_FULL_SCREEN};
  OpenAndClose(view);
  EXPECT_FALSE(ActionFor(view->actions(), ID_VIEW_FIT)->isChecked());
  EXPECT_TRUE(ActionFor(view->actions(), ID_VIEW_ACTUAL_SIZE)->isChecked());
  EXPECT_TRUE(ActionFor(view->actions(), ID_VIEW_SHOW_TOOLBAR)->isChecked());
  EXPECT_FALSE(ActionFor(view->actions(), ID_VIEW_FULL_SCREEN)->isChecked());
  // Items the handlers leave alone keep the resource's check mark.
  EXPECT_TRUE(ActionFor(view->actions(), ID_VIEW_SHOW_STATUS_BAR)->isChecked());

  // A plain item becomes a check item only when a handler checks it.
  QMenu* file = TopMenu(window->menuBar(), QStringLiteral("ﾌｧｲﾙ(&F)"));
  // SetCheck(0) on a plain item leaves it non-checkable, while SetCheck(1) makes it checkable and
  // checked.
  fake.unchecked = {ID_FILE_OPEN_IMAGE};
  fake.checked = {ID_FILE_SAVE_IMAGE_AS};
  OpenAndClose(file);
  EXPECT_FALSE(ActionFor(file->actions(), ID_FILE_OPEN_IMAGE)->isCheckable());
  EXPECT_TRUE(ActionFor(file->actions(), ID_FILE_SAVE_IMAGE_AS)->isChecked());
}

// Triggering an action sends its id to execute. The two ids arrive in trigger order, from two
// different top menus.
TEST_F(MenuBuilderTest, TriggeringAnItemSendsItsCommandId) {
  QMenu* mosaic = SubMenu(TopMenu(window->menuBar(), QStringLiteral("フィルタ")), QStringLiteral("モザイク"));
  ASSERT_NE(mosaic, nullptr);
  ActionFor(mosaic->actions(), ID_FILTER_MOSAIC_CIRCLE)->trigger();
  QMenu* gradient = SubMenu(TopMenu(window->menuBar(), QStringLiteral("グラデーション")), QStringLiteral("フェードアウト"));
  ActionFor(gradient->actions(), ID_GRADIENT_FADE_CIRCLE)->trigger();
  EXPECT_EQ(fake.executed, (std::vector<int>{ID_FILTER_MOSAIC_CIRCLE, ID_GRADIENT_FADE_CIRCLE}));
}

// BuildPopupMenu takes the index of a top-level popup in the resource. The context resource has
// exactly one, so only index 0 gives a menu.
TEST(MenuBuilder, ContextMenuIsTheResourcesFirstPopup) {
  FakeRouting fake;
  QWidget parent;
  const MenuResource& context = *FindMenuResource(IDR_CONTEXT_MENU);
  std::unique_ptr<QMenu> menu(BuildPopupMenu(context, 0, &parent, fake.Routing()));
  ASSERT_NE(menu, nullptr);
  // The unique_ptr owns the menu. Detaching it from parent stops parent from deleting it a second
  // time when parent is destroyed.
  menu->setParent(nullptr);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(CommandIdOf(menu->actions()[0]), ID_VIEW_FIT);
  EXPECT_EQ(CommandIdOf(menu->actions()[1]), ID_VIEW_ACTUAL_SIZE);
  fake.enabled = {ID_VIEW_ACTUAL_SIZE};
  OpenAndClose(menu.get());
  EXPECT_FALSE(menu->actions()[0]->isEnabled());
  EXPECT_TRUE(menu->actions()[1]->isEnabled());
  // Index 1 is past the single popup and -1 is negative, and both give null.
  EXPECT_EQ(BuildPopupMenu(context, 1, &parent, fake.Routing()), nullptr);
  EXPECT_EQ(BuildPopupMenu(context, -1, &parent, fake.Routing()), nullptr);
}

TEST(MenuBuilder, ToolbarHasItsButtonsImagesAndTooltips) {
  FakeRouting fake;
  QToolBar bar;
  BuildToolBar(&bar, *FindToolbarResource(IDR_TOOLBAR), fake.Routing());
  // The icon size is the resource's image width and height, 16 by 15.
  EXPECT_EQ(bar.iconSize(), QSize(16, 15));
  std::vector<int> ids;
  for (QAction* action : bar.actions()) {
    // Separators are recorded as 0, the same id the toolbar resource gives its separators.
    ids.push_back(action->isSeparator() ? 0 : CommandIdOf(action));
    if (action->isSeparator()) continue;
    QList<QSize> sizes = action->icon().availableSizes();
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes[0], QSize(16, 15));
  }
  EXPECT_EQ(ids, (std::vector<int>{ID_FILE_OPEN_IMAGE, ID_FILE_SAVE_IMAGE_AS, 0, ID_EDIT_UNDO_STEP,
                                   ID_EDIT_REDO_STEP, 0, ID_VIEW_FIT, ID_VIEW_ACTUAL_SIZE, 0, ID_VIEW_FULL_SCREEN,
                                   ID_HELP_HOME_PAGE}));
  EXPECT_EQ(ActionFor(bar.actions(), ID_HELP_HOME_PAGE)->toolTip(), QStringLiteral("作者のHP"));
  EXPECT_EQ(ActionFor(bar.actions(), ID_EDIT_REDO_STEP)->toolTip(), QStringLiteral("やり直す"));

  fake.enabled = {ID_FILE_OPEN_IMAGE, ID_VIEW_FULL_SCREEN, ID_HELP_HOME_PAGE};
  fake.checked = {ID_VIEW_FULL_SCREEN};
  UpdateToolBar(&bar, fake.Routing());
  EXPECT_TRUE(ActionFor(bar.actions(), ID_FILE_OPEN_IMAGE)->isEnabled());
  EXPECT_FALSE(ActionFor(bar.actions(), ID_EDIT_UNDO_STEP)->isEnabled());
  EXPECT_TRUE(ActionFor(bar.actions(), ID_VIEW_FULL_SCREEN)->isChecked());
  // There are 11 buttons minus 3 separators, which leaves 8 ids, each updated once by
  // UpdateToolBar.
  EXPECT_EQ(fake.updates.size(), 8u);

  ActionFor(bar.actions(), ID_HELP_HOME_PAGE)->trigger();
  ActionFor(bar.actions(), ID_EDIT_UNDO_STEP)->trigger();  // greyed: nothing is sent
  EXPECT_EQ(fake.executed, std::vector<int>{ID_HELP_HOME_PAGE});
}

// A frame that handles only the framework's new-document command.
class NewOnlyFrame : public CCmdTarget {
  DECLARE_COMMAND_MAP()
 public:
  // Counts the calls that the command map below routes to OnFileNew for ID_FILE_NEW.
  int newCount = 0;
  void OnFileNew() { ++newCount; }
};

// ID_FILE_NEW is the map's only entry, so any other id routed to this frame finds no handler.
BEGIN_COMMAND_MAP(NewOnlyFrame, CCmdTarget)
  ON_COMMAND(ID_FILE_NEW, &NewOnlyFrame::OnFileNew)
END_COMMAND_MAP()

TEST(MenuBuilder, AcceleratorsRouteTheirCommandsAndThoseWithoutHandlerDoNothing) {
  QMainWindow window;
  NewOnlyFrame frame;
  FakeRouting fake;
  CommandRouting routed = RouteTo(&frame);
  // Record what the shortcuts send, then pass it on to the frame.
  CommandRouting recording{[&](int id) {
                             fake.executed.push_back(id);
                             routed.execute(id);
                           },
                           routed.update};
  QList<QShortcut*> shortcuts = BuildAccelerators(&window, *FindAcceleratorTable(IDR_MAINFRAME), recording);
  // There is one shortcut per entry of the table, which has 14 entries.
  EXPECT_EQ(shortcuts.size(), 14);
  window.show();
  window.activateWindow();
  // Shortcuts fire only in the active window, so keys sent before activation could be lost.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  // Alt+Backspace is a second key for undo, which is why ID_EDIT_UNDO appears twice in the
  // expected sequence.
  QTest::keyClick(&window, Qt::Key_Backspace, Qt::AltModifier);
  QTest::keyClick(&window, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(&window, Qt::Key_F6, Qt::ShiftModifier);
  QTest::keyClick(&window, Qt::Key_N);  // no modifier: no accelerator
  EXPECT_EQ(fake.executed, (std::vector<int>{ID_FILE_NEW, ID_EDIT_UNDO, ID_EDIT_UNDO, ID_EDIT_PASTE, ID_PREV_PANE}));
  EXPECT_EQ(frame.newCount, 1);  // the others reach no handler
}

}  // namespace
