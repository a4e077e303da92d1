#pragma once

// The desktop room: the services of the player's session, namely one game per working directory
// (a lock file and a local socket) and the remembered settings file. It uses Qt and no other
// room of the game.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zandrel {

// What a start finds in its working directory.
enum class DirectoryClaim {
  Taken,                  // this process runs the directory's game
  RaisedRunningGame,      // a game already runs there and has been asked to come to the front
  HeldByUnansweringGame,  // a live game holds the directory but does not answer
};

// One game per working directory: two games there would each save the table they read at start,
// and the later save would drop the earlier player's result. The first start holds a lock file in
// the directory and listens on a local socket; a later start finds the lock held, connects to the
// socket, which asks the running game to come to the front, and ends. A lock whose game has died
// is taken over by the next start.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  static constexpr char kLockFileName[] = "zandrel-running.lock";

  // answerTimeout: how long a later start waits for the running game's socket, which it opens
  // right after taking the lock.
  explicit SingleInstance(const QString& directory, int answerTimeout = 3000);
  ~SingleInstance() override;

  DirectoryClaim TakeDirectory();
  // From now on a later start in the directory brings this window to the front.
  void RaiseOnRequest(QWidget* window);
  // Tells the player why no game starts when the directory is held by a game that does not
  // answer; gives the exit status for a start that did not take the directory.
  int ReportOtherGame(DirectoryClaim claim) const;

  // The local socket of a directory's game. The name is a digest of the directory's canonical
  // path, so two directories never share a name and no text of the path reaches it.
  static QString SocketName(const QString& directory);

 private:
  void Listen();
  bool AskRunningGame() const;
  void AnswerLaterStarts();

  QString directory;
  int answerTimeout;
  QLockFile lock;
  QLocalServer server;
  QPointer<QWidget> window;
};

// Shows the window again if it was minimised, raises it and gives it the keyboard.
void BringToFront(QWidget* window);

}  // namespace zandrel
