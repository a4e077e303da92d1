/*
 * Finds or makes a directory that only the effective user may enter, and opens Unix stream sockets
 * in it. Listening and connecting both test the path's length and its parent directory before they
 * create a descriptor, and both close it again on failure. Connecting also asks the kernel for the
 * peer's user; AcceptNext does not, and leaves PeerIsThisUser to its caller.
 */
#include "private_socket.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QList>
#include <cerrno>
#include <cstring>

namespace zandrel {

namespace {

constexpr qsizetype kSunPathSize = sizeof(sockaddr_un::sun_path);

// The 1 is the slash, and the strict comparison keeps a byte for the closing zero. With Linux's
// 108 bytes, a directory of 90 takes a name of up to 16: 90 + 1 + 16 = 107.
bool Fits(const QByteArray& directory, qsizetype nameLength) {
  return !directory.isEmpty() && directory.size() + 1 + nameLength < kSunPathSize;
}

// A path with no slash, or one directly under the root, gives an empty parent, which
// IsPrivateDirectory refuses.
QByteArray Parent(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash > 0 ? path.left(slash) : QByteArray();
}

bool Address(const QByteArray& path, sockaddr_un& address) {
  if (path.isEmpty() || path.size() >= kSunPathSize) return false;
  // Clearing the structure supplies the closing zero, since only the path's own bytes are copied.
  address = {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

int StreamSocket() {
  return socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// The temporary directories to make a private one in: the player's own choice first, then the
// system's (a long TMPDIR leaves no room for the socket's name).
QList<QByteArray> TemporaryBases() {
  QList<QByteArray> bases;
  const QByteArray chosen = qgetenv("TMPDIR");
  if (chosen.startsWith('/')) bases << chosen;
  if (!bases.contains("/tmp")) bases << "/tmp";
  return bases;
}

}  // namespace

// lstat judges a symbolic link itself, not its target. The mask takes in the setuid, setgid and
// sticky bits, so a mode of 02700 fails as well.
bool IsPrivateDirectory(const QByteArray& path) {
  struct stat info {};
  return !path.isEmpty() && lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == geteuid() && (info.st_mode & 07777) == 0700;
}

QByteArray PrivateSocketDirectory(qsizetype nameLength, bool& made) {
  made = false;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (Fits(runtime, nameLength) && IsPrivateDirectory(runtime)) return runtime;
  const QByteArray user = "zandrel-" + QByteArray::number(geteuid());
  for (const QByteArray& base : TemporaryBases()) {
    const QByteArray shared = base + "/" + user;
    // Measured with the longer fallback name, so that either directory leaves room for the socket.
    if (!Fits(shared + "-XXXXXX", nameLength)) continue;
    if (mkdir(shared.constData(), 0700) == 0) {
      chmod(shared.constData(), 0700);  // whatever the umask took away
    } else if (errno != EEXIST) {
      // EEXIST goes on to the check below, which lets a directory from an earlier run be used
      // again; other errors move on to the next base.
      continue;
    }
    if (IsPrivateDirectory(shared)) return shared;
    // Somebody else holds the name: a directory of this process's own, made private.
    QByteArray own = shared + "-XXXXXX";
    // mkdtemp writes the chosen letters over the X's in place, so `own` then holds the real name.
    if (mkdtemp(own.data()) != nullptr && IsPrivateDirectory(own)) {
      made = true;
      return own;
    }
  }
  return {};
}

int ListenAt(const QByteArray& path) {
  sockaddr_un address{};
  if (!Address(path, address) || !IsPrivateDirectory(Parent(path))) return -1;
  const int fd = StreamSocket();
  if (fd < 0) return -1;
  // bind fails on a name that exists, even when nobody listens there any more.
  unlink(path.constData());  // the directory is this user's alone: what is there is a dead game's
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

int ConnectToOwnSocket(const QByteArray& path) {
  sockaddr_un address{};
  if (!Address(path, address) || !IsPrivateDirectory(Parent(path))) return -1;
  const int fd = StreamSocket();
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      !PeerIsThisUser(fd)) {
    close(fd);
    return -1;
  }
  return fd;
}

int AcceptNext(int listenFd) {
  // The new descriptor does not inherit O_NONBLOCK from the listening socket on Linux, so it
  // blocks.
  return accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
}

bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
         peer.uid == geteuid();
}

}  // namespace zandrel
