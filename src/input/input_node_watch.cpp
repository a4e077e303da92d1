/*
 * Turns the kernel's notices about a device directory into a callback on the Qt event loop. The
 * constructor opens a non-blocking descriptor, and a notifier calls Read when it has data. Read
 * empties the queue and reports once, however many nodes changed.
 */
#include "input_node_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <string_view>
#include <utility>

namespace zandrel {

InputNodeWatch::InputNodeWatch(const std::string& dev, std::function<void()> changed)
    : changed(std::move(changed)) {
  descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (descriptor < 0) return;
  const std::string directory = dev + "/input";
  if (inotify_add_watch(descriptor, directory.c_str(), IN_CREATE | IN_ATTRIB | IN_MOVED_TO) < 0) {
    close(descriptor);
    descriptor = -1;
    return;
  }
  notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
  connect(notifier.get(), &QSocketNotifier::activated, this, [this] { Read(); });
}

InputNodeWatch::~InputNodeWatch() {
  // The notifier goes first, since it must not listen on a closed descriptor.
  notifier.reset();
  if (descriptor >= 0) close(descriptor);
}

// Only the event devices count: the joystick and mouse nodes beside them come with one.
void InputNodeWatch::Read() {
  alignas(inotify_event) char buffer[4096];
  bool eventNode = false;
  ssize_t length = 0;
  while ((length = read(descriptor, buffer, sizeof buffer)) > 0) {
    for (ssize_t at = 0; at < length;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      const char* name = buffer + at + sizeof event;
      // The kernel may pad the name with null bytes up to len, so strnlen finds its real end.
      if (std::string_view(name, strnlen(name, event.len)).starts_with("event")) eventNode = true;
      at += static_cast<ssize_t>(sizeof event + event.len);
    }
  }
  if (eventNode) changed();
}

}  // namespace zandrel
