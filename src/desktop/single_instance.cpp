#include "single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QMessageBox>
#include <QThread>

namespace zandrel {

namespace {

// A socket path must fit the 108 bytes of sun_path, its final zero included.
constexpr qsizetype kLongestSocketPath = 100;

// The player's own runtime directory when it is a private one; else the system's temporary
// directory, where the user id in the name keeps two players' games apart.
QString SocketDirectory() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat info {};
  const bool usable = !runtime.isEmpty() && stat(runtime.constData(), &info) == 0 &&
                      S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
                      (info.st_mode & 077) == 0;
  return usable ? QFile::decodeName(runtime) : QDir::tempPath();
}

}  // namespace

SingleInstance::SingleInstance(const QString& directory, int answerTimeout)
    : directory(directory),
      answerTimeout(answerTimeout),
      lock(QDir(directory).filePath(kLockFileName)) {
  // The lock file names the game's process, so a lock whose process is gone is taken over at
  // once. One that names none (left empty by a crash, or written on another computer) is taken
  // over after QLockFile's stale time. A running game holds an flock on its lock file as well,
  // and QLockFile never removes a file that is flocked, however old.
}

SingleInstance::~SingleInstance() = default;

// The directory is named by its device and inode, which a symbolic link or a second path to it do
// not change; the name holds digits only.
QString SingleInstance::SocketName(const QString& directory) {
  struct stat info {};
  if (stat(QFile::encodeName(directory).constData(), &info) != 0) return {};
  const QString name = QString("zandrel-%1-%2-%3")
                           .arg(geteuid())
                           .arg(static_cast<qulonglong>(info.st_dev))
                           .arg(static_cast<qulonglong>(info.st_ino));
  const QString path = QDir(SocketDirectory()).filePath(name);
  return path.size() <= kLongestSocketPath ? path : QDir(QDir::tempPath()).filePath(name);
}

// A directory where no lock can be made (read-only, say) cannot keep high scores either, so the
// game runs there unguarded rather than not at all.
DirectoryClaim SingleInstance::TakeDirectory() {
  if (lock.tryLock(0)) {
    Listen();
    return DirectoryClaim::Taken;
  }
  if (lock.error() != QLockFile::LockFailedError) return DirectoryClaim::Taken;
  return AskRunningGame() ? DirectoryClaim::RaisedRunningGame
                          : DirectoryClaim::HeldByUnansweringGame;
}

void SingleInstance::Listen() {
  const QString name = SocketName(directory);
  if (name.isEmpty()) return;
  QLocalServer::removeServer(name);  // the socket of a game that died
  server.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server.listen(name)) return;  // later starts then say that this game does not answer
  connect(&server, &QLocalServer::newConnection, this, &SingleInstance::AnswerLaterStarts);
}

// A connection is the whole request. The running game opens its socket right after taking the
// lock, so a start that comes in between retries for a while.
bool SingleInstance::AskRunningGame() const {
  const QString name = SocketName(directory);
  if (name.isEmpty()) return false;
  QElapsedTimer waited;
  waited.start();
  do {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(500)) {
      socket.disconnectFromServer();
      return true;
    }
    QThread::msleep(50);
  } while (waited.elapsed() < answerTimeout);
  return false;
}

void SingleInstance::AnswerLaterStarts() {
  while (QLocalSocket* socket = server.nextPendingConnection()) {
    socket->deleteLater();
    if (window) BringToFront(window);
  }
}

void SingleInstance::RaiseOnRequest(QWidget* window) {
  this->window = window;
}

int SingleInstance::ReportOtherGame(DirectoryClaim claim) const {
  if (claim == DirectoryClaim::RaisedRunningGame) return 0;
  const QString lockPath =
      QDir::toNativeSeparators(QDir(directory).absoluteFilePath(kLockFileName));
  QMessageBox::critical(
      nullptr, "Zandrel",
      QCoreApplication::translate("zandrel::SingleInstance",
                                  "Zandrel is already running in this folder but does not come to "
                                  "the front. If no game is running, delete %1 and start again.")
          .arg(lockPath));
  return 1;
}

void BringToFront(QWidget* window) {
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace zandrel
