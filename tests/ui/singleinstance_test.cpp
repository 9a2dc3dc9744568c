// One running copy per executable name: two copies in this process, and this
// test binary started again as a second or as a crashed first copy.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "platform/ui/singleinstance.h"
#include "tests/support/temp_dir.h"

namespace {

// When started with one of these variables, the binary plays a copy of the
// program instead of running the tests:
//   PM_SECOND_START=name  start as a later copy; exit 0 when the running copy
//                         answered, 20 when it did not, 10 when no copy ran;
//   PM_HOLD_LOCK=name     start as the first copy, say "ready" and wait.
[[maybe_unused]] const int kHelperRole = [] {
  // The initializer runs during static initialization, before the tests start. When the binary is
  // started by StartHelper, it plays its role and ends in _exit without running any test. Without
  // either variable it returns 0 and the tests run as usual.
  QByteArray second = qgetenv("PM_SECOND_START");
  QByteArray hold = qgetenv("PM_HOLD_LOCK");
  if (second.isEmpty() && hold.isEmpty()) return 0;
  // These are static because QCoreApplication requires argc and argv to stay valid for as long as
  // it exists.
  static int argc = 1;
  static char name[] = "helper";
  static char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  int code = 0;
  if (!second.isEmpty()) {
    CSingleInstance instance(QString::fromUtf8(second));
    // The exit code is traced as follows. If Acquire succeeds, no copy held the lock and the code
    // is 10. Otherwise the helper asks the holder with a 10000 ms limit and gets 0 for an answer
    // or 20 for none.
    code = instance.Acquire() ? 10 : instance.AskPrimaryToActivate(10000) ? 0 : 20;
  } else {
    CSingleInstance instance(QString::fromUtf8(hold));
    // Exiting here, before "ready" is printed, means the parent never reads the line it waits for.
    if (!instance.Acquire()) ::_exit(30);
    // The line is printed only once the lock is held. The explicit flush is needed because stdout
    // on a pipe is fully buffered.
    std::printf("ready\n");
    std::fflush(stdout);
    // The event loop keeps the lock and the socket alive until the test kills this process.
    app.exec();
  }
  // _exit skips stdio flushing and static destructors, so buffers are flushed by hand first.
  std::fflush(nullptr);
  ::_exit(code);
}();

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own runtime folder, so lock and socket files never meet a real copy or
    // another test's leftovers. RuntimeFolder follows this variable, as
    // NameCannotLeadOutOfTheRuntimeFolder checks.
    saved_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_.path().string()));
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved_); }

  QProcess* StartHelper(const char* variable, const QString& name) {
    // The caller owns the process. The child reads systemEnvironment, which already carries the
    // XDG_RUNTIME_DIR set in SetUp, so both sides use the same folder.
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), name);
    process->setProcessEnvironment(env);
    process->start(QCoreApplication::applicationFilePath(), {});
    return process;
  }

  TempDir runtime_;
  QByteArray saved_;
};

TEST_F(SingleInstanceTest, SecondStartAsksTheFirstWhichRaisesItsWindow) {
  QWidget window;
  // The window starts minimized, so the handler's effect shows as isMinimized turning false.
  window.showMinimized();
  CSingleInstance first(QStringLiteral("pictomorphix"));
  ASSERT_TRUE(first.Acquire());
  int activations = 0;
  first.SetActivateHandler([&] {
    ++activations;
    ActivateMainWindow(&window);
  });

  CSingleInstance second(QStringLiteral("pictomorphix"));
  EXPECT_FALSE(second.Acquire());
  EXPECT_FALSE(second.IsPrimary());
  EXPECT_TRUE(second.AskPrimaryToActivate());
  // qWaitFor spins the event loop, which lets the first copy's server, living in this thread, read
  // the request and run the handler.
  EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(SingleInstanceTest, CopiesOfDifferentExecutablesDoNotMeet) {
  CSingleInstance first(QStringLiteral("pictomorphix"));
  CSingleInstance other(QStringLiteral("pictomorphix-test"));
  EXPECT_TRUE(first.Acquire());
  EXPECT_TRUE(other.Acquire());
  // Different names must give separate files, which is why both Acquire calls succeed.
  EXPECT_NE(first.LockPath(), other.LockPath());
  EXPECT_NE(first.SocketPath(), other.SocketPath());
}

TEST_F(SingleInstanceTest, NameCannotLeadOutOfTheRuntimeFolder) {
  CSingleInstance copy(QStringLiteral("../../etc/pictomorphix"));
  QString folder = CSingleInstance::RuntimeFolder();
  EXPECT_EQ(folder, QString::fromStdString(runtime_.path().string()));
  // Despite the ".." parts, both files must sit directly in the runtime folder.
  EXPECT_EQ(QFileInfo(copy.LockPath()).absolutePath(), folder);
  EXPECT_EQ(QFileInfo(copy.SocketPath()).absolutePath(), folder);
  EXPECT_TRUE(copy.Acquire());
}

TEST_F(SingleInstanceTest, LockIsFreedWhenTheFirstCopyEnds) {
  {
    CSingleInstance first(QStringLiteral("pictomorphix"));
    // Leaving this scope destroys first, and the lock must be released then.
    ASSERT_TRUE(first.Acquire());
  }
  CSingleInstance next(QStringLiteral("pictomorphix"));
  EXPECT_TRUE(next.Acquire());
}

TEST_F(SingleInstanceTest, FirstCopyThatCannotBeReachedLetsTheSecondEndQuietly) {
  // A copy holds the lock but has no socket (it hangs or has not started
  // listening).
  CSingleInstance probe(QStringLiteral("pictomorphix"));
  QByteArray lockPath = QFile::encodeName(probe.LockPath());
  // A second open gives a separate open file description. flock locks belong to the description,
  // so this lock conflicts with CSingleInstance even inside one process.
  int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

  CSingleInstance second(QStringLiteral("pictomorphix"));
  EXPECT_FALSE(second.Acquire());
  // No socket listens, so the ask must fail within 500 ms instead of waiting for a copy that never
  // answers.
  EXPECT_FALSE(second.AskPrimaryToActivate(500));

  // A copy that accepts the connection but never answers.
  QLocalServer silent;
  // The server accepts the connection but never reads or answers, so only the 300 ms limit ends
  // the ask.
  ASSERT_TRUE(silent.listen(probe.SocketPath()));
  EXPECT_FALSE(second.AskPrimaryToActivate(300));
  ::close(fd);
}

TEST_F(SingleInstanceTest, OnlyTheExactRequestActivates) {
  CSingleInstance first(QStringLiteral("pictomorphix"));
  ASSERT_TRUE(first.Acquire());
  int activations = 0;
  first.SetActivateHandler([&] { ++activations; });

  QLocalSocket socket;
  socket.connectToServer(first.SocketPath());
  ASSERT_TRUE(socket.waitForConnected(2000));
  // This line is not the exact activation request, so the first copy must drop the connection
  // without writing anything and without calling the handler.
  socket.write("open /etc/passwd\n");
  socket.flush();
  // The spy is created after the write but cannot miss the signal, because disconnected is emitted
  // only while wait runs the event loop.
  QSignalSpy closed(&socket, &QLocalSocket::disconnected);
  EXPECT_TRUE(closed.wait(2000));
  EXPECT_EQ(activations, 0);
  EXPECT_TRUE(socket.readAll().isEmpty());
}

TEST_F(SingleInstanceTest, SecondStartInAnotherProcessAsksAndEnds) {
  CSingleInstance first(QStringLiteral("pictomorphix"));
  ASSERT_TRUE(first.Acquire());
  int activations = 0;
  first.SetActivateHandler([&] { ++activations; });

  std::unique_ptr<QProcess> second(StartHelper("PM_SECOND_START", QStringLiteral("pictomorphix")));
  QSignalSpy finished(second.get(), &QProcess::finished);
  // The 20 s limit allows for starting a new process. The handler runs here while the wait spins
  // the event loop.
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  // Exit code 0 means the child found the lock held and got an answer. 10 would mean the child
  // took the lock itself.
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstanceTest, CopyThatDiedLeavesNoLockBehind) {
  std::unique_ptr<QProcess> holder(StartHelper("PM_HOLD_LOCK", QStringLiteral("pictomorphix")));
  ASSERT_TRUE(holder->waitForReadyRead(20000));
  ASSERT_EQ(holder->readLine().trimmed(), QByteArray("ready"));

  CSingleInstance second(QStringLiteral("pictomorphix"));
  EXPECT_FALSE(second.Acquire());

  // kill ends the helper without running destructors. The kernel still closes its descriptors,
  // which releases its flock lock.
  holder->kill();
  ASSERT_TRUE(holder->waitForFinished(20000));
  // The socket file of the dead copy is still there; the new copy replaces it.
  CSingleInstance next(QStringLiteral("pictomorphix"));
  ASSERT_TRUE(next.Acquire());
  int activations = 0;
  next.SetActivateHandler([&] { ++activations; });
  CSingleInstance third(QStringLiteral("pictomorphix"));
  EXPECT_FALSE(third.Acquire());
  // The ask reaches next through the socket that next created in place of the dead copy's file.
  EXPECT_TRUE(third.AskPrimaryToActivate());
  EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
}

}  // namespace
