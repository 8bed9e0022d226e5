#pragma once

#include "net/Wire.hpp"
#include "server/RateLimiter.hpp"

#include <cstdint>
#include <set>
#include <string>

namespace server {

// One client socket and what the service knows of it.
struct Connection {
    Connection(std::uint64_t connectionId, int socket, std::string address, RateLimiter limiter, std::int64_t nowMs)
        : id(connectionId), fd(socket), peer(std::move(address)), rate(limiter), openedMs(nowMs)
    {
    }

    std::uint64_t id;
    int fd;
    std::string peer; // address for log lines
    net::wire::LineBuffer in;
    std::string out;
    std::size_t outOffset = 0;
    bool writeArmed = false; // registered for writability
    RateLimiter rate;
    std::int64_t openedMs;

    bool loggedIn = false;
    std::string user;
    std::string room;                    // id of the joined room, "" when none
    std::set<std::string> subscriptions; // room ids
    bool inLobby = false;

    bool closing = false; // no more requests are read; closed once the output is sent
    std::int64_t closeByMs = 0;
    bool dead = false; // closed, waiting to be freed at the end of the pump
};

} // namespace server
