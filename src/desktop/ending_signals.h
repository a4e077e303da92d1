#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace zandrel {

// SIGINT, SIGTERM and SIGHUP end the game as Quit does: the event loop returns 128 + the
// signal's number, so that the window closes and whatever it holds on the desktop (the
// screensaver kept off) is given back on the way out. One object for the whole program.
class EndingSignals : public QObject {
 public:
  EndingSignals();
  ~EndingSignals() override;
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

 private:
  void Received();

  int pipe[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;
};

}  // namespace zandrel
