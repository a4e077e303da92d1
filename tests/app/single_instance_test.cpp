#include "desktop/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>

#include "desktop/private_socket.h"
#include "window_fixture.h"

namespace zandrel::testing {
namespace {

// A later start in the same directory finds the game of an earlier start through its lock file
// and socket. Both starts run in this one process: the lock is taken on an open file of its own,
// which a second open in the same process cannot lock either. Each test has a shared temporary
// directory of its own in place of /tmp and no runtime directory unless it makes one.
class SingleInstanceTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    savedTemporary = qgetenv("TMPDIR");
    ASSERT_EQ(chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
  }
  void TearDown() override {
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTemporary);
    WindowTest::TearDown();
  }
  QString LockPath() const { return dir.filePath(SingleInstance::kLockFileName); }
  QByteArray Shared(const QString& name) const { return QFile::encodeName(shared.filePath(name)); }
  QByteArray UserName() const { return "zandrel-" + QByteArray::number(geteuid()); }

  QTemporaryDir shared;
  QByteArray savedRuntime;
  QByteArray savedTemporary;
};

QByteArray Parent(const QByteArray& path) {
  return path.left(path.lastIndexOf('/'));
}

// A socket file at path with nobody listening, as a game that was killed leaves it.
void LeaveDeadSocket(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), static_cast<qsizetype>(sizeof address.sun_path));
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

// Removes what a case left, symbolic links as links.
void EmptyDirectory(const QString& path) {
  const QDir directory(path);
  for (const QFileInfo& entry : directory.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot)) {
    if (entry.isDir() && !entry.isSymLink()) {
      QDir(entry.filePath()).removeRecursively();
    } else {
      QFile::remove(entry.filePath());
    }
  }
}

TEST_F(SingleInstanceTest, ASecondStartInTheSameDirectoryRaisesTheFirstAndEnds) {
  Open();
  SingleInstance first(dir.path());
  ASSERT_EQ(first.TakeDirectory(), DirectoryClaim::Taken);
  first.RaiseOnRequest(form.get());
  EXPECT_TRUE(QFile::exists(LockPath()));
  form->showMinimized();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isActiveWindow(); }));

  SingleInstance second(dir.path());
  const DirectoryClaim claim = second.TakeDirectory();
  EXPECT_EQ(claim, DirectoryClaim::RaisedRunningGame);
  EXPECT_EQ(second.ReportOtherGame(claim), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }));
  EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(form->isVisible());
}

// What a killed game leaves: its lock file, naming its socket, which nobody serves. The kernel
// let go of its lock as it died.
TEST_F(SingleInstanceTest, ACrashedGameDoesNotBlockTheNextStart) {
  QByteArray socketPath;
  {
    SingleInstance crashed(dir.path());
    ASSERT_EQ(crashed.TakeDirectory(), DirectoryClaim::Taken);
    socketPath = crashed.SocketPath();
  }
  LeaveDeadSocket(socketPath);
  WriteFile(SingleInstance::kLockFileName, "999999\n" + socketPath.toStdString() + "\n");

  SingleInstance next(dir.path());
  ASSERT_EQ(next.TakeDirectory(), DirectoryClaim::Taken);
  QFile lock(LockPath());
  ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
  EXPECT_EQ(lock.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
  EXPECT_EQ(lock.readLine().trimmed(), next.SocketPath());

  // The new game answers on the socket's name the crashed one left.
  Open();
  next.RaiseOnRequest(form.get());
  SingleInstance later(dir.path());
  EXPECT_EQ(later.TakeDirectory(), DirectoryClaim::RaisedRunningGame);
}

TEST_F(SingleInstanceTest, TheLockAndTheSocketAreGoneWhenTheGameEnds) {
  QByteArray socketPath;
  {
    SingleInstance game(dir.path());
    ASSERT_EQ(game.TakeDirectory(), DirectoryClaim::Taken);
    socketPath = game.SocketPath();
    ASSERT_FALSE(socketPath.isEmpty());
    EXPECT_TRUE(QFile::exists(QFile::decodeName(socketPath)));
  }
  EXPECT_FALSE(QFile::exists(LockPath()));
  EXPECT_FALSE(QFile::exists(QFile::decodeName(socketPath)));
  SingleInstance next(dir.path());
  EXPECT_EQ(next.TakeDirectory(), DirectoryClaim::Taken);
}

TEST_F(SingleInstanceTest, GamesInTwoDirectoriesRunSideBySide) {
  QTemporaryDir elsewhere;
  SingleInstance here(dir.path());
  SingleInstance there(elsewhere.path());
  EXPECT_EQ(here.TakeDirectory(), DirectoryClaim::Taken);
  EXPECT_EQ(there.TakeDirectory(), DirectoryClaim::Taken);
  EXPECT_NE(here.SocketPath(), there.SocketPath());
}

TEST_F(SingleInstanceTest, ALiveGameThatDoesNotAnswerIsToldApart) {
  const int held = open(QFile::encodeName(LockPath()).constData(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  SingleInstance next(dir.path(), 100);
  EXPECT_EQ(next.TakeDirectory(), DirectoryClaim::HeldByUnansweringGame);
  close(held);
}

// A lock that cannot be had lets no game run: two games would share the table.
TEST_F(SingleInstanceTest, WhereNoLockCanBeHadNoGameRuns) {
  const std::function<void()> blockers[] = {
      [&] { ASSERT_TRUE(QDir(dir.path()).mkdir(SingleInstance::kLockFileName)); },
      [&] { ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), LockPath())); },
  };
  for (const auto& block : blockers) {
    block();
    SingleInstance game(dir.path());
    EXPECT_EQ(game.TakeDirectory(), DirectoryClaim::CannotLock);
    QDir(dir.path()).rmdir(SingleInstance::kLockFileName);
    QFile::remove(LockPath());
  }
  SingleInstance nowhere(dir.filePath("no such folder"));
  EXPECT_EQ(nowhere.TakeDirectory(), DirectoryClaim::CannotLock);
}

// Whatever another user has put in the shared temporary directory, or wherever the runtime
// directory is not a private one, the socket lives in a directory of the player's own with mode
// 0700, and a second start finds the first.
TEST_F(SingleInstanceTest, WhateverIsInTheSharedTemporaryDirectoryTheSecondStartFindsTheFirst) {
  QTemporaryDir decoy(QFile::decodeName(savedTemporary.isEmpty() ? "/tmp" : savedTemporary) +
                      "/zandrel-decoy-XXXXXX");  // outside the shared directory the cases empty
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(dir.path()).constData(), &info), 0);
  const QByteArray oldFixedName = UserName() + "-" +
                                  QByteArray::number(static_cast<qulonglong>(info.st_dev)) + "-" +
                                  QByteArray::number(static_cast<qulonglong>(info.st_ino));
  const QByteArray longRuntime = QFile::encodeName(decoy.filePath(QString(100, 'r')));
  struct Case {
    const char* what;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"the user's name is a symbolic link",
       [&] {
         ASSERT_EQ(
             symlink(QFile::encodeName(decoy.path()).constData(), Shared(UserName()).constData()),
             0);
       }},
      {"the user's name is open to all",
       [&] {
         ASSERT_EQ(mkdir(Shared(UserName()).constData(), 0777), 0);
         ASSERT_EQ(chmod(Shared(UserName()).constData(), 0777), 0);
       }},
      {"the user's name is a file",
       [&] {
         ASSERT_TRUE(QFile(QFile::decodeName(Shared(UserName()))).open(QIODevice::WriteOnly));
       }},
      {"a directory at the old fixed name",
       [&] { ASSERT_EQ(mkdir(Shared(oldFixedName).constData(), 0755), 0); }},
      {"a runtime directory open to others",
       [&] {
         ASSERT_EQ(chmod(QFile::encodeName(decoy.path()).constData(), 0755), 0);
         qputenv("XDG_RUNTIME_DIR", QFile::encodeName(decoy.path()));
       }},
      {"a private runtime directory too deep for a socket's name",
       [&] {
         ASSERT_EQ(mkdir(longRuntime.constData(), 0700), 0);
         qputenv("XDG_RUNTIME_DIR", longRuntime);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    {
      SingleInstance first(dir.path());
      ASSERT_EQ(first.TakeDirectory(), DirectoryClaim::Taken);
      EXPECT_TRUE(IsPrivateDirectory(Parent(first.SocketPath()))) << first.SocketPath().data();
      EXPECT_FALSE(first.SocketPath().startsWith(QFile::encodeName(decoy.path())));
      SingleInstance second(dir.path(), 1000);
      EXPECT_EQ(second.TakeDirectory(), DirectoryClaim::RaisedRunningGame);
    }
    qunsetenv("XDG_RUNTIME_DIR");
    EmptyDirectory(shared.path());
  }
}

// Another user's process, forked from this one: it runs first as this user (to reach the private
// directory), then as nobody (the user id the kernel records for its socket), and waits to be
// killed once it has told the parent it is ready.
constexpr uid_t kStranger = 65534;

pid_t Stranger(const std::function<bool()>& asThisUser, const std::function<bool()>& asStranger) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    const bool ok = asThisUser() && setresgid(kStranger, kStranger, kStranger) == 0 &&
                    setresuid(kStranger, kStranger, kStranger) == 0 && asStranger();
    const char answer = ok ? 'y' : 'n';
    [[maybe_unused]] const ssize_t written = write(ready[1], &answer, 1);
    pause();
    _exit(0);
  }
  char answer = 'n';
  const bool told = read(ready[0], &answer, 1) == 1 && answer == 'y';
  close(ready[0]);
  close(ready[1]);
  if (!told) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
  }
  return child;
}

void EndStranger(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

sockaddr_un AddressOf(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return address;
}

// A socket that another user serves is not trusted, even in the player's own directory and named
// by the lock file: the second start does not take it for the game.
TEST_F(SingleInstanceTest, AStrangersSocketIsNeverTakenForTheGame) {
  if (geteuid() != 0) GTEST_SKIP() << "a second user needs root";
  QTemporaryDir runtime;
  ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
  const QByteArray path = QFile::encodeName(runtime.filePath("stranger"));
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = AddressOf(path);
  const pid_t stranger = Stranger(
      [&] { return bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0; },
      [&] { return listen(fd, 8) == 0; });
  close(fd);
  ASSERT_GT(stranger, 0);
  const int held = open(QFile::encodeName(LockPath()).constData(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  const QByteArray text = "1\n" + path + "\n";
  ASSERT_EQ(write(held, text.constData(), text.size()), text.size());

  SingleInstance second(dir.path(), 300);
  EXPECT_EQ(second.SocketPath(), path);
  EXPECT_EQ(second.TakeDirectory(), DirectoryClaim::HeldByUnansweringGame);
  close(held);
  EndStranger(stranger);
}

// Nor does the game come to the front for another user's request, should one reach its socket.
TEST_F(SingleInstanceTest, AStrangersRequestDoesNotRaiseTheGame) {
  if (geteuid() != 0) GTEST_SKIP() << "a second user needs root";
  Open();
  SingleInstance first(dir.path());
  ASSERT_EQ(first.TakeDirectory(), DirectoryClaim::Taken);
  first.RaiseOnRequest(form.get());
  form->showMinimized();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isActiveWindow(); }));
  // Only a break-in reaches the socket: its directory opened to all for this test.
  const QByteArray path = first.SocketPath();
  ASSERT_EQ(chmod(Parent(path).constData(), 0711), 0);
  ASSERT_EQ(chmod(path.constData(), 0777), 0);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = AddressOf(path);
  const pid_t stranger = Stranger([] { return true; },
                                  [&] {
                                    return connect(fd, reinterpret_cast<const sockaddr*>(&address),
                                                   sizeof address) == 0;
                                  });
  close(fd);
  ASSERT_GT(stranger, 0);
  QTest::qWait(300);
  EXPECT_FALSE(form->isActiveWindow());
  EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
  EndStranger(stranger);
  ASSERT_EQ(chmod(Parent(path).constData(), 0700), 0);
}

}  // namespace
}  // namespace zandrel::testing
