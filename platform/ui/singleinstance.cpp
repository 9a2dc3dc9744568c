#include "platform/ui/singleinstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include "platform/ui/shell.h"

namespace {

// The whole conversation: one request line, one answer line.
constexpr char kRequest[] = "activate\n";
constexpr char kAnswer[] = "ok\n";
constexpr qint64 kMaxLine = 32;
constexpr int kIdlePeerTimeoutMs = 5000;

}  // namespace

CSingleInstance::CSingleInstance(const QString& name, QObject* parent) : QObject(parent), name_(SafeFileNamePart(name)) {}

CSingleInstance::~CSingleInstance() {
  if (server_) server_->close();
  if (lockFd_ >= 0) ::close(lockFd_);
}

QString CSingleInstance::DefaultName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString CSingleInstance::RuntimeFolder() {
  QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!dir.isEmpty() && QFileInfo(dir).isDir()) return dir;
  return QDir::tempPath();
}

// The user id is part of the names, so users sharing the temp folder do not
// meet each other's copies.
QString CSingleInstance::LockPath() const {
  return RuntimeFolder() + u'/' + name_ + u'-' + QString::number(::getuid()) + QStringLiteral(".lock");
}

QString CSingleInstance::SocketPath() const {
  return RuntimeFolder() + u'/' + name_ + u'-' + QString::number(::getuid()) + QStringLiteral(".sock");
}

bool CSingleInstance::Acquire() {
  if (primary_) return true;
  QByteArray path = QFile::encodeName(LockPath());
  int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    // No lock can be had here; run unguarded rather than refuse to start.
    primary_ = true;
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return false;
    primary_ = true;
    return true;
  }
  lockFd_ = fd;
  primary_ = true;

  // A socket file left by a copy that ended abnormally would block listening;
  // holding the lock proves nobody uses it.
  QLocalServer::removeServer(SocketPath());
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
  // When listening fails, later starts cannot reach this copy and end quietly.
  server_->listen(SocketPath());
  return true;
}

void CSingleInstance::OnNewConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kIdlePeerTimeoutMs, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxLine) socket->abort();
        return;
      }
      QByteArray line = socket->readLine(kMaxLine);
      bool request = line == kRequest;
      if (request) {
        socket->write(kAnswer);
        socket->flush();
      }
      socket->disconnectFromServer();
      if (request && activate_) activate_();
    });
  }
}

bool CSingleInstance::AskPrimaryToActivate(int timeoutMs) {
  QLocalSocket socket;
  QEventLoop loop;
  bool done = false;
  bool answered = false;
  auto finish = [&] {
    done = true;
    loop.quit();
  };
  connect(&socket, &QLocalSocket::connected, &loop, [&] { socket.write(kRequest); });
  connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
    if (!socket.canReadLine()) {
      if (socket.bytesAvailable() > kMaxLine) finish();
      return;
    }
    answered = socket.readLine(kMaxLine) == kAnswer;
    finish();
  });
  connect(&socket, &QLocalSocket::errorOccurred, &loop, [&] { finish(); });
  connect(&socket, &QLocalSocket::disconnected, &loop, [&] { finish(); });
  QTimer::singleShot(timeoutMs, &loop, [&] { finish(); });
  socket.connectToServer(SocketPath());
  if (!done) loop.exec();
  // The answer may have come in together with the end of the connection.
  if (!answered && socket.canReadLine()) answered = socket.readLine(kMaxLine) == kAnswer;
  socket.abort();
  return answered;
}

void ActivateMainWindow(QWidget* window) {
  if (!window) return;
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}
