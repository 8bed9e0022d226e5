/*
 * Opens TCP connections without blocking on the handshake. startConnect returns a descriptor the
 * caller must close, or -1, and sets inProgress when the handshake is still running. In that case
 * the socket has to become writable before finishConnect can tell the outcome; waitConnected does
 * both steps for callers that may block.
 */
#include "net/TcpConnect.hpp"

#include "net/Wire.hpp"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

int startConnect(const std::string& host, int port, bool& inProgress)
{
    inProgress = false;
    if (port <= 0 || port > 65535 || host.empty()) {
        return -1;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    // Trying the host as a literal address first spares such hosts a name lookup; only when that
    // fails is the flag cleared and the name resolved.
    hints.ai_flags |= AI_NUMERICHOST;
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) {
        hints.ai_flags &= ~AI_NUMERICHOST;
        if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) {
            return -1;
        }
    }
    int result = -1;
    for (addrinfo* address = found; address != nullptr && result < 0; address = address->ai_next) {
        const int fd = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (fd < 0) {
            continue;
        }
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (!wire::setNonBlocking(fd)) {
            ::close(fd);
            continue;
        }
        if (::connect(fd, address->ai_addr, address->ai_addrlen) == 0) {
            result = fd;
        } else if (errno == EINPROGRESS) {
            // A pending attempt ends the loop, so later addresses are tried only after an
            // immediate failure.
            result = fd;
            inProgress = true;
        } else {
            ::close(fd);
        }
    }
    freeaddrinfo(found);
    return result;
}

int finishConnect(int fd)
{
    // Reading SO_ERROR also clears it, so the result should be kept rather than asked for twice.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        return errno;
    }
    return error;
}

bool waitConnected(int fd, int timeoutMs)
{
    pollfd entry{fd, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    // poll also wakes for a refused connection, so readiness alone does not prove success.
    return ready == 1 && finishConnect(fd) == 0;
}

} // namespace net
