#include "desktop/single_instance.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cstring>

#include "window_fixture.h"

namespace zandrel::testing {
namespace {

// A later start in the same directory finds the game of an earlier start through its lock file
// and socket. Both starts run in this one process: QLockFile refuses a lock that a live process
// holds, this one included.
class SingleInstanceTest : public WindowTest {
 protected:
  QString LockPath() const { return dir.filePath(SingleInstance::kLockFileName); }
};

// A process that has ended, as the game of a crash is.
qint64 DeadProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// What a game that was killed leaves behind: its lock file, naming its process, and its socket
// file with nobody listening.
void LeaveCrashedGame(const QString& directory) {
  const QString lockPath = QDir(directory).filePath(SingleInstance::kLockFileName);
  QLockFile lock(lockPath);
  ASSERT_TRUE(lock.tryLock(0));
  QFile file(lockPath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QList<QByteArray> lines = file.readAll().split('\n');
  file.close();
  lock.unlock();
  lines[0] = QByteArray::number(DeadProcessId());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(lines.join('\n'));
  file.close();

  const QByteArray socketPath = QFile::encodeName(SingleInstance::SocketName(directory));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), static_cast<qsizetype>(sizeof address.sun_path));
  std::memcpy(address.sun_path, socketPath.constData(), static_cast<size_t>(socketPath.size()));
  // A game killed earlier in a directory that had the same device and inode (a temporary one
  // since removed) may have left its socket file at this very name.
  unlink(socketPath.constData());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
  ASSERT_TRUE(QFile::exists(QFile::decodeName(socketPath)));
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

TEST_F(SingleInstanceTest, ACrashedGameDoesNotBlockTheNextStart) {
  LeaveCrashedGame(dir.path());
  SingleInstance next(dir.path());
  ASSERT_EQ(next.TakeDirectory(), DirectoryClaim::Taken);
  QFile lock(LockPath());
  ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
  EXPECT_EQ(lock.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));

  // The new game answers on the socket the crashed one left.
  Open();
  next.RaiseOnRequest(form.get());
  SingleInstance later(dir.path());
  EXPECT_EQ(later.TakeDirectory(), DirectoryClaim::RaisedRunningGame);
}

TEST_F(SingleInstanceTest, TheLockIsGoneWhenTheGameEnds) {
  {
    SingleInstance game(dir.path());
    ASSERT_EQ(game.TakeDirectory(), DirectoryClaim::Taken);
  }
  EXPECT_FALSE(QFile::exists(LockPath()));
  EXPECT_FALSE(QFile::exists(SingleInstance::SocketName(dir.path())));
  SingleInstance next(dir.path());
  EXPECT_EQ(next.TakeDirectory(), DirectoryClaim::Taken);
}

TEST_F(SingleInstanceTest, GamesInTwoDirectoriesRunSideBySide) {
  QTemporaryDir elsewhere;
  SingleInstance here(dir.path());
  SingleInstance there(elsewhere.path());
  EXPECT_EQ(here.TakeDirectory(), DirectoryClaim::Taken);
  EXPECT_EQ(there.TakeDirectory(), DirectoryClaim::Taken);
  EXPECT_NE(SingleInstance::SocketName(dir.path()), SingleInstance::SocketName(elsewhere.path()));
}

TEST_F(SingleInstanceTest, ALiveGameThatDoesNotAnswerIsToldApart) {
  QLockFile heldByAGameWithoutSocket(LockPath());
  ASSERT_TRUE(heldByAGameWithoutSocket.tryLock(0));
  SingleInstance next(dir.path(), 100);
  EXPECT_EQ(next.TakeDirectory(), DirectoryClaim::HeldByUnansweringGame);
}

TEST_F(SingleInstanceTest, TheSocketNameHoldsNoTextOfThePath) {
  const QString parent = dir.filePath("games");
  const QStringList names = {"plain", "with space", "../up",          "line\nbreak",
                             "%1 %n", "'quote\"",   QString(200, 'x')};
  const QRegularExpression shape("^/.+/zandrel-[0-9]+-[0-9]+-[0-9]+$");
  QStringList seen;
  for (const QString& name : names) {
    const QString directory = parent + "/" + name;
    ASSERT_TRUE(QDir().mkpath(directory)) << name.toStdString();
    const QString socket = SingleInstance::SocketName(directory);
    EXPECT_TRUE(shape.match(socket).hasMatch()) << socket.toStdString();
    EXPECT_LE(socket.size(), 100) << socket.toStdString();
    EXPECT_FALSE(seen.contains(socket)) << name.toStdString();
    seen << socket;
  }
  // A second way to the same directory is the same game.
  ASSERT_TRUE(QFile::link(parent + "/plain", dir.filePath("link")));
  EXPECT_EQ(SingleInstance::SocketName(dir.filePath("link")), seen[0]);
}

}  // namespace
}  // namespace zandrel::testing
