/*
 * Shows a QMessageBox for Win32-style type flags and maps the pressed button back to an ID code.
 * InstallQtMessageBoxHook routes the message-box hook to it.
 */
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/ui/dialog.h"
#include "platform/ui/modalcursor.h"
#include "res/resource.h"
#include "res/strings.h"

int ShowMessageBox(QWidget* parent, const std::string& text, UINT type) {
  QMessageBox box(parent ? parent : QApplication::activeWindow());
  UseModalDialogTitleBar(&box);
  box.setWindowTitle(QString::fromUtf8(LoadResString(IDS_APP_TITLE)));
  box.setText(QString::fromStdString(text));
  // The low four bits pick the buttons and the next four pick the icon. With no icon given, a
  // Yes/No box shows a question mark and any other box shows a warning.
  switch (type & 0xF0) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon((type & 0x0F) == MB_YESNO ? QMessageBox::Question : QMessageBox::Warning); break;
  }
  switch (type & 0x0F) {
    case MB_OKCANCEL:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MB_YESNO:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  ModalArrowCursor arrow;
  switch (box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    // Anything else, such as Cancel or a box closed another way, maps to IDOK for an OK-only box
    // and to IDCANCEL otherwise.
    default: return (type & 0x0F) == MB_OK ? IDOK : IDCANCEL;
  }
}

void InstallQtMessageBoxHook(QWidget* owner) {
  // A destroyed owner leaves the guard null, and ShowMessageBox then falls back to the active
  // window.
  QPointer<QWidget> guard(owner);
  SetMessageBoxHook([guard](const std::string& text, UINT type) { return ShowMessageBox(guard.data(), text, type); });
}
