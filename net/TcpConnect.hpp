#pragma once

#include <string>

namespace net {

// Starts a non-blocking TCP connection. Returns the socket, or -1 when the host does not resolve or
// every address refused at once. `inProgress` tells whether the connection still has to complete
// (wait for the socket to become writable, then call finishConnect). Numeric addresses never touch
// the resolver; a host name is resolved by the system resolver, which may block briefly.
int startConnect(const std::string& host, int port, bool& inProgress);

// 0 once a pending connection has completed, otherwise its error number.
int finishConnect(int fd);

// Waits at most timeoutMs for a pending connection; true when it is established.
bool waitConnected(int fd, int timeoutMs);

} // namespace net
