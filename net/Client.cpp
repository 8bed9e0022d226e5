/*
 * Runs a line-based JSON connection to a server, driven by calls to pump. Requests append lines to
 * m_out and record the expected answer in m_awaiting; pump finishes the TCP connect, writes,
 * reads, checks the deadline and then calls the listeners. Outcomes decided locally wait in
 * m_local, so listeners run only inside pump. Both keys must be set before connect, and requests
 * made before a successful onConnectDone are silently ignored.
 */
#include "net/Client.hpp"

#include "net/TcpConnect.hpp"

#include <array>
#include <cstring>
#include <openssl/rand.h>
#include <poll.h>
#include <unistd.h>

namespace net {

namespace {

constexpr std::size_t kMaxOutgoingBytes = 4 * 1024 * 1024; // more unsent than this: the link is dead
constexpr std::size_t kMaxReadPerPump = 4 * 1024 * 1024;
constexpr auto kDisconnectGrace = std::chrono::milliseconds(2000);

std::int64_t systemSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A fresh random value per log-in attempt.
std::string makeNonce()
{
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        std::memcpy(bytes.data(), &ticks, sizeof ticks);
    }
    return wire::toHex(bytes.data(), bytes.size());
}

Event makeEvent(std::string name, int resultCode, int reasonCode = reason::None)
{
    Event event;
    event.event = std::move(name);
    event.result = resultCode;
    event.reason = reasonCode;
    return event;
}

} // namespace

// The keys are copied from m_settings because the parameter has already been moved from;
// m_settings must therefore be declared before them.
Client::Client(ClientSettings settings)
    : m_settings(std::move(settings)), m_appKey(m_settings.appKey), m_secretKey(m_settings.secretKey),
      m_nowSeconds(systemSeconds)
{
}

Client::~Client()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void Client::initialize(std::string appKey, std::string secretKey)
{
    // An empty argument keeps the key taken from the settings or an earlier call.
    if (!appKey.empty()) {
        m_appKey = std::move(appKey);
    }
    if (!secretKey.empty()) {
        m_secretKey = std::move(secretKey);
    }
}

// Replaces only the clock behind the signed log-in time; deadlines use steady_clock, which changes
// to the system time do not move. An empty function is ignored.
void Client::setClock(std::function<std::int64_t()> nowSeconds)
{
    if (nowSeconds) {
        m_nowSeconds = std::move(nowSeconds);
    }
}

// ---- listeners ---------------------------------------------------------------------------------

void Client::setListener(const std::string& eventName, Listener listener)
{
    // An empty listener leaves the present one in place; taking one away needs removeListener.
    if (listener) {
        m_listeners[eventName] = std::make_shared<const Listener>(std::move(listener));
    }
}

void Client::removeListener(const std::string& eventName)
{
    m_listeners.erase(eventName);
}

bool Client::hasListener(const std::string& eventName) const
{
    return m_listeners.contains(eventName);
}

// ---- connection ----------------------------------------------------------------------------------

void Client::connect(const std::string& userName)
{
    // A second connect reports BadRequest and leaves the running attempt or connection untouched.
    if (m_state == State::Connecting || m_state == State::Connected) {
        queueLocal("onConnectDone", result::BadRequest);
        return;
    }
    if (m_state == State::Disconnecting) {
        // The old connection is on its way out anyway; finish it here so the new one can start.
        closeSocket();
        m_state = State::Disconnected;
        queueLocal("onDisconnectDone", result::Success);
    }
    if (m_appKey.empty() || m_secretKey.empty()) {
        queueLocal("onConnectDone", result::AuthError, reason::NotInitialized);
        return;
    }
    if (userName.empty() || userName.size() > wire::kMaxNameBytes) {
        queueLocal("onConnectDone", result::BadRequest, reason::BadName);
        return;
    }
    bool inProgress = false;
    m_fd = startConnect(m_settings.host, m_settings.port, inProgress);
    if (m_fd < 0) {
        queueLocal("onConnectDone", result::ConnectionError, reason::Network);
        return;
    }
    m_tcpPending = inProgress;
    m_userName = userName;
    m_state = State::Connecting;
    // One deadline covers both the TCP connect and the log-in answer, because the state stays
    // Connecting until onConnectDone arrives.
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_settings.connectTimeoutMs);
    // The same time and nonce go into the message and its signature; producing either twice could
    // make the two disagree.
    const std::int64_t time = m_nowSeconds();
    const std::string nonce = makeNonce();
    m_out = wire::encodeLine({{"op", "connect"},
                              {"user", userName},
                              {"appKey", m_appKey},
                              {"time", time},
                              {"nonce", nonce},
                              {"sig", wire::signLogin(m_secretKey, m_appKey, userName, time, nonce)}});
    m_outOffset = 0;
}

void Client::disconnect()
{
    switch (m_state) {
    case State::Disconnected:
    case State::Disconnecting:
        return;
    case State::Connecting:
        closeSocket();
        m_state = State::Disconnected;
        queueLocal("onDisconnectDone", result::Success);
        return;
    case State::Connected:
        m_out += wire::encodeLine({{"op", "disconnect"}});
        // From here request ignores new calls, so the disconnect line stays the last one in m_out.
        // Lines queued earlier still go out before it.
        m_state = State::Disconnecting;
        m_deadline = std::chrono::steady_clock::now() + kDisconnectGrace;
        return;
    }
}

// Resets the per-connection state, also when the socket is already closed. Awaited requests are
// dropped here without events, so connectionLost takes them out first.
void Client::closeSocket()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_tcpPending = false;
    m_in.clear();
    m_out.clear();
    m_outOffset = 0;
    m_awaiting.clear();
    // Lets dispatch notice that a listener closed the connection it was reporting on.
    ++m_session;
}

// Fails each awaited request, then adds one closing event. A loss while disconnecting counts as
// success, since the connection was meant to end; otherwise the reason tells a lost session from a
// failed attempt.
void Client::connectionLost(std::vector<Event>& events)
{
    const State was = m_state;
    for (Event& awaited : m_awaiting) {
        awaited.result = result::ConnectionError;
        events.push_back(std::move(awaited));
    }
    closeSocket();
    m_state = State::Disconnected;
    if (was == State::Disconnecting) {
        events.push_back(makeEvent("onDisconnectDone", result::Success));
    } else {
        events.push_back(makeEvent("onConnectDone", result::ConnectionError,
                                   was == State::Connected ? reason::ConnectionLost : reason::Network));
    }
}

// ---- requests --------------------------------------------------------------------------------------

void Client::queueLocal(const std::string& eventName, int resultCode, int reasonCode)
{
    m_local.push_back(makeEvent(eventName, resultCode, reasonCode));
}

void Client::request(const char* op, nlohmann::json body, const std::string& roomId)
{
    if (m_state != State::Connected) {
        return;
    }
    const auto done = wire::doneEventOf(op);
    body["op"] = op;
    std::string line = wire::encodeLine(body);
    Event awaited = makeEvent(done ? std::string(*done) : std::string(), result::Success);
    awaited.roomId = roomId;
    // Only unsent bytes count: with 1000 bytes in m_out and 400 written, 600 are pending. At
    // 4194200 pending, a 200-byte line would pass 4194304 and is refused, while the connection
    // stays open.
    if (m_out.size() - m_outOffset + line.size() > kMaxOutgoingBytes) {
        awaited.result = result::ConnectionError;
        m_local.push_back(std::move(awaited));
        return;
    }
    m_out += line;
    m_awaiting.push_back(std::move(awaited));
}

void Client::subscribeLobby()
{
    request("subscribeLobby", nlohmann::json::object());
}
void Client::getLiveLobbyInfo()
{
    request("getLiveLobbyInfo", nlohmann::json::object());
}
void Client::getOnlineUsersCount()
{
    request("getOnlineUsersCount", nlohmann::json::object());
}
void Client::getAllRoomsCount()
{
    request("getAllRoomsCount", nlohmann::json::object());
}
void Client::getOnlineUsers()
{
    request("getOnlineUsers", nlohmann::json::object());
}

// The room id is passed twice: in the body for the server, and to the awaited record so that a
// failure event can name the room.
void Client::joinRoom(const std::string& roomId)
{
    request("joinRoom", {{"roomId", roomId}}, roomId);
}

void Client::joinRoomWithProperties(const nlohmann::json& properties)
{
    // A value that is not an object, null included, is sent as an empty object.
    request("joinRoomWithProperties", {{"properties", properties.is_object() ? properties : nlohmann::json::object()}});
}

void Client::joinRoomInRange(int minUsers, int maxUsers, int preference)
{
    request("joinRoomInRange", {{"min", minUsers}, {"max", maxUsers}, {"preference", preference}});
}

void Client::createRoom(const std::string& name, const std::string& owner, int maxUsers,
                        const nlohmann::json& properties, int cleanupSeconds)
{
    request("createRoom", {{"name", name},
                           {"owner", owner},
                           {"maxUsers", maxUsers},
                           {"properties", properties.is_object() ? properties : nlohmann::json::object()},
                           {"cleanup", cleanupSeconds}});
}

void Client::createTurnRoom(const std::string& name, const std::string& owner, int maxUsers,
                            const nlohmann::json& properties, int turnTimeSeconds)
{
    request("createTurnRoom", {{"name", name},
                               {"owner", owner},
                               {"maxUsers", maxUsers},
                               {"properties", properties.is_object() ? properties : nlohmann::json::object()},
                               {"turnTime", turnTimeSeconds}});
}

void Client::subscribeRoom(const std::string& roomId)
{
    request("subscribeRoom", {{"roomId", roomId}}, roomId);
}
void Client::unsubscribeRoom(const std::string& roomId)
{
    request("unsubscribeRoom", {{"roomId", roomId}}, roomId);
}
void Client::leaveRoom(const std::string& roomId)
{
    request("leaveRoom", {{"roomId", roomId}}, roomId);
}

void Client::leaveAndUnsubscribeRoom(const std::string& roomId)
{
    request("leaveAndUnsubscribeRoom", {{"roomId", roomId}}, roomId);
}

void Client::deleteRoom(const std::string& roomId)
{
    request("deleteRoom", {{"roomId", roomId}}, roomId);
}
void Client::getLiveRoomInfo(const std::string& roomId)
{
    request("getLiveRoomInfo", {{"roomId", roomId}}, roomId);
}
void Client::startGame()
{
    request("startGame", nlohmann::json::object());
}
void Client::stopGame()
{
    request("stopGame", nlohmann::json::object());
}
void Client::sendChat(const std::string& text)
{
    request("sendChat", {{"text", text}});
}

void Client::sendPrivateChat(const std::string& userName, const std::string& text)
{
    request("sendPrivateChat", {{"user", userName}, {"text", text}});
}

void Client::sendUpdatePeers(const std::string& data)
{
    request("sendUpdatePeers", {{"data", data}});
}

// ---- pump ------------------------------------------------------------------------------------------

void Client::pump()
{
    std::vector<Event> events;
    // Taking the queue over means events that listeners queue during dispatch wait for the next
    // pump instead of growing the vector being walked.
    events.swap(m_local);
    if (m_fd >= 0 && m_tcpPending) {
        advanceConnecting(events);
    }
    if (m_fd >= 0 && !m_tcpPending) {
        flush(events);
    }
    if (m_fd >= 0 && !m_tcpPending) {
        readIncoming(events);
    }
    // Checked after reading, so an answer that arrives in the same pump as the deadline still
    // counts.
    if (m_fd >= 0 && (m_state == State::Connecting || m_state == State::Disconnecting) &&
        std::chrono::steady_clock::now() >= m_deadline) {
        connectionLost(events);
    }
    dispatch(events);
    // Requests made by the listeners go out in the same frame.
    if (m_fd >= 0 && !m_tcpPending) {
        // Dispatch is over, so a loss found here goes into m_local and is reported by the next
        // pump.
        flush(m_local);
    }
}

void Client::advanceConnecting(std::vector<Event>& events)
{
    pollfd entry{m_fd, POLLOUT, 0};
    // A zero timeout returns at once. Not ready and a failed poll are treated alike: the next pump
    // tries again until the deadline ends the attempt.
    if (::poll(&entry, 1, 0) <= 0) {
        return;
    }
    // A socket turns writable on failure as well as success, so the outcome must be asked for.
    if (finishConnect(m_fd) != 0) {
        connectionLost(events);
        return;
    }
    m_tcpPending = false;
}

void Client::flush(std::vector<Event>& events)
{
    if (m_out.empty()) {
        return;
    }
    if (wire::writePending(m_fd, m_out, m_outOffset) != wire::IoStatus::Ok) {
        connectionLost(events);
    }
}

void Client::readIncoming(std::vector<Event>& events)
{
    // The status is held until the buffered lines are handled, so events that came just before the
    // connection ended still reach the listeners.
    const wire::IoStatus status = wire::readAvailable(m_fd, m_in, kMaxReadPerPump);
    std::string line;
    // handleServerEvent may close the socket and clear m_in, which ends the loop through m_fd.
    while (m_fd >= 0) {
        const auto next = m_in.next(line, wire::kMaxEventLine);
        if (next == wire::LineBuffer::Status::NeedMore) {
            break;
        }
        if (next == wire::LineBuffer::Status::TooLong) {
            connectionLost(events);
            return;
        }
        // A line that does not parse to an object is skipped and the connection goes on.
        if (auto object = wire::parseObject(line)) {
            handleServerEvent(eventFromWire(*object), events);
        }
    }
    if (m_fd >= 0 && status != wire::IoStatus::Ok) {
        connectionLost(events);
    }
}

void Client::handleServerEvent(Event event, std::vector<Event>& events)
{
    if (event.event.empty()) {
        return;
    }
    if (event.event == "onConnectDone") {
        // A log-in answer in any other state is dropped, so it cannot change the state or reach a
        // listener.
        if (m_state != State::Connecting) {
            return;
        }
        if (event.result == result::Success) {
            m_state = State::Connected;
        } else {
            closeSocket();
            m_state = State::Disconnected;
        }
    } else if (event.event == "onDisconnectDone") {
        if (m_state != State::Disconnecting) {
            return;
        }
        closeSocket();
        m_state = State::Disconnected;
    } else {
        // Answers match by event name, oldest first: with two joinRoom requests waiting, the first
        // answer clears the earlier record. Events that match nothing are still passed on.
        for (auto it = m_awaiting.begin(); it != m_awaiting.end(); ++it) {
            if (it->event == event.event) {
                m_awaiting.erase(it);
                break;
            }
        }
    }
    events.push_back(std::move(event));
}

void Client::dispatch(std::vector<Event>& events)
{
    // Taken here rather than at the start of pump, so the events of a connection lost earlier in
    // the same pump are still delivered.
    const std::uint64_t session = m_session;
    for (const Event& event : events) {
        if (m_session != session) {
            return; // a listener ended this connection; what is left belonged to it
        }
        const auto it = m_listeners.find(event.event);
        if (it == m_listeners.end()) {
            continue;
        }
        // This copy keeps the function alive if it removes or replaces itself while running.
        const std::shared_ptr<const Listener> listener = it->second;
        (*listener)(event);
    }
}

} // namespace net
