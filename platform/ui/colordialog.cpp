#include "platform/ui/colordialog.h"

#include <QColorDialog>

#include "platform/ui/dialog.h"

CColorDialog::CColorDialog(COLORREF initial, DWORD, QWidget* parent)
    : dialog_(new QColorDialog(parent ? parent : AfxGetMainWnd())), color_(initial) {
  // Qt's own dialog: the same on every desktop, and one that tests can drive.
  dialog_->setOption(QColorDialog::DontUseNativeDialog);
  dialog_->setCurrentColor(QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)));
}

CColorDialog::~CColorDialog() { delete dialog_; }

int CColorDialog::DoModal() {
  if (!dialog_ || dialog_->exec() != QDialog::Accepted) return IDCANCEL;
  const QColor chosen = dialog_->selectedColor().isValid() ? dialog_->selectedColor() : dialog_->currentColor();
  color_ = RGB(BYTE(chosen.red()), BYTE(chosen.green()), BYTE(chosen.blue()));
  return IDOK;
}
