#pragma once

// The desktop room: the services of the player's session, namely one game per working directory
// (a lock file and a local socket), the signals that end the game, and the remembered settings
// file. It uses Qt and no other room of the game.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QSocketNotifier;

namespace zandrel {

// What a start finds in its working directory.
enum class DirectoryClaim {
  Taken,                  // this process runs the directory's game
  RaisedRunningGame,      // a game already runs there and has been asked to come to the front
  HeldByUnansweringGame,  // a live game holds the directory but does not answer
  CannotLock,             // no lock can be had there, so no game may run there
};

// One game per working directory: two games there would each save the table they read at start,
// and the later save would drop the earlier player's result. The first start holds a lock on a
// file in the directory and listens on a local socket of its user, whose path it writes into the
// lock file; a later start finds the lock held, connects to that socket, which asks the running
// game to come to the front, and ends. The kernel lets go of the lock when a game dies, so the
// next start takes over at once. Where no lock can be had, no game starts: unguarded, two games
// could share one table.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  static constexpr char kLockFileName[] = "zandrel-running.lock";

  // The directory is opened once; the lock is taken relative to it, so its depth does not matter.
  // answerTimeout: how long a later start waits for the running game's socket, which it opens
  // right after taking the lock.
  explicit SingleInstance(const QString& directory = ".", int answerTimeout = 3000);
  ~SingleInstance() override;

  DirectoryClaim TakeDirectory();
  // From now on a later start in the directory brings this window to the front.
  void RaiseOnRequest(QWidget* window);
  // Tells the player why no game starts when the directory is held by a game that does not
  // answer or cannot be locked; gives the exit status for a start that did not take the
  // directory.
  int ReportOtherGame(DirectoryClaim claim) const;
  // The socket the game of the directory listens on: this game's once it has taken the
  // directory, else the one the running game named in the lock file. Empty when there is none.
  QByteArray SocketPath() const;

 private:
  DirectoryClaim Lock();
  void Listen();
  void WriteLockFile() const;
  bool AskRunningGame() const;
  void AnswerLaterStarts();

  QString directory;
  int answerTimeout;
  int directoryFd = -1;
  int lockFd = -1;
  int lockError = 0;
  int listenFd = -1;
  QByteArray socketPath;
  bool madeSocketDirectory = false;
  QSocketNotifier* requests = nullptr;
  QPointer<QWidget> window;
};

// Shows the window again if it was minimised, raises it and gives it the keyboard.
void BringToFront(QWidget* window);

}  // namespace zandrel
