/*
 * Tests reachability by opening a non-blocking TCP connection, waiting for it if needed, and
 * closing it again.
 */
#include "net/Connectivity.hpp"

#include "net/TcpConnect.hpp"

#include <algorithm>
#include <unistd.h>

namespace net {

bool hasInternetAccess(const std::string& host, int port, int timeoutMs)
{
    bool inProgress = false;
    const int fd = startConnect(host, port, inProgress);
    if (fd < 0) {
        return false;
    }
    // The lower bound matters as well: poll would take a negative timeout as no limit.
    const bool connected = !inProgress || waitConnected(fd, std::clamp(timeoutMs, 1, kMaxProbeTimeoutMs));
    ::close(fd);
    return connected;
}

bool hasInternetAccess(const ClientSettings& settings, int timeoutMs)
{
    return hasInternetAccess(settings.effectiveProbeHost(), settings.effectiveProbePort(), timeoutMs);
}

} // namespace net
