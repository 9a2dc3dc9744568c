// The colour dialog, over Qt's own colour dialog.
//
//   CColorDialog dlg(AppProfile().GetProfileInt("color", "soshiki_color", 0xFFFFFF), CC_FULLOPEN);
//   if (dlg.DoModal() == IDOK) Use(dlg.GetColor());
//
// Colours are COLORREF values, red in the low byte. The dialog always shows
// its custom-colour part (the full form); it is owned by the main window.
#pragma once

#include <QPointer>

#include "platform/core/wintypes.h"

class QColorDialog;
class QWidget;

constexpr DWORD CC_RGBINIT = 0x00000001;  // start from the given colour (always done here)
constexpr DWORD CC_FULLOPEN = 0x00000002;  // custom-colour part open (always open here)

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
  QColorDialog* GetDialog() const;

 private:
  QPointer<QColorDialog> dialog_;
  COLORREF color_;
};
