// Driving modal dialogs from tests: a script runs inside the modal loop of
// the dialog a call opens, and a dialog the script leaves open is ended
// with -1 so that a failing test never hangs.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <optional>

#include "platform/ui/dialog.h"

// Processes events until done() holds or two seconds pass.
inline bool PumpUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 2000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// The modal dialog of type D on top once it shows; null when none has
// shown within two seconds.
template <class D>
D* ShownModalDialog() {
  D* dialog = nullptr;
  PumpUntil([&] {
    dialog = dynamic_cast<D*>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible();
  });
  return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Calls open(), which runs a modal CDialog, and runs script on that dialog
// once it is shown. Returns what open() returns.
inline int RunWithModal(const std::function<int()>& open, const std::function<void(CDialog&)>& script) {
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&script] {
    CDialog* dialog = ShownModalDialog<CDialog>();
    if (!dialog) return;
    QPointer<CDialog> guard(dialog);
    script(*dialog);
    if (guard && guard->isVisible()) guard->done(-1);
  });
  timer.start(0);
  const int result = open();
  timer.stop();
  return result;
}

inline int RunModal(CDialog& dialog, const std::function<void(CDialog&)>& script) {
  return RunWithModal([&dialog] { return dialog.DoModal(); }, script);
}

// The Qt widget of a control.
template <class W = QWidget>
W* Widget(const CDialog& dialog, int id) {
  CWnd* control = dialog.GetDlgItem(id);
  return control ? qobject_cast<W*>(control->GetWidget()) : nullptr;
}

// Answers the next modal dialog with a click on its OK or Cancel button;
// opened is set when one was shown.
inline void AnswerNextDialog(bool ok, bool& opened) {
  QTimer::singleShot(0, [ok, &opened] {
    CDialog* dialog = ShownModalDialog<CDialog>();
    if (!dialog) return;
    opened = true;
    QTest::mouseClick(dialog->GetDlgItem(ok ? IDOK : IDCANCEL)->GetWidget(), Qt::LeftButton);
  });
}

// Answers the next colour dialog with a colour, or cancels it.
inline void AnswerColourDialog(std::optional<COLORREF> colour) {
  QTimer::singleShot(0, [colour] {
    QColorDialog* dialog = ShownModalDialog<QColorDialog>();
    if (!dialog) return;
    if (!colour) {
      dialog->reject();
      return;
    }
    dialog->setCurrentColor(QColor(GetRValue(*colour), GetGValue(*colour), GetBValue(*colour)));
    dialog->accept();
  });
}

// Runs script on the next file dialog once it shows; a dialog the script
// leaves open is cancelled.
inline void AnswerNextFileDialog(const std::function<void(QFileDialog&)>& script) {
  QTimer::singleShot(0, [script] {
    QFileDialog* dialog = ShownModalDialog<QFileDialog>();
    if (!dialog) return;
    // What the window manager does for a new dialog: the keys go to it.
    dialog->activateWindow();
    PumpUntil([dialog] { return dialog->isActiveWindow(); });
    QPointer<QFileDialog> guard(dialog);
    script(*dialog);
    if (guard && guard->isVisible()) guard->reject();
  });
}

// How a user picks an entry of the file dialog's type box: a click on the
// box, then one on the entry in its list; the arrow keys on the closed box;
// or F4 to open the list, the arrow keys in it and Enter.
enum class TypePick { MouseOnList, ArrowKeys, KeysOnList };

// Picks the type whose description is shown as text; true when the box
// then shows it.
inline bool PickFileType(QFileDialog& dialog, const QString& text, TypePick how) {
  auto* box = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (!box || !box->isVisible()) return false;
  const int target = box->findText(text);
  if (target < 0) return false;
  QAbstractItemView* list = box->view();
  switch (how) {
    case TypePick::MouseOnList: {
      QTest::mouseClick(box, Qt::LeftButton);
      if (!PumpUntil([list] { return list->isVisible(); })) return false;
      // The list lets a release that comes right after it opened pass.
      QTest::qWait(QApplication::doubleClickInterval() + 50);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualRect(list->model()->index(target, 0)).center());
      break;
    }
    case TypePick::ArrowKeys:
      for (int i = 0; i < box->count() && box->currentIndex() != target; ++i)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
      break;
    case TypePick::KeysOnList:
      QTest::keyClick(box, Qt::Key_F4);
      if (!PumpUntil([list] { return list->isVisible(); })) return false;
      for (int i = 0; i < box->count() && list->currentIndex().row() != target; ++i)
        QTest::keyClick(list, list->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
      QTest::keyClick(list, Qt::Key_Return);
      break;
  }
  return PumpUntil([list] { return !list->isVisible(); }) && box->currentIndex() == target;
}

// The file dialog's name box.
inline QLineEdit* FileNameBox(QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types name into the file dialog's name box over what it held: a click
// in the box, then the keys.
inline bool TypeFileName(QFileDialog& dialog, const QString& name) {
  QLineEdit* edit = FileNameBox(dialog);
  if (!edit) return false;
  QTest::mouseClick(edit, Qt::LeftButton);
  // Without the focus, the dialog would write the name of a file that the
  // typed text begins over it.
  if (!edit->hasFocus()) return false;
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, name);
  return true;
}

// Accepts what the name box holds: a click on the button that accepts
// (保存 or 開く), or Enter in the box.
inline bool AcceptFileName(QFileDialog& dialog, bool pressEnter = false) {
  QLineEdit* edit = FileNameBox(dialog);
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (!edit || !buttons) return false;
  if (pressEnter) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_Return);
    return true;
  }
  for (QAbstractButton* button : buttons->buttons()) {
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled()) {
      QTest::mouseClick(button, Qt::LeftButton);
      return true;
    }
  }
  return false;
}

inline bool TypeFileNameAndAccept(QFileDialog& dialog, const QString& name, bool pressEnter = false) {
  return TypeFileName(dialog, name) && AcceptFileName(dialog, pressEnter);
}

// The file list that shows: the list or the detail view.
inline QAbstractItemView* ShownFileView(QFileDialog& dialog) {
  for (const char* name : {"listView", "treeView"}) {
    auto* view = dialog.findChild<QAbstractItemView*>(QString::fromLatin1(name));
    if (view && view->isVisible()) return view;
  }
  return nullptr;
}

// The names the file list shows, sorted, once they are those awaited (or
// two seconds have passed): the list is filled and filtered in the
// background.
inline QStringList ListedFileNames(QFileDialog& dialog, const QStringList& awaited) {
  QAbstractItemView* view = ShownFileView(dialog);
  QStringList names;
  if (!view) return names;
  PumpUntil([&] {
    names.clear();
    const QAbstractItemModel& model = *view->model();
    for (int row = 0; row < model.rowCount(view->rootIndex()); ++row)
      names << model.index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names == awaited;
  });
  return names;
}

// A click on the file of that name in the file list, once it is listed.
inline bool ClickListedFile(QFileDialog& dialog, const QString& name) {
  QAbstractItemView* view = ShownFileView(dialog);
  if (!view) return false;
  QModelIndex item;
  PumpUntil([&] {
    const QAbstractItemModel& model = *view->model();
    const QModelIndexList found =
        model.match(model.index(0, 0, view->rootIndex()), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    item = found.isEmpty() ? QModelIndex() : found.first();
    return item.isValid();
  });
  if (!item.isValid()) return false;
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
  return view->currentIndex() == item;
}
