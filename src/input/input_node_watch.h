#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <string>

namespace zandrel {

// Tells when an input device's node appears in `dev`/input or its permissions change (the
// desktop grants the user a new device a moment after it appears), through the kernel's
// notifications: nothing runs while nothing changes.
class InputNodeWatch : public QObject {
 public:
  InputNodeWatch(const std::string& dev, std::function<void()> changed);
  ~InputNodeWatch() override;
  InputNodeWatch(const InputNodeWatch&) = delete;
  InputNodeWatch& operator=(const InputNodeWatch&) = delete;

  // False when the directory could not be watched (a system without it): nothing is told then.
  bool Watching() const { return notifier != nullptr; }

 private:
  void Read();

  int descriptor = -1;
  std::unique_ptr<QSocketNotifier> notifier;
  std::function<void()> changed;
};

}  // namespace zandrel
