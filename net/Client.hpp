#pragma once

#include "net/ClientSettings.hpp"
#include "net/Event.hpp"
#include "net/Wire.hpp"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace net {

// The game's multiplayer client. One thread: every request returns at once, and all I/O and every
// listener call happen inside pump(), which the game calls once per frame.
//
// Requests made while not connected (before "onConnectDone" reported 0, or once disconnect() has
// been called) are dropped without an answer. When an established connection drops, every request
// still waiting for its answer gets it with result 5, then "onConnectDone" reports 5 with reason
// ConnectionLost. Listeners may call any method, including setListener and disconnect.
class Client final {
  public:
    using Listener = std::function<void(const Event&)>;
    enum class State { Disconnected, Connecting, Connected, Disconnecting };

    explicit Client(ClientSettings settings = defaultClientSettings());
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The keys the log-in is signed with. Empty arguments keep the keys of the settings.
    void initialize(std::string appKey, std::string secretKey);
    void pump();

    void connect(const std::string& userName);
    void disconnect();

    void subscribeLobby();
    void getLiveLobbyInfo();
    void getOnlineUsersCount();
    void getAllRoomsCount();
    void getOnlineUsers();

    void joinRoom(const std::string& roomId);
    void joinRoomWithProperties(const nlohmann::json& properties);
    // A room holding from minUsers to maxUsers users (and a free seat). preference 0: the oldest
    // such room; any other value: the fullest.
    void joinRoomInRange(int minUsers, int maxUsers, int preference);
    // A plain room. cleanupSeconds: how long the room stays once its last user has left (capped by
    // the server). The owner is the user who asks; the server does not take another name for it.
    void createRoom(const std::string& name, const std::string& owner, int maxUsers, const nlohmann::json& properties,
                    int cleanupSeconds = 0);
    void createTurnRoom(const std::string& name, const std::string& owner, int maxUsers,
                        const nlohmann::json& properties, int turnTimeSeconds);
    void subscribeRoom(const std::string& roomId);
    void unsubscribeRoom(const std::string& roomId);
    void leaveRoom(const std::string& roomId);
    void leaveAndUnsubscribeRoom(const std::string& roomId);
    void deleteRoom(const std::string& roomId);
    void getLiveRoomInfo(const std::string& roomId);
    // In the room this user has joined.
    void startGame();
    void stopGame();
    void sendChat(const std::string& text);
    void sendPrivateChat(const std::string& userName, const std::string& text);
    void sendUpdatePeers(const std::string& data);

    // One listener per event name; the last registration wins. An empty function is refused and
    // leaves the earlier listener in place.
    void setListener(const std::string& eventName, Listener listener);
    void removeListener(const std::string& eventName);
    [[nodiscard]] bool hasListener(const std::string& eventName) const;

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] const std::string& userName() const { return m_userName; }
    [[nodiscard]] const ClientSettings& settings() const { return m_settings; }
    // The socket, or -1, for a caller that waits for input before pumping (a load test driving many
    // clients). The game has no need of it: it pumps once per frame.
    [[nodiscard]] int socketHandle() const { return m_fd; }

    // The clock the log-in is stamped with, in seconds since the epoch (tests use a fixed one).
    void setClock(std::function<std::int64_t()> nowSeconds);

  private:
    void request(const char* op, nlohmann::json body, const std::string& roomId = {});
    void queueLocal(const std::string& eventName, int resultCode, int reasonCode = reason::None);
    void closeSocket();
    void connectionLost(std::vector<Event>& events);
    void advanceConnecting(std::vector<Event>& events);
    void readIncoming(std::vector<Event>& events);
    void handleServerEvent(Event event, std::vector<Event>& events);
    void flush(std::vector<Event>& events);
    void dispatch(std::vector<Event>& events);

    ClientSettings m_settings;
    std::string m_appKey;
    std::string m_secretKey;
    std::function<std::int64_t()> m_nowSeconds;

    State m_state = State::Disconnected;
    bool m_tcpPending = false; // the TCP connection itself is still being made
    int m_fd = -1;
    std::uint64_t m_session = 0; // bumped whenever a connection ends, so stale events are dropped
    std::chrono::steady_clock::time_point m_deadline{};
    std::string m_userName;

    wire::LineBuffer m_in;
    std::string m_out;
    std::size_t m_outOffset = 0;
    std::deque<Event> m_awaiting; // answers still due, oldest first (event name and room id)
    std::vector<Event> m_local;   // events made outside pump(), delivered by the next one
    // Shared, so a listener that replaces or removes itself is kept alive until it returns.
    std::unordered_map<std::string, std::shared_ptr<const Listener>> m_listeners;
};

} // namespace net
