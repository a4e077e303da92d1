#include "single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "private_socket.h"

namespace zandrel {

namespace {

// A lock file is a line or two; anything longer is no lock file of the game's.
constexpr qsizetype kLongestLockFile = 4096;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The socket's name within its directory: the working directory's device and inode, which a
// symbolic link or a second path to it do not change; digits only, no text of the path.
QByteArray SocketName(int directoryFd) {
  struct stat info {};
  if (fstat(directoryFd, &info) != 0) return {};
  return "zandrel-" + QByteArray::number(static_cast<qulonglong>(info.st_dev)) + "-" +
         QByteArray::number(static_cast<qulonglong>(info.st_ino));
}

void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

SingleInstance::SingleInstance(const QString& directory, int answerTimeout)
    : directory(directory),
      answerTimeout(answerTimeout),
      directoryFd(
          open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (directoryFd < 0) lockError = errno;
}

// The socket and the lock file go before the lock does, so that a start that finds the directory
// free never meets them.
SingleInstance::~SingleInstance() {
  if (listenFd >= 0) {
    unlink(socketPath.constData());
    if (madeSocketDirectory) rmdir(socketPath.left(socketPath.lastIndexOf('/')).constData());
  }
  CloseIfOpen(listenFd);
  if (lockFd >= 0) unlinkat(directoryFd, kLockFileName, 0);
  CloseIfOpen(lockFd);
  CloseIfOpen(directoryFd);
}

DirectoryClaim SingleInstance::TakeDirectory() {
  const DirectoryClaim claim = Lock();
  if (claim == DirectoryClaim::Taken) {
    Listen();
    WriteLockFile();
    return claim;
  }
  if (claim == DirectoryClaim::CannotLock) return claim;
  return AskRunningGame() ? DirectoryClaim::RaisedRunningGame
                          : DirectoryClaim::HeldByUnansweringGame;
}

// The game that held the lock removes its file as it ends: a lock taken on a file it had just
// removed guards nothing, so the lock counts only on the file that has the name now.
DirectoryClaim SingleInstance::Lock() {
  for (int attempt = 0; attempt < 8 && directoryFd >= 0; ++attempt) {
    const int fd = openat(directoryFd, kLockFileName,
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) break;
    struct stat opened {};
    struct stat named {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      errno = EINVAL;
      close(fd);
      break;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) return DirectoryClaim::HeldByUnansweringGame;
      errno = error;
      break;
    }
    if (fstatat(directoryFd, kLockFileName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(opened, named)) {
      lockFd = fd;
      return DirectoryClaim::Taken;
    }
    close(fd);
  }
  if (lockError == 0) lockError = errno != 0 ? errno : EAGAIN;
  return DirectoryClaim::CannotLock;
}

// Without a socket the game runs all the same; later starts then say that it does not answer.
void SingleInstance::Listen() {
  const QByteArray name = SocketName(directoryFd);
  if (name.isEmpty()) return;
  const QByteArray socketDirectory = PrivateSocketDirectory(name.size(), madeSocketDirectory);
  if (socketDirectory.isEmpty()) return;
  socketPath = socketDirectory + "/" + name;
  listenFd = ListenAt(socketPath);
  if (listenFd < 0) {
    if (madeSocketDirectory) rmdir(socketDirectory.constData());
    socketPath.clear();
    return;
  }
  requests = new QSocketNotifier(listenFd, QSocketNotifier::Read, this);
  connect(requests, &QSocketNotifier::activated, this, &SingleInstance::AnswerLaterStarts);
}

// The game's process and the path of its socket, for later starts and for the player.
void SingleInstance::WriteLockFile() const {
  const QByteArray text =
      QByteArray::number(QCoreApplication::applicationPid()) + "\n" + socketPath + "\n";
  if (ftruncate(lockFd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(lockFd, text.constData(), text.size(), 0);
  }
}

QByteArray SingleInstance::SocketPath() const {
  if (lockFd >= 0) return socketPath;
  const int fd = openat(directoryFd, kLockFileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  QByteArray text(kLongestLockFile, '\0');
  const ssize_t got = read(fd, text.data(), text.size());
  close(fd);
  const QList<QByteArray> lines = text.left(got > 0 ? got : 0).split('\n');
  return lines.size() > 1 && lines[1].startsWith('/') ? lines[1] : QByteArray();
}

// A connection from this user's process is the whole request. The running game names its socket
// right after taking the lock, so a start that comes in between tries again for a while.
bool SingleInstance::AskRunningGame() const {
  QElapsedTimer waited;
  waited.start();
  do {
    const int fd = ConnectToOwnSocket(SocketPath());
    if (fd >= 0) {
      close(fd);
      return true;
    }
    QThread::msleep(50);
  } while (waited.elapsed() < answerTimeout);
  return false;
}

void SingleInstance::AnswerLaterStarts() {
  int fd = -1;
  while ((fd = AcceptNext(listenFd)) >= 0) {
    const bool trusted = PeerIsThisUser(fd);
    close(fd);
    if (trusted && window) BringToFront(window);
  }
}

void SingleInstance::RaiseOnRequest(QWidget* window) {
  this->window = window;
}

int SingleInstance::ReportOtherGame(DirectoryClaim claim) const {
  if (claim == DirectoryClaim::RaisedRunningGame) return 0;
  QString text = QCoreApplication::translate(
      "zandrel::SingleInstance",
      "Zandrel is already running in this folder but does not come to the front. Close that "
      "game, or end its process, and start again.");
  if (claim == DirectoryClaim::CannotLock) {
    const QString lockPath =
        QDir::toNativeSeparators(QDir(directory).absoluteFilePath(kLockFileName));
    text = QCoreApplication::translate(
               "zandrel::SingleInstance",
               "Zandrel cannot start in this folder: it cannot lock %1 (%2), and without the "
               "lock a second game could share its high scores.")
               .arg(lockPath, QString::fromLocal8Bit(std::strerror(lockError)));
  }
  QMessageBox::critical(nullptr, "Zandrel", text);
  return 1;
}

void BringToFront(QWidget* window) {
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace zandrel
