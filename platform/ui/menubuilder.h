// Builds the Qt menu bar, pop-up menus, toolbar and keyboard shortcuts from
// the resource tables of res/menus.h. Every action carries its command id
// (QAction::data) and sends it to the routing callback when triggered; the
// update handlers of a menu's items run just before the menu opens.
#pragma once

#include <functional>

#include <QList>

class CCmdTarget;
class CCmdUI;
class QAction;
class QMenu;
class QMenuBar;
class QShortcut;
class QToolBar;
class QWidget;
struct AcceleratorTable;
struct MenuResource;
struct ToolbarResource;

// Where built menus send their commands and ask for their update state.
struct CommandRouting {
  std::function<void(int id)> execute;
  std::function<void(CCmdUI& ui)> update;
};

// Routing through a command target, normally the main frame: a command runs
// only while its update state leaves it enabled.
CommandRouting RouteTo(CCmdTarget* target);

// The command id an action sends; 0 for separators and submenu entries.
int CommandIdOf(const QAction* action);

// Appends the resource's popups to the menu bar.
void BuildMenuBar(QMenuBar* bar, const MenuResource& menu, const CommandRouting& routing);
// The popup at index of the resource's top level as a menu of its own (for
// the view's pop-up menu); null when there is no such popup.
QMenu* BuildPopupMenu(const MenuResource& menu, int index, QWidget* parent, const CommandRouting& routing);
// Appends the resource's buttons and separators to the toolbar.
void BuildToolBar(QToolBar* bar, const ToolbarResource& toolbar, const CommandRouting& routing);
// One window-wide shortcut per accelerator, owned by window.
QList<QShortcut*> BuildAccelerators(QWidget* window, const AcceleratorTable& table, const CommandRouting& routing);

// Runs the update handlers for the actions that carry a command id and
// applies what they set (enabled, check mark, text).
void UpdateActions(const QList<QAction*>& actions, const CommandRouting& routing);
// The same for the toolbar's buttons; the frame calls it after each command
// and when idle.
void UpdateToolBar(QToolBar* bar, const CommandRouting& routing);
