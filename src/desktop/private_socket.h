#pragma once

#include <QByteArray>

// A local socket that only this user can reach: it lives in a directory the user owns and no one
// else may enter, it has a name in the file system (an abstract socket has no permissions), and
// each side asks the kernel who the other is before it trusts it.

namespace zandrel {

// A directory that is no symbolic link, owned by this user, with mode 0700.
bool IsPrivateDirectory(const QByteArray& path);

// Where a socket of this user goes: the runtime directory when it is a private one; else a
// private directory made for it in the temporary directory, or one of its own with a name nobody
// can foresee when another user holds that name. The socket's name must fit after it; made says
// whether the directory was made for this process alone (and is its to remove). Empty when none
// can be had.
QByteArray PrivateSocketDirectory(qsizetype nameLength, bool& made);

// A listening socket at path, non-blocking; -1 when it cannot be made. A socket file left there
// by a game that has died is replaced.
int ListenAt(const QByteArray& path);
// Connects without blocking to the socket at path when it lies in a private directory and is
// served by this user's own process; the connected descriptor, or -1.
int ConnectToOwnSocket(const QByteArray& path);
// The next connection waiting on a listening socket, or -1 when none waits.
int AcceptNext(int listenFd);
// The process at the other end of a connected socket runs as this user.
bool PeerIsThisUser(int fd);

}  // namespace zandrel
