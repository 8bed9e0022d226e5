#pragma once

#include "engine/core/Scope.hpp"
#include "engine/core/ListenerId.hpp"
#include "net/Client.hpp"
#include "net/ClientSettings.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// The game's side of the multiplayer client as start-up sets it up: the probe, the client's
// initialisation and per-frame pump, connectMultiplayer with its user-name rule, the
// start-up callbacks and the globals the online screens share.
class Multiplayer final {
public:
    Multiplayer(engine::Engine& engine, net::ClientSettings settings);
    ~Multiplayer();
    Multiplayer(const Multiplayer&) = delete;
    Multiplayer& operator=(const Multiplayer&) = delete;

    // Initialises the client with the keys and installs the per-frame pump for good.
    void setUp();
    // The connectivity probe: a TCP connection to the probe host with a short, bounded wait.
    bool hasInternetAccess();
    // Registers the start-up listeners anew, makes a new USER_NAME and connects.
    void connectMultiplayer();
    void pumpMultiplayerClient();

    net::Client multiplayerClient;

    // Shared with the online screens (one thread, no locks).
    std::string USER_NAME;
    std::string ROOM_ID;
    std::string ROOM_ADMIN;
    int USERS_COUNT = 0;
    int ROOMS_COUNT = 0;
    nlohmann::json USER_NAMES = "";   // "" until the first list arrives, then a list of names
    nlohmann::json USER_TABLE;        // null (absent) until the first list arrives
    bool lobbySubscribed = false;
    bool onlineUsersReceived = false;

    // The start-up callbacks, by the events they answer.
    void connectDone(const net::Event& e);
    void onSubscribeLobbyDone(const net::Event& e);
    void onGetOnlineUsersCountDone(const net::Event& e);
    void onGetAllRoomsCountDone(const net::Event& e);
    void onGetOnlineUsersDone(const net::Event& e);
    void getLiveLobbyInfo(const net::Event& e);

    // How long the next retry after a connection error waits (it grows to a cap).
    [[nodiscard]] double retryDelayMs() const { return m_retryDelayMs; }
    static constexpr double firstRetryDelayMs = 500.0;
    static constexpr double maxRetryDelayMs = 30000.0;

private:
    engine::Engine& m_engine;
    net::ClientSettings m_settings;
    engine::ListenerId m_pump = 0;
    engine::Scope m_retries; // pending reconnection waits end with the glue
    double m_retryDelayMs = firstRetryDelayMs;
};

} // namespace game
