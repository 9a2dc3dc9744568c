#include "platform/ui/colordialog.h"

#include <QColorDialog>

#include "platform/ui/dialog.h"
#include "platform/ui/modalcursor.h"

CColorDialog::CColorDialog(COLORREF initial, DWORD, QWidget* parent)
    : dialog_(new QColorDialog(parent ? parent : AfxGetMainWnd())), color_(initial & 0xFFFFFF) {
  // Qt's own dialog shows the custom colours beside the basic ones, as the
  // full form does; a desktop's dialog may not.
  dialog_->setOption(QColorDialog::DontUseNativeDialog, true);
  UseModalDialogTitleBar(dialog_);
  dialog_->setCurrentColor(QColor(GetRValue(color_), GetGValue(color_), GetBValue(color_)));
}

CColorDialog::~CColorDialog() { delete dialog_; }

QColorDialog* CColorDialog::GetDialog() const { return dialog_; }

int CColorDialog::DoModal() {
  if (!dialog_) return IDCANCEL;
  int result;
  {
    ModalArrowCursor arrow;
    result = dialog_->exec();
  }
  if (!dialog_ || result != QDialog::Accepted) return IDCANCEL;
  const QColor chosen = dialog_->selectedColor().isValid() ? dialog_->selectedColor() : dialog_->currentColor();
  color_ = RGB(BYTE(chosen.red()), BYTE(chosen.green()), BYTE(chosen.blue()));
  return IDOK;
}
