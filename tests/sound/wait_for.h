#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace zandrel::testing {

// Waits for what another thread (the bank's watcher, a stream's reader) does: true once
// `condition` holds, false when it still does not after 3 s.
inline bool WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace zandrel::testing
