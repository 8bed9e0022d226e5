#pragma once

#include "net/ClientSettings.hpp"

#include <string>

namespace net {

// The longest the probe may hold the caller. It runs on the game's only thread, so a socket
// time-out of minutes would freeze the game; two seconds is enough for any reachable host.
inline constexpr int kMaxProbeTimeoutMs = 2000;

// True when a TCP connection to host:port is established within timeoutMs (clamped to
// 1..kMaxProbeTimeoutMs). The connection is closed at once; nothing is sent.
bool hasInternetAccess(const std::string& host, int port, int timeoutMs = kMaxProbeTimeoutMs);

// The probe against the configured probe address (the service's own unless set otherwise).
bool hasInternetAccess(const ClientSettings& settings, int timeoutMs = kMaxProbeTimeoutMs);

} // namespace net
