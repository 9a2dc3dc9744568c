// Driving modal dialogs from tests: a script runs inside the modal loop of
// the dialog a call opens, and a dialog the script leaves open is ended
// with -1 so that a failing test never hangs.
#pragma once

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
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

// Calls open(), which runs a modal CDialog, and runs script on that dialog
// once it is shown. Returns what open() returns.
inline int RunWithModal(const std::function<int()>& open, const std::function<void(CDialog&)>& script) {
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&script] {
    CDialog* dialog = nullptr;
    PumpUntil([&] {
      dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
      return dialog && dialog->isVisible();
    });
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
    CDialog* dialog = nullptr;
    PumpUntil([&] {
      dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
      return dialog && dialog->isVisible();
    });
    if (!dialog) return;
    opened = true;
    QTest::mouseClick(dialog->GetDlgItem(ok ? IDOK : IDCANCEL)->GetWidget(), Qt::LeftButton);
  });
}

// Answers the next colour dialog with a colour, or cancels it.
inline void AnswerColourDialog(std::optional<COLORREF> colour) {
  QTimer::singleShot(0, [colour] {
    QColorDialog* dialog = nullptr;
    PumpUntil([&] {
      dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      return dialog && dialog->isVisible();
    });
    if (!dialog) return;
    if (!colour) {
      dialog->reject();
      return;
    }
    dialog->setCurrentColor(QColor(GetRValue(*colour), GetGValue(*colour), GetBValue(*colour)));
    dialog->accept();
  });
}
