// The one application object that widget tests need; created on first use
// and kept (never destroyed) for the whole test binary, so that no widget
// outlives it. Windows stay off screen unless the caller chose a platform.
#pragma once

#include <QApplication>

inline void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "pm_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}
