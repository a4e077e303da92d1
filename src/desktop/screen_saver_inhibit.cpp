#include "screen_saver_inhibit.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

namespace zandrel {

namespace {

const char kService[] = "org.freedesktop.ScreenSaver";
const char kPath[] = "/org/freedesktop/ScreenSaver";
const char kInterface[] = "org.freedesktop.ScreenSaver";

QDBusMessage ScreenSaverCall(const char* method) {
  return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

// The session bus as the session names it; where nothing names one, none is started for us.
QString SessionBusAddress() {
  const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  if (!address.isEmpty()) return address;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString socket = runtime + "/bus";
  if (!runtime.isEmpty() && QFileInfo(socket).exists()) return "unix:path=" + socket;
  return {};
}

}  // namespace

ScreenSaverInhibit::ScreenSaverInhibit()
    : connectionName(QString("zandrel-screensaver-%1").arg(reinterpret_cast<quintptr>(this))) {}

// The game ends: the release goes out before the connection closes.
ScreenSaverInhibit::~ScreenSaverInhibit() {
  if (bus && cookie) {
    QDBusMessage call = ScreenSaverCall("UnInhibit");
    call << *cookie;
    bus->call(call, QDBus::Block, kReleaseTimeoutMs);
  }
  if (bus) QDBusConnection::disconnectFromBus(connectionName);
}

void ScreenSaverInhibit::Hold(bool newWanted) {
  if (newWanted == wanted) return;
  wanted = newWanted;
  if (wanted && !cookie && !asking) Inhibit();
  if (!wanted && cookie) Release();
}

// The connection is made once, at the first wish to hold the screensaver off.
bool ScreenSaverInhibit::Connect() {
  if (!bus) {
    const QString address = SessionBusAddress();
    if (address.isEmpty()) return false;
    bus = QDBusConnection::connectToBus(address, connectionName);
  }
  return bus->isConnected();
}

void ScreenSaverInhibit::Inhibit() {
  if (!Connect()) return;
  QDBusMessage call = ScreenSaverCall("Inhibit");
  call << QStringLiteral("Zandrel") << QStringLiteral("A game is being played");
  asking = true;
  auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call, kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
    watcher->deleteLater();
    asking = false;
    const QDBusPendingReply<uint> reply = *watcher;
    if (!reply.isError()) Inhibited(reply.value());
  });
}

// A reply that comes after the game has stopped is given back at once; one for a game that
// started again in the meantime is kept.
void ScreenSaverInhibit::Inhibited(uint newCookie) {
  cookie = newCookie;
  if (!wanted) Release();
}

void ScreenSaverInhibit::Release() {
  QDBusMessage call = ScreenSaverCall("UnInhibit");
  call << *cookie;
  cookie.reset();
  bus->asyncCall(call, kCallTimeoutMs);
}

}  // namespace zandrel
