/*
 * Turns the quit signals into a call of `quit` made from the event loop: WriteSignal puts a byte
 * into a pipe, the notifier sees it, and Take empties the pipe and makes the call. Pipe and
 * notifier are set up before the handlers and torn down after them, so a handler always has an
 * open end to write to.
 */
#include "quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <utility>

namespace zandrel {

namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's end for the handler: a write is all a signal handler may safely do here.
volatile sig_atomic_t signalPipe = -1;

void WriteSignal(int number) {
  // The handler may interrupt code that is about to read errno, and write can change it.
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = write(signalPipe, &byte, 1);
  errno = saved;
}

void Handle(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kQuitSignals) sigaction(number, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) : quit(std::move(quit)) {
  if (pipe2(fds.data(), O_NONBLOCK | O_CLOEXEC) != 0) return;
  signalPipe = fds[1];
  reader = new QSocketNotifier(fds[0], QSocketNotifier::Read, this);
  connect(reader, &QSocketNotifier::activated, this, &QuitSignals::Take);
  Handle(WriteSignal);
}

QuitSignals::~QuitSignals() {
  if (fds[0] < 0) return;
  Handle(SIG_DFL);
  signalPipe = -1;
  delete reader;
  close(fds[0]);
  close(fds[1]);
}

void QuitSignals::Take() {
  unsigned char byte = 0;
  // Reading until the pipe is empty folds signals that arrived together into one call: SIGINT
  // twice before the loop runs gives a single `quit`.
  bool signalled = false;
  while (read(fds[0], &byte, 1) == 1) signalled = true;
  if (signalled && quit) quit();
}

}  // namespace zandrel
