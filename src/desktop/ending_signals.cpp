/*
 * Carries a Unix signal into the Qt event loop: the handler writes its number to a pipe, the
 * notifier wakes on the read end, and Received leaves the loop with 143 for SIGTERM (128 + 15).
 */
#include "ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>

namespace zandrel {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
int writeEnd = -1;

// All a signal handler may safely do: note the signal for the event loop.
void Note(int signalNumber) {
  const auto byte = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
}

}  // namespace

EndingSignals::EndingSignals() {
  if (pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // The write end and the notifier are in place before the handlers go in, so that no signal finds
  // the path half built.
  writeEnd = pipe[1];
  notifier = std::make_unique<QSocketNotifier>(pipe[0], QSocketNotifier::Read);
  connect(notifier.get(), &QSocketNotifier::activated, this, [this] { Received(); });
  struct sigaction action = {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int s : kSignals) sigaction(s, &action, nullptr);
}

EndingSignals::~EndingSignals() {
  if (pipe[0] < 0) return;
  // Default handling returns before the pipe closes, so no later signal writes to a closed
  // descriptor.
  for (const int s : kSignals) std::signal(s, SIG_DFL);
  notifier.reset();
  writeEnd = -1;
  close(pipe[0]);
  close(pipe[1]);
}

void EndingSignals::Received() {
  unsigned char byte = 0;
  if (read(pipe[0], &byte, 1) == 1) QCoreApplication::exit(128 + byte);
}

}  // namespace zandrel
