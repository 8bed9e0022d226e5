#pragma once

#include "net/Wire.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace server {

// Everything korvex-roomd can be told. The caps keep one connection from costing the others:
// a line, an unsent backlog, a message rate, a number of rooms.
struct ServerSettings {
    std::map<std::string, std::string> keys; // application key -> secret key

    std::int64_t loginWindowSeconds = 300; // a log-in stamped further from the server's clock is stale
    std::int64_t loginTimeoutMs = 10000;   // a connection that has not logged in by then is closed
    std::size_t maxLineBytes = net::wire::kMaxRequestLine;
    std::size_t maxTextBytes = net::wire::kMaxTextBytes;
    std::size_t maxOutgoingBytes = 4 * 1024 * 1024; // a client that lets more pile up is not reading
    std::size_t maxConnections = 2048;
    std::size_t maxUsers = 1000;
    std::size_t maxRooms = 1000;
    std::size_t maxRoomsPerUser = 4; // rooms one user has created that still exist
    int maxRoomUsers = 64;
    double messagesPerSecond = 200;       // sustained requests per connection
    double messageBurst = 400;            // requests a connection may send at once
    std::int64_t unjoinedRoomMs = 60000;  // a room nobody ever joined goes after this long
    std::int64_t maxCleanupSeconds = 600; // cap on a plain room's stay after its last user left

    // Milliseconds since the epoch; empty: the system clock. Tests move a fake one by hand.
    std::function<std::int64_t()> clockMs;
    // One line per event worth an operator's eye; empty: standard error.
    std::function<void(const std::string&)> log;
};

} // namespace server
