// Message boxes on Qt, installed as the image code's message-box hook.
#pragma once

#include <string>

#include "platform/core/uihooks.h"

class QWidget;

// Shows a modal message box with the program's title; returns IDOK,
// IDCANCEL, IDYES or IDNO.
int ShowMessageBox(QWidget* parent, const std::string& text, UINT type);
// Routes AfxMessageBox through ShowMessageBox, owned by the given window
// (null: the active window).
void InstallQtMessageBoxHook(QWidget* owner = nullptr);
