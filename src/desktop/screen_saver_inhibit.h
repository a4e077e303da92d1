#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

namespace zandrel {

// Keeps the desktop's screensaver off while a game plays, through the session bus's
// org.freedesktop.ScreenSaver service. Nothing touches the bus before the first Hold(true), every
// call is asynchronous with a timeout, so that a stuck bus never holds up play, and without a
// bus or a service the game plays on without a word.
class ScreenSaverInhibit : public QObject {
 public:
  static constexpr int kCallTimeoutMs = 2000;
  // At the end the release waits this long at most for the bus to take it.
  static constexpr int kReleaseTimeoutMs = 500;

  ScreenSaverInhibit();
  ~ScreenSaverInhibit() override;
  ScreenSaverInhibit(const ScreenSaverInhibit&) = delete;
  ScreenSaverInhibit& operator=(const ScreenSaverInhibit&) = delete;

  // Asks for the screensaver to stay off (true) or lets it come back (false). Repeating the same
  // wish does nothing.
  void Hold(bool wanted);
  // The service's cookie while the screensaver is held off.
  std::optional<uint> Cookie() const { return cookie; }

 private:
  bool Connect();
  void Inhibit();
  void Release();
  void Inhibited(uint newCookie);

  bool wanted = false;
  bool asking = false;  // an Inhibit call is on its way
  std::optional<uint> cookie;
  std::optional<QDBusConnection> bus;
  QString connectionName;
};

}  // namespace zandrel
