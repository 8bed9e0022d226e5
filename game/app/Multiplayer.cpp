/*
 * Drives the multiplayer client from the engine's frame loop and keeps its latest answers in plain
 * fields. setUp hands over the keys and starts the pump, so it belongs before connectMultiplayer,
 * which registers the listeners and connects. connectDone then either subscribes to the lobby or
 * schedules another connectMultiplayer.
 */
#include "game/app/Multiplayer.hpp"

#include "engine/core/Engine.hpp"
#include "net/Connectivity.hpp"

#include <algorithm>

namespace game {

namespace {
// The probe must never hold the game's only thread for long.
constexpr int probeTimeoutMs = 2000;
} // namespace

// The client reads settings before the move empties it. Members initialise in declaration order,
// so multiplayerClient must stay declared ahead of m_settings.
Multiplayer::Multiplayer(engine::Engine& engine, net::ClientSettings settings)
    : multiplayerClient(settings), m_engine(engine), m_settings(std::move(settings))
{
}

Multiplayer::~Multiplayer()
{
    // The frame listener captures this and would otherwise call into a destroyed object.
    if (m_pump != 0) {
        m_engine.removeEnterFrameListener(m_pump);
    }
}

void Multiplayer::setUp()
{
    multiplayerClient.initialize(m_settings.appKey, m_settings.secretKey);
    // A repeated setUp initialises the client again but must not add a second pump per frame.
    if (m_pump == 0) {
        m_pump = m_engine.addEnterFrameListener([this] { pumpMultiplayerClient(); });
    }
}

void Multiplayer::pumpMultiplayerClient()
{
    multiplayerClient.pump();
}

bool Multiplayer::hasInternetAccess()
{
    const bool ok =
        net::hasInternetAccess(m_settings.effectiveProbeHost(), m_settings.effectiveProbePort(), probeTimeoutMs);
    m_engine.console().print(ok ? "Internet access is available" : "Internet access is not available");
    return ok;
}

void Multiplayer::connectMultiplayer()
{
    m_engine.console().print("Connecting to the multiplayer service");
    multiplayerClient.setListener("onSubscribeLobbyDone", [this](const net::Event& e) { onSubscribeLobbyDone(e); });
    multiplayerClient.setListener("onGetOnlineUsersCountDone",
                                  [this](const net::Event& e) { onGetOnlineUsersCountDone(e); });
    multiplayerClient.setListener("onGetAllRoomsCountDone", [this](const net::Event& e) { onGetAllRoomsCountDone(e); });
    multiplayerClient.setListener("onGetOnlineUsersDone", [this](const net::Event& e) { onGetOnlineUsersDone(e); });
    multiplayerClient.setListener("onGetLiveLobbyInfoDone", [this](const net::Event& e) { getLiveLobbyInfo(e); });
    multiplayerClient.setListener("onConnectDone", [this](const net::Event& e) { connectDone(e); });

    // Retries pass through here too, so each attempt builds its name anew from the current clock.
    USER_NAME = m_engine.platform().deviceId() + std::to_string(m_engine.clock().now());
    multiplayerClient.connect(USER_NAME);
}

void Multiplayer::connectDone(const net::Event& e)
{
    if (e.result == net::result::Success) {
        m_retryDelayMs = firstRetryDelayMs;
        m_engine.console().print("connectDone        resultCode = " + std::to_string(e.result));
        multiplayerClient.subscribeLobby();
        return;
    }
    m_engine.console().print("onConnectDone: Failed " + std::to_string(e.result));
    // Other failures are printed and not retried.
    if (e.result == net::result::ConnectionError) {
        // One new attempt per failed result, after a wait that grows up to a cap, so a
        // failing service is not hammered in a tight loop.
        m_engine.timers().performWithDelay(m_retryDelayMs, [this] { connectMultiplayer(); }, 1, m_retries.token());
        // Doubled after the timer has taken the current value: following a success, failures wait
        // firstRetryDelayMs, then twice, then four times that, up to maxRetryDelayMs.
        m_retryDelayMs = std::min(m_retryDelayMs * 2.0, maxRetryDelayMs);
    }
}

void Multiplayer::onSubscribeLobbyDone(const net::Event&)
{
    lobbySubscribed = true;
}

void Multiplayer::onGetOnlineUsersCountDone(const net::Event& e)
{
    USERS_COUNT = e.count;
}

void Multiplayer::onGetAllRoomsCountDone(const net::Event& e)
{
    ROOMS_COUNT = e.count;
}

void Multiplayer::onGetOnlineUsersDone(const net::Event& e)
{
    USER_NAMES = e.list;
    USER_TABLE = e.list;
    // Raised last, when both lists already hold the new answer.
    onlineUsersReceived = true;
}

void Multiplayer::getLiveLobbyInfo(const net::Event&)
{
}

} // namespace game
