// One running copy per executable name. The first start holds a lock file in
// the user's runtime folder and listens on a local socket beside it; a later
// start finds the lock taken, asks the first copy to bring its main window to
// the front and ends without opening anything. When the first copy does not
// answer, the later start ends quietly. At start-up:
//
//   CSingleInstance instance(CSingleInstance::DefaultName());
//   if (!instance.Acquire()) {
//     instance.AskPrimaryToActivate();
//     return FALSE;  // open nothing, show nothing
//   }
//   ... create the main window ...
//   instance.SetActivateHandler([window] { ActivateMainWindow(window); });
//
// The lock is an advisory lock on the open file, so the system drops it when
// a copy ends in any way; a copy that crashed never blocks the next start.
#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

class CSingleInstance : public QObject {
  Q_OBJECT
 public:
  // name: the executable's file name without folder and extension
  // (DefaultName()); with every character but letters, digits, ".", "_" and
  // "-" replaced by "_", it names the lock and the socket.
  explicit CSingleInstance(const QString& name, QObject* parent = nullptr);
  ~CSingleInstance() override;

  // Tries to become the running copy: takes the lock and starts listening.
  // False when another copy holds the lock. When the lock file cannot be
  // made at all (no writable runtime folder) the program still runs: true,
  // without a lock.
  bool Acquire();
  bool IsPrimary() const { return primary_; }

  // For a later start: asks the running copy to activate its window and
  // waits up to timeoutMs for the answer, handling events meanwhile. True
  // when the running copy answered.
  bool AskPrimaryToActivate(int timeoutMs = 3000);

  // Called in the first copy when a later start asks (normally: raise and
  // activate the main window).
  void SetActivateHandler(std::function<void()> handler) { activate_ = std::move(handler); }

  QString LockPath() const;
  QString SocketPath() const;

  // The executable's name without folder and extension.
  static QString DefaultName();
  // The folder the lock and socket live in: $XDG_RUNTIME_DIR, or the temp
  // folder when that is not set.
  static QString RuntimeFolder();

 private:
  void OnNewConnection();

  QString name_;
  bool primary_ = false;
  int lockFd_ = -1;  // the open lock file; the kernel drops its lock when the process ends
  QLocalServer* server_ = nullptr;
  std::function<void()> activate_;
};

// Brings a top-level window to the front: restores it from the minimised
// state, raises and activates it.
void ActivateMainWindow(QWidget* window);
