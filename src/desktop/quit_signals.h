#pragma once

#include <QObject>
#include <array>
#include <functional>

class QSocketNotifier;

namespace zandrel {

// SIGTERM, SIGINT and SIGHUP end the game as the Quit entry does instead of ending the process
// where it stands: the signal handler only writes the signal into a pipe, which the event loop
// reads once the handler it runs has finished, so that a save in progress is written whole and
// the lock and the socket are removed as the game ends. One at a time; the signals' default
// handling comes back when it goes.
class QuitSignals : public QObject {
  Q_OBJECT

 public:
  explicit QuitSignals(std::function<void()> quit);
  ~QuitSignals() override;

 private:
  void Take();

  std::function<void()> quit;
  std::array<int, 2> fds{-1, -1};
  QSocketNotifier* reader = nullptr;
};

}  // namespace zandrel
