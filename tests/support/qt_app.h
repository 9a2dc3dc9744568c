// The one application object that widget tests need; created on first use
// and kept (never destroyed) for the whole test binary, so that no widget
// outlives it.
#pragma once

#include <QApplication>

inline void EnsureQtApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "pm_ui_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}
