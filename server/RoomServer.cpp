/*
 * Runs the server's network side on one thread with level-triggered epoll: it accepts sockets,
 * cuts input into lines, runs a handler for each request and writes queued output. One pump() goes
 * from waiting, through the timed sweep and the reads, to flushing and finally freeing what died.
 * Handlers and broadcasts do not write to sockets; they append to a connection's buffer and note
 * its id in m_dirty, or in m_overflowed when the backlog is too large. Closing has two stages,
 * since finish() closes the descriptor and marks the object dead, while reap() destroys it once no
 * caller can still hold a reference.
 */
#include "server/RoomServer.hpp"

#include "server/RequestArgs.hpp"

#include <chrono>
#include <cstdio>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

namespace {

// Connection ids start at 1 and count up, so 0 in an epoll event can only mean the listening
// socket.
constexpr std::uint64_t kListenerId = 0;
constexpr std::size_t kMaxReadPerPump = 256 * 1024; // per connection, so one flood cannot starve the rest
// Whoever is left over stays in the kernel's backlog, and the listener is reported ready again at
// the next pump.
constexpr int kMaxAcceptsPerPump = 256;
constexpr std::int64_t kSweepEveryMs = 50;
constexpr std::int64_t kDrainMs = 1000;

} // namespace

RoomServer::RoomServer(ServerSettings settings) : m_settings(std::move(settings))
{
    m_epollFd = ::epoll_create1(EPOLL_CLOEXEC);
}

RoomServer::~RoomServer()
{
    // The sockets go before the epoll descriptor they are registered with. A shutdown() made
    // earlier leaves nothing for this one to do.
    shutdown();
    if (m_epollFd >= 0) {
        ::close(m_epollFd);
    }
}

std::int64_t RoomServer::now() const
{
    if (m_settings.clockMs) {
        return m_settings.clockMs();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void RoomServer::log(const std::string& line) const
{
    if (m_settings.log) {
        m_settings.log(line);
    } else {
        std::fprintf(stderr, "korvex-roomd: %s\n", line.c_str());
    }
}

std::string RoomServer::who(const Connection& connection) const
{
    return connection.peer + (connection.loggedIn ? " (" + printable(connection.user) + ")" : "");
}

bool RoomServer::listen(const std::string& host, int port, std::string& error)
{
    if (m_epollFd < 0) {
        error = "no event queue";
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int code = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); code != 0) {
        error = "cannot resolve " + host + ": " + gai_strerror(code);
        return false;
    }
    for (addrinfo* address = found; address != nullptr; address = address->ai_next) {
        // The listener must be non-blocking: acceptAll() calls accept until it fails, and a
        // blocking socket would hang the whole server there once the backlog is empty.
        const int fd = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            continue;
        }
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // The first resolved address that both binds and listens wins; a failed one is closed
        // before the next is tried. m_listenFd stays negative if none works, which is what the
        // check after the loop relies on.
        if (::bind(fd, address->ai_addr, address->ai_addrlen) == 0 && ::listen(fd, 512) == 0) {
            m_listenFd = fd;
            break;
        }
        ::close(fd);
    }
    freeaddrinfo(found);
    if (m_listenFd < 0) {
        error = "cannot listen on " + host + ":" + std::to_string(port);
        return false;
    }
    // Asks the kernel for the port really bound, because with port 0 the requested number says
    // nothing about the one assigned.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&bound), &length);
    m_port = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                         : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = kListenerId;
    ::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, m_listenFd, &event);
    m_lastSweepMs = now();
    return true;
}

void RoomServer::shutdown()
{
    // Descriptors are closed directly instead of through finish(), so no room hears of departures
    // and no output is queued while everything is being torn down.
    for (auto& [id, connection] : m_connections) {
        if (!connection->dead) {
            connection->dead = true;
            ::close(connection->fd);
        }
    }
    m_connections.clear();
    m_users.clear();
    m_userOrder.clear();
    m_rooms.clear();
    m_dirty.clear();
    m_dead.clear();
    m_overflowed.clear();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        // The reset keeps a second call from closing the same number again, and makes any later
        // pump() return at once.
        m_listenFd = -1;
    }
}

RoomServer::Stats RoomServer::stats() const
{
    Stats stats;
    stats.connections = m_connections.size();
    stats.users = m_users.size();
    stats.rooms = m_rooms.size();
    for (const auto& [id, connection] : m_connections) {
        stats.bufferedBytes += connection->in.buffered() + connection->out.size();
    }
    return stats;
}

Connection* RoomServer::connectionOf(std::uint64_t id)
{
    // A dead connection stays in the map until reap(), so it is reported as absent here. Code that
    // keeps ids instead of pointers can therefore look them up late without reaching a closed
    // descriptor.
    const auto it = m_connections.find(id);
    return it == m_connections.end() || it->second->dead ? nullptr : it->second.get();
}

Connection* RoomServer::connectionOfUser(const std::string& user)
{
    const auto it = m_users.find(user);
    return it == m_users.end() ? nullptr : connectionOf(it->second);
}

// ---- the loop ------------------------------------------------------------------------------------

void RoomServer::pump(int timeoutMs)
{
    if (m_epollFd < 0 || m_listenFd < 0) {
        return;
    }
    std::array<epoll_event, 256> ready{};
    const int count = ::epoll_wait(m_epollFd, ready.data(), static_cast<int>(ready.size()), timeoutMs);
    // Time-outs first, so a request in this pump already sees the rooms that are left.
    if (now() - m_lastSweepMs >= kSweepEveryMs) {
        sweep();
    }
    // If epoll_wait fails, count is -1 and this loop is skipped, but the sweep, the flush and the
    // reaping still take place.
    for (int i = 0; i < count; ++i) {
        const std::uint64_t id = ready[static_cast<std::size_t>(i)].data.u64;
        const std::uint32_t flags = ready[static_cast<std::size_t>(i)].events;
        if (id == kListenerId) {
            acceptAll();
            continue;
        }
        // An earlier event in this batch may have closed this connection. Events carry ids and not
        // descriptors, so even if the kernel has already given the same descriptor number to a new
        // client, the stale event finds nothing.
        Connection* connection = connectionOf(id);
        if (connection == nullptr) {
            continue;
        }
        // Hang-ups and errors are handled by reading too, since the read reports the end or the
        // failure after delivering what had still arrived.
        if ((flags & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0) {
            readFrom(*connection);
        }
        if ((flags & EPOLLOUT) != 0 && !connection->dead) {
            m_dirty.push_back(id);
        }
    }
    // Dropping a connection tells its room, which queues more output; a few rounds settle it.
    for (int round = 0; round < 4 && (!m_dirty.empty() || !m_overflowed.empty()); ++round) {
        flushAll();
    }
    reap();
}

void RoomServer::acceptAll()
{
    for (int i = 0; i < kMaxAcceptsPerPump; ++i) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int fd =
            ::accept4(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV);
        const std::string peer = std::string(host.data()) + ":" + service.data();
        // The connection is accepted before it is refused, because one left in the backlog would
        // keep the listener ready and make every wait return immediately.
        if (m_connections.size() >= m_settings.maxConnections) {
            log("connection from " + peer + " refused: " + std::to_string(m_connections.size()) + " connections open");
            ::close(fd);
            continue;
        }
        // Events are short lines, and without this option the kernel may hold one back until
        // earlier data is acknowledged.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        const std::uint64_t id = m_nextConnectionId++;
        const std::int64_t at = now();
        m_connections.emplace(
            id, std::make_unique<Connection>(
                    id, fd, peer, RateLimiter(m_settings.messagesPerSecond, m_settings.messageBurst, at), at));
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = id;
        ::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, fd, &event);
    }
}

// Reads once, up to the cap, then handles every complete line in the buffer. The read status is
// looked at only after that loop, so requests sent just before the peer closed are still carried
// out. Bytes beyond the cap stay in the socket, which epoll reports again at the next pump.
void RoomServer::readFrom(Connection& connection)
{
    const net::wire::IoStatus status = net::wire::readAvailable(connection.fd, connection.in, kMaxReadPerPump);
    std::string line;
    // Each handled line may end the connection or set closing, so both are checked again before
    // the next line is taken.
    while (!connection.dead) {
        if (connection.closing) {
            connection.in.clear(); // still read, so the peer's unread bytes do not reset the goodbye
            break;
        }
        const auto next = connection.in.next(line, m_settings.maxLineBytes);
        if (next == net::wire::LineBuffer::Status::NeedMore) {
            break;
        }
        if (next == net::wire::LineBuffer::Status::TooLong) {
            drop(connection, "line longer than " + std::to_string(m_settings.maxLineBytes) + " bytes");
            return;
        }
        // Every complete line is charged before it is parsed, so malformed and unknown requests
        // use up the allowance as well.
        if (!connection.rate.take(now())) {
            drop(connection, "more requests than the rate limit allows");
            return;
        }
        handleLine(connection, line);
    }
    if (connection.dead || status == net::wire::IoStatus::Ok) {
        return;
    }
    // A connection already saying goodbye ends without a log line; every other ending goes through
    // drop() and is logged with its reason.
    if (connection.closing) {
        finish(connection);
    } else if (connection.in.buffered() > 0) {
        drop(connection, "connection closed in the middle of a line");
    } else {
        drop(connection, status == net::wire::IoStatus::Closed ? "connection closed" : "connection failed");
    }
}

void RoomServer::handleLine(Connection& connection, const std::string& line)
{
    const auto request = net::wire::parseObject(line);
    const auto op = request ? request->find("op") : nlohmann::json::const_iterator{};
    // The order of these tests matters: op may be compared with request->end() only once the
    // request is known to have parsed.
    if (!request || op == request->end() || !op->is_string()) {
        drop(connection, "malformed request");
        return;
    }
    const std::string name = op->get<std::string>();
    const auto handler = handlers().find(name);
    if (handler == handlers().end()) {
        drop(connection, "unknown request '" + printable(name) + "'");
        return;
    }
    // "connect" is the one request allowed before log-in, so the other handlers can count on a
    // logged-in connection.
    if (!connection.loggedIn && name != "connect") {
        drop(connection, "request before log-in");
        return;
    }
    // Handlers may read fields without checking each type first: a missing or mistyped one throws,
    // and only the connection that sent it is dropped.
    try {
        (this->*(handler->second))(connection, *request);
    } catch (const MalformedRequest&) {
        drop(connection, "malformed " + name + " request");
    } catch (const nlohmann::json::exception&) {
        drop(connection, "malformed " + name + " request");
    }
}

void RoomServer::send(Connection& connection, const nlohmann::json& event)
{
    sendEncoded(connection, net::wire::encodeLine(event));
}

void RoomServer::sendEncoded(Connection& connection, const std::string& line)
{
    if (connection.dead) {
        return;
    }
    // Only unsent bytes count. With 100 bytes in the buffer and an offset of 40, 60 are pending,
    // and the new line is added to those before the comparison.
    if (connection.out.size() - connection.outOffset + line.size() > m_settings.maxOutgoingBytes) {
        // Closing here could reach back into the room that is sending; it happens after the pump's work.
        m_overflowed.push_back(connection.id);
        return;
    }
    // An id is queued only when the buffer goes from empty to filled. A buffer that already holds
    // data is either in m_dirty or waiting for EPOLLOUT, which puts it back there.
    if (connection.out.empty()) {
        m_dirty.push_back(connection.id);
    }
    connection.out += line;
}

// Drops the overflowed connections first, then writes what the others have pending. Both parts may
// call drop(), whose departure notices can refill m_dirty and m_overflowed; pump() repeats the
// call for that reason.
void RoomServer::flushAll()
{
    while (!m_overflowed.empty()) {
        const std::uint64_t id = m_overflowed.back();
        // Removed before the drop, since the drop may append to this same vector. An id listed
        // twice is harmless, as the second lookup finds a dead connection.
        m_overflowed.pop_back();
        if (Connection* connection = connectionOf(id)) {
            drop(*connection, "client does not read its messages");
        }
    }
    std::vector<std::uint64_t> dirty;
    // Works on a swapped-out list, because a drop below can push to m_dirty and would invalidate
    // the iteration.
    dirty.swap(m_dirty);
    for (const std::uint64_t id : dirty) {
        Connection* connection = connectionOf(id);
        if (connection == nullptr) {
            continue;
        }
        if (net::wire::writePending(connection->fd, connection->out, connection->outOffset) !=
            net::wire::IoStatus::Ok) {
            drop(*connection, "connection failed while sending");
            continue;
        }
        const bool pending = !connection->out.empty();
        // A closing connection ends as soon as its last output is written. If the peer never takes
        // it, sweep() ends it at closeByMs.
        if (!pending && connection->closing) {
            finish(*connection);
            continue;
        }
        // EPOLLOUT is armed only while output is left over. An idle socket is nearly always
        // writable, so leaving it armed would wake every wait at once and turn the loop into a
        // busy one.
        if (pending != connection->writeArmed) {
            epoll_event event{};
            event.events = EPOLLIN | (pending ? EPOLLOUT : 0u);
            event.data.u64 = id;
            ::epoll_ctl(m_epollFd, EPOLL_CTL_MOD, connection->fd, &event);
            connection->writeArmed = pending;
        }
    }
}

void RoomServer::sweep()
{
    const std::int64_t at = now();
    m_lastSweepMs = at;
    // finish() and drop() only mark entries dead and leave the map alone, so iterating over it
    // here stays valid.
    for (auto& [id, connection] : m_connections) {
        if (connection->dead) {
            continue;
        }
        if (connection->closing && at >= connection->closeByMs) {
            // The comparison is strict: opened at 1000 with a limit of 10000 ms, a connection
            // survives a sweep at 11000 and is dropped at 11001.
            finish(*connection);
        } else if (!connection->loggedIn && !connection->closing &&
                   at - connection->openedMs > m_settings.loginTimeoutMs) {
            drop(*connection, "no log-in within " + std::to_string(m_settings.loginTimeoutMs) + " ms");
        }
    }
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        Room& room = it->second;
        ++it; // removeRoom erases `room`
        if (!room.users.empty()) {
            continue;
        }
        const bool unjoined = !room.everJoined && at - room.createdMs >= m_settings.unjoinedRoomMs;
        // A negative emptySinceMs means the room is not waiting to be cleaned up. The room's own
        // delay is capped: 900 seconds against a maximum of 600 gives 600000 ms.
        const bool emptied =
            room.emptySinceMs >= 0 &&
            at - room.emptySinceMs >= std::min(room.cleanupSeconds, m_settings.maxCleanupSeconds) * 1000;
        if (unjoined || emptied) {
            removeRoom(room);
        }
    }
    // The stored value is the time until which a signature must be remembered; an entry equal to
    // the current time is still kept.
    for (auto it = m_seenSignatures.begin(); it != m_seenSignatures.end();) {
        it = it->second < at ? m_seenSignatures.erase(it) : std::next(it);
    }
}

void RoomServer::drop(Connection& connection, const std::string& why)
{
    if (connection.dead) {
        return;
    }
    // Logged before finish(), which clears loggedIn and would cost the line its user name.
    log("dropped " + who(connection) + ": " + why);
    finish(connection);
}

void RoomServer::finish(Connection& connection)
{
    if (connection.dead) {
        return;
    }
    // Presence goes first, while the user name and room are still set, so the room can be told who
    // left. The dead mark then makes any later finish() return early, which keeps the descriptor
    // from being closed twice.
    leavePresence(connection);
    connection.dead = true;
    ::epoll_ctl(m_epollFd, EPOLL_CTL_DEL, connection.fd, nullptr);
    ::close(connection.fd);
    m_dead.push_back(connection.id);
}

void RoomServer::reap()
{
    for (const std::uint64_t id : m_dead) {
        m_connections.erase(id);
    }
    m_dead.clear();
}

} // namespace server
