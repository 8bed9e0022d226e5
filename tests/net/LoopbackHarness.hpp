/*
 * Runs a real room server and real clients against each other over TCP, with time under the test's
 * control. Loopback owns the server, the clock, the captured log lines and the players, and each
 * Player stores the events its client delivers. A test adds players, connects them, sends requests
 * through ask and then reads the recorded events. No thread is started here, so a test that waits
 * without calling a pump method would wait for nothing. RawSocket and loginLine go around the
 * client to put hand-made bytes on the wire.
 */
#pragma once

// A room server and any number of clients on a loopback port, pumped together in one thread.
// Every wait is "pump until a condition holds", capped by an iteration count, never a sleep.

#include "net/Client.hpp"
#include "server/RoomServer.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace korvex_test {

inline constexpr const char* kAppKey = "test-application";
inline constexpr const char* kSecret = "test-secret-0123456789abcdef";
inline constexpr std::int64_t kStartMs = 1'800'000'000'000; // the fake clock's start

// recordAll listens for exactly these names. An event left out of the list is not stored, so ask
// would pump up to its cap and fail even though the server had answered.
inline const std::vector<std::string>& allEventNames()
{
    static const std::vector<std::string> names{"onConnectDone",
                                                "onDisconnectDone",
                                                "onSubscribeLobbyDone",
                                                "onGetLiveLobbyInfoDone",
                                                "onGetOnlineUsersCountDone",
                                                "onGetAllRoomsCountDone",
                                                "onGetOnlineUsersDone",
                                                "onJoinRoomDone",
                                                "onCreateRoomDone",
                                                "onSubscribeRoomDone",
                                                "onUnsubscribeRoomDone",
                                                "onLeaveRoomDone",
                                                "onLeaveAndUnsubscribeRoomDone",
                                                "onDeleteRoomDone",
                                                "onGetLiveRoomInfoDone",
                                                "onStartGameDone",
                                                "onStopGameDone",
                                                "onSendChatDone",
                                                "onSendPrivateChatDone",
                                                "onSendUpdatePeersDone",
                                                "onUserJoinedRoom",
                                                "onUserLeftRoom",
                                                "onGameStarted",
                                                "onGameStopped",
                                                "onChatReceived",
                                                "onPrivateChatReceived",
                                                "onUpdatePeersReceived"};
    return names;
}

// A client whose every event is recorded in arrival order.
struct Player {
    std::unique_ptr<net::Client> client;
    std::vector<net::Event> events;

    net::Client* operator->() { return client.get(); }

    void recordAll()
    {
        for (const std::string& name : allEventNames()) {
            // The listener holds this Player's address, so a Player must stay where it is once
            // recording has begun. Loopback keeps each one behind a unique_ptr, which fixes the
            // address.
            client->setListener(name, [this](const net::Event& event) { events.push_back(event); });
        }
    }
    [[nodiscard]] std::vector<net::Event> named(const std::string& name) const
    {
        std::vector<net::Event> found;
        std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                     [&](const net::Event& event) { return event.event == name; });
        return found;
    }
    [[nodiscard]] std::size_t count(const std::string& name) const { return named(name).size(); }
    // With no such event this returns a default Event, so compare count first wherever a missing
    // answer must be told from a real one.
    [[nodiscard]] net::Event last(const std::string& name) const
    {
        const auto found = named(name);
        return found.empty() ? net::Event{} : found.back();
    }
};

class Loopback {
  public:
    explicit Loopback(const std::function<void(server::ServerSettings&)>& adjust = {}) : m_server(makeSettings(adjust))
    {
        std::string error;
        // Port 0 lets the system pick a free port, so tests running side by side do not collide;
        // clientSettings asks the server which one it got.
        m_listening = m_server.listen("127.0.0.1", 0, error);
        EXPECT_TRUE(m_listening) << error;
    }

    server::RoomServer& server() { return m_server; }
    // A writable reference: adding to it moves the time for the server and for every added client
    // at once.
    std::int64_t& clockMs() { return *m_clock; }
    const std::vector<std::string>& logLines() const { return *m_log; }
    bool logged(const std::string& part) const
    {
        return std::any_of(m_log->begin(), m_log->end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    net::ClientSettings clientSettings() const
    {
        net::ClientSettings settings;
        settings.host = "127.0.0.1";
        settings.port = m_server.port();
        return settings;
    }

    // The returned reference stays valid when more players are added, because the vector holds
    // pointers and growing it moves only those. The clock and the listeners are set before the
    // caller can connect, so the login uses fake time and its answer is recorded.
    Player& addPlayer(const std::string& appKey = kAppKey, const std::string& secret = kSecret)
    {
        auto player = std::make_unique<Player>();
        player->client = std::make_unique<net::Client>(clientSettings());
        player->client->initialize(appKey, secret);
        auto clock = m_clock;
        // The client's clock counts seconds while the server's counts milliseconds:
        // 1'800'000'000'000 becomes 1'800'000'000. Both read the same number, so they cannot drift
        // apart.
        player->client->setClock([clock] { return *clock / 1000; });
        player->recordAll();
        m_players.push_back(std::move(player));
        return *m_players.back();
    }

    void pumpOnce()
    {
        m_server.pump(0);
        for (auto& player : m_players) {
            player->client->pump();
        }
    }

    // Pumps until `done` holds; false when the cap ran out first.
    bool pumpUntil(const std::function<bool()>& done, int maxRounds = 20000)
    {
        for (int round = 0; round < maxRounds; ++round) {
            // Testing before pumping means a condition that already holds costs no round. It is
            // called again each round, so it should only look and change nothing.
            if (done()) {
                return true;
            }
            pumpOnce();
        }
        // The last round may be the one that made it true: with maxRounds 1 the order is check,
        // pump, check.
        return done();
    }

    // A fixed number of rounds, to show that something does NOT happen.
    void pumpRounds(int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            pumpOnce();
        }
    }

    // Connects and waits for the answer; true when it was 0.
    bool connect(Player& player, const std::string& name)
    {
        // Counting first keeps the answer to an earlier connect from passing for this one.
        const std::size_t before = player.count("onConnectDone");
        player->connect(name);
        pumpUntil([&] { return player.count("onConnectDone") > before; });
        // The count is compared again because after a timeout last could still return an older
        // success.
        return player.count("onConnectDone") > before && player.last("onConnectDone").result == net::result::Success;
    }

    // Sends a request through `send` and waits for the next `event` on `player`.
    net::Event ask(Player& player, const std::string& event, const std::function<void()>& send)
    {
        // Taken before send, so an answer recorded while send itself runs still counts as new.
        const std::size_t before = player.count(event);
        send();
        pumpUntil([&] { return player.count(event) > before; });
        // This failure does not stop the test: after a timeout the caller gets an older event of
        // that name, or a default one.
        EXPECT_GT(player.count(event), before) << "no " << event;
        return player.last(event);
    }

  private:
    // Runs while m_server is being constructed, so it may use only the members declared before it.
    // The lambdas copy the shared pointers instead of capturing this.
    server::ServerSettings makeSettings(const std::function<void(server::ServerSettings&)>& adjust)
    {
        server::ServerSettings settings;
        settings.keys = {{kAppKey, kSecret}, {"other-application", "other-secret"}};
        auto clock = m_clock;
        settings.clockMs = [clock] { return *clock; };
        auto log = m_log;
        settings.log = [log](const std::string& line) { log->push_back(line); };
        if (adjust) {
            // Comes last so that a test can override any default set above, the keys, clock and
            // log included.
            adjust(settings);
        }
        return settings;
    }

    // The clock and the log must stay declared above m_server: members are initialised in
    // declaration order, and makeSettings copies both pointers while m_server is being built.
    std::shared_ptr<std::int64_t> m_clock = std::make_shared<std::int64_t>(kStartMs);
    std::shared_ptr<std::vector<std::string>> m_log = std::make_shared<std::vector<std::string>>();
    server::RoomServer m_server;
    bool m_listening = false;
    std::vector<std::unique_ptr<Player>> m_players;
};

// A bare socket for sending what no well-behaved client would.
class RawSocket {
  public:
    explicit RawSocket(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Connects while the socket still blocks, so the outcome is known when the constructor
        // returns; only then does the socket become non-blocking for sendSome and receive.
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        net::wire::setNonBlocking(m_fd);
    }
    ~RawSocket() { close(); }
    // A copy would close the same descriptor a second time.
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    [[nodiscard]] bool connected() const { return m_connected; }
    [[nodiscard]] int fd() const { return m_fd; }

    // Sends what the socket takes now; returns the bytes taken, -1 once the peer is gone.
    long sendSome(const std::string& bytes)
    {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // would end the whole test program. Fewer bytes than given may be taken, and the caller
        // has to send the rest.
        const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            return (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -1;
        }
        return sent;
    }

    // Everything received so far; sets `closed` when the server has closed the connection.
    std::string receive(bool& closed)
    {
        std::string got;
        char chunk[4096];
        closed = false;
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                got.append(chunk, static_cast<std::size_t>(n));
            } else {
                // A result of 0 is an orderly close, and an error other than "nothing to read now"
                // counts as closed too. Bytes that came before the close are still returned.
                closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                return got;
            }
        }
    }

    void close()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            // Makes a second call do nothing, so a test may close early and leave the destructor
            // to run.
            m_fd = -1;
        }
    }

  private:
    int m_fd = -1;
    bool m_connected = false;
};

// The signature covers the same user, time and nonce that the line carries, so passing another
// secret gives a well-formed line with a signature that does not match. Time is in seconds, so
// kStartMs / 1000 fits the fake clock. The default nonce is the same on each call; pass another
// when two lines must differ.
inline std::string loginLine(const std::string& user, std::int64_t seconds, const std::string& secret = kSecret,
                             const std::string& nonce = "n0")
{
    return net::wire::encodeLine({{"op", "connect"},
                                  {"user", user},
                                  {"appKey", kAppKey},
                                  {"time", seconds},
                                  {"nonce", nonce},
                                  {"sig", net::wire::signLogin(secret, kAppKey, user, seconds, nonce)}});
}

} // namespace korvex_test
