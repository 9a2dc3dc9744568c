// Dialog bars: child dialogs built from a template and docked along one side
// of a frame window. A bar keeps the template's height (top and bottom bars)
// or width (side bars) and stretches along its side; the frame's layout
// places it. Its controls are found by id as in any dialog, and their
// notifications go to handlers the frame binds with OnNotify.
//
// Unlike a dialog, a bar never turns Enter or Esc into commands: those keys
// reach only its controls.
#pragma once

#include <functional>

#include "platform/ui/dialog.h"

class CDialogBar : public CDialog {
  Q_OBJECT
 public:
  enum class Side { Top, Bottom, Left, Right };

  // parent: the widget of the frame that holds the bars and the view.
  CDialogBar(int templateId, Side side, QWidget* parent);

  // Builds the bar and its controls as a visible child of the parent; FALSE
  // when the template is missing.
  BOOL Create();
  Side GetSide() const { return side_; }

  // Runs handler when control id sends the notification code.
  void OnNotify(int code, int id, std::function<void()> handler) { MapNotify(code, id, std::move(handler)); }

  // The bar takes no focus when it is built.
  BOOL OnInitDialog() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void accept() override {}
  void reject() override {}

 private:
  Side side_;
};
