/*
 * Turns the menu, toolbar and accelerator tables into Qt objects that route commands by id. Each
 * built action stores its id in its data and calls the routing's execute function when triggered;
 * shortcuts call it directly. Update state flows back through UpdateActions, which runs for a menu
 * as it is about to show and for the toolbar through UpdateToolBar. RouteTo ties both functions to
 * one command target.
 */
#include "platform/ui/menubuilder.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QToolBar>

#include "platform/ui/command.h"
#include "res/menus.h"

namespace {

// The id in data is what CommandIdOf reads back. The execute function is copied into the slot, so
// the routing object may go away after building. An empty execute function leaves the action doing
// nothing.
QAction* MakeCommandAction(QObject* parent, int id, const char* text, const CommandRouting& routing) {
  auto* action = new QAction(QString::fromUtf8(text), parent);
  action->setData(id);
  QObject::connect(action, &QAction::triggered, action, [execute = routing.execute, id] {
    if (execute) execute(id);
  });
  return action;
}

// Recurses into popups, so each submenu is filled the same way and gets its own aboutToShow hook.
// A command marked checked in the resource starts checkable and checked; the others start plain.
void FillMenu(QMenu* menu, std::span<const MenuItem> items, const CommandRouting& routing) {
  for (const MenuItem& item : items) {
    switch (item.type) {
      case MenuItemType::Separator:
        menu->addSeparator();
        break;
      case MenuItemType::Popup:
        FillMenu(menu->addMenu(QString::fromUtf8(item.text)), item.items, routing);
        break;
      case MenuItemType::Command: {
        QAction* action = MakeCommandAction(menu, item.id, item.text, routing);
        if (item.checked) {
          action->setCheckable(true);
          action->setChecked(true);
        }
        menu->addAction(action);
        break;
      }
    }
  }
  // The items' states are decided just before the menu opens.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, routing] { UpdateActions(menu->actions(), routing); });
}

// Keys other than the named ones are taken as an uppercase letter's code and offset from
// Qt::Key_A, so 'C' gives Key_A + 2, which is Key_C.
QKeyCombination KeyOf(const Accelerator& accel) {
  Qt::Key key;
  switch (accel.key) {
    case AccelKey::Backspace: key = Qt::Key_Backspace; break;
    case AccelKey::Insert: key = Qt::Key_Insert; break;
    case AccelKey::Delete: key = Qt::Key_Delete; break;
    case AccelKey::F6: key = Qt::Key_F6; break;
    default: key = static_cast<Qt::Key>(Qt::Key_A + (static_cast<int>(accel.key) - 'A')); break;
  }
  Qt::KeyboardModifiers modifiers;
  if (accel.modifiers & ACCEL_SHIFT) modifiers |= Qt::ShiftModifier;
  if (accel.modifiers & ACCEL_CONTROL) modifiers |= Qt::ControlModifier;
  if (accel.modifiers & ACCEL_ALT) modifiers |= Qt::AltModifier;
  return QKeyCombination(modifiers, key);
}

}  // namespace

// The raw target pointer is captured, so the target must outlive every action and shortcut built
// with this routing.
CommandRouting RouteTo(CCmdTarget* target) {
  return {[target](int id) { target->ExecuteCommand(id); }, [target](CCmdUI& ui) { target->UpdateCmdUI(ui); }};
}

// Actions made elsewhere, whose data holds no number, also give 0.
int CommandIdOf(const QAction* action) {
  if (!action || action->isSeparator() || action->menu()) return 0;
  bool ok = false;
  int id = action->data().toInt(&ok);
  return ok ? id : 0;
}

void BuildMenuBar(QMenuBar* bar, const MenuResource& menu, const CommandRouting& routing) {
  for (const MenuItem& item : menu.items) {
    if (item.type != MenuItemType::Popup) continue;
    FillMenu(bar->addMenu(QString::fromUtf8(item.text)), item.items, routing);
  }
}

// The returned menu is owned by parent, or by the caller when parent is null.
QMenu* BuildPopupMenu(const MenuResource& menu, int index, QWidget* parent, const CommandRouting& routing) {
  if (index < 0 || std::size_t(index) >= menu.items.size()) return nullptr;
  const MenuItem& popup = menu.items[std::size_t(index)];
  if (popup.type != MenuItemType::Popup) return nullptr;
  auto* result = new QMenu(QString::fromUtf8(popup.text), parent);
  FillMenu(result, popup.items, routing);
  return result;
}

// An id of 0 marks a separator. The tooltip text also serves as the action's text.
void BuildToolBar(QToolBar* bar, const ToolbarResource& toolbar, const CommandRouting& routing) {
  bar->setIconSize(QSize(toolbar.imageWidth, toolbar.imageHeight));
  for (const ToolbarButton& button : toolbar.buttons) {
    if (button.id == 0) {
      bar->addSeparator();
      continue;
    }
    QAction* action = MakeCommandAction(bar, button.id, button.tooltip, routing);
    action->setToolTip(QString::fromUtf8(button.tooltip));
    if (button.image) action->setIcon(QIcon(QPixmap(button.image)));
    bar->addAction(action);
  }
}

QList<QShortcut*> BuildAccelerators(QWidget* window, const AcceleratorTable& table, const CommandRouting& routing) {
  QList<QShortcut*> shortcuts;
  for (const Accelerator& accel : table.entries) {
    auto* shortcut = new QShortcut(QKeySequence(KeyOf(accel)), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, shortcut, [execute = routing.execute, id = accel.id] {
      if (execute) execute(id);
    });
    shortcuts.append(shortcut);
  }
  return shortcuts;
}

// Only the fields the handler set are applied. For example, check=1 makes a plain item checkable
// and checked, while check=0 on a plain item changes nothing.
void UpdateActions(const QList<QAction*>& actions, const CommandRouting& routing) {
  if (!routing.update) return;
  for (QAction* action : actions) {
    int id = CommandIdOf(action);
    if (id == 0) continue;
    CCmdUI ui(id);
    routing.update(ui);
    if (ui.enabled) action->setEnabled(*ui.enabled);
    if (ui.check) {
      // An update handler that checks an item turns it into a check item;
      // unchecking leaves a plain item plain.
      if (*ui.check != 0) action->setCheckable(true);
      if (action->isCheckable()) action->setChecked(*ui.check != 0);
    }
    if (ui.text) action->setText(QString::fromStdString(*ui.text));
  }
}

void UpdateToolBar(QToolBar* bar, const CommandRouting& routing) { UpdateActions(bar->actions(), routing); }
