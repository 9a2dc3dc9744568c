// Pictomorphix: start-up, the message loop and shut-down.
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include "app/app.h"
#include "app/mainframe.h"
#include "engine/dialogs/savedialogs.h"
#include "platform/core/memory.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messagebox.h"

namespace {

// A window needs a display: X11 or Wayland, unless a Qt platform was chosen.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// SIGTERM, SIGINT and SIGHUP (logging out, Ctrl+C in a terminal) close the
// main window as its close box does, so the document cleans up its snapshot
// files. The handler only writes a byte; the message loop does the rest.
int g_signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

void CloseMainWindowSoon(CLumivaneApp& app) {
  CMainFrame* frame = app.MainFrame();
  // A running command finishes first.
  if (frame && frame->IsBusy()) {
    QTimer::singleShot(200, qApp, [&app] { CloseMainWindowSoon(app); });
    return;
  }
  if (frame) frame->close();
  QCoreApplication::quit();
}

void CloseOnTerminationSignals(CLumivaneApp& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [&app] {
    char byte = 0;
    [[maybe_unused]] ssize_t read = ::read(g_signalPipe[0], &byte, 1);
    CloseMainWindowSoon(app);
  });
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  TunePlaneAllocation();
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "Pictomorphix needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
                 "Start it from a desktop session (X11 or Wayland).\n");
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Pictomorphix"));
  QApplication::setApplicationName(QStringLiteral("Pictomorphix"));
  QApplication::setFont(ApplicationFont());
  InstallQtMessageBoxHook();
  InstallSaveOptionDialogs();

  CLumivaneApp app;
  if (!app.InitInstance(argc, argv)) return app.ExitInstance();
  CloseOnTerminationSignals(app);
  application.exec();
  return app.ExitInstance();
}
