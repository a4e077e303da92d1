#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zandrel {

// Turns the signals that ask a program to stop (SIGINT, SIGTERM, SIGHUP) into a call on the event
// thread, so that the game can end the way a closed window ends it. The handler itself only
// writes a byte to a pipe; the call comes from the event loop.
class StopSignals final : public QObject {
 public:
  explicit StopSignals(std::function<void()> onStop);
  ~StopSignals() override;

 private:
  std::function<void()> onStop;
  QSocketNotifier* notifier = nullptr;
};

}  // namespace zandrel
