// The colour dialog: the user picks one colour, starting from a given one.
//
//   CColorDialog dlg(color, CC_FULLOPEN);
//   if (dlg.DoModal() == IDOK) color = dlg.GetColor();
//
// It is owned by the given window, or by the main window when none is given,
// and always offers the custom colours (the full form).
#pragma once

#include <QPointer>

#include "platform/core/wintypes.h"

class QColorDialog;
class QWidget;

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;

class CColorDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, QWidget* parent = nullptr);
  ~CColorDialog();
  CColorDialog(const CColorDialog&) = delete;
  CColorDialog& operator=(const CColorDialog&) = delete;

  // IDOK when the user chose a colour, else IDCANCEL.
  int DoModal();
  // The chosen colour after IDOK; the initial one before.
  COLORREF GetColor() const { return color_; }

 private:
  QPointer<QColorDialog> dialog_;
  COLORREF color_;
};
