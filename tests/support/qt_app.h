// The one application object that widget tests need; created on first use
// and kept (never destroyed) for the whole test binary, so that no widget
// outlives it. Windows stay off screen unless the caller chose a platform,
// and get the application font the program gives them at start-up.
// Each test process keeps the program's settings in a folder of its own:
// tests run side by side, and must neither read each other's colours and
// positions nor touch the user's own settings.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/ui/dialog.h"

inline void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static QTemporaryDir settings;
  // Qt's own dialogs keep theirs (the file dialog's columns, its recent
  // folders) in the native format's folder.
  for (QSettings::Format format : {QSettings::IniFormat, QSettings::NativeFormat})
    QSettings::setPath(format, QSettings::UserScope, settings.path());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "pm_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  QApplication::setFont(ApplicationFont());
}
