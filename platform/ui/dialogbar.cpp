#include "platform/ui/dialogbar.h"

#include <QKeyEvent>

CDialogBar::CDialogBar(int templateId, Side side, QWidget* parent) : CDialog(templateId, parent), side_(side) {}

BOOL CDialogBar::Create() {
  if (!CDialog::Create()) return FALSE;
  // The template gives the bar's thickness; its length follows the frame.
  if (side_ == Side::Top || side_ == Side::Bottom) {
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
  } else {
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
  }
  return TRUE;
}

BOOL CDialogBar::OnInitDialog() {
  CDialog::OnInitDialog();
  return FALSE;
}

void CDialogBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();  // swallowed: no default button, no cancel
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}
