#pragma once

#include "server/Connection.hpp"
#include "server/Room.hpp"
#include "server/ServerSettings.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

// The lobby-and-room service. Single-threaded: pump() waits at most timeoutMs for socket activity,
// then handles what arrived and returns, so a test can pump a server and its clients in one loop
// and korvex-roomd simply pumps it forever.
class RoomServer final {
  public:
    struct Stats {
        std::size_t connections = 0;
        std::size_t users = 0;
        std::size_t rooms = 0;
        std::size_t bufferedBytes = 0; // unread input and unsent output of every connection
    };

    explicit RoomServer(ServerSettings settings);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Binds and listens; port 0 picks a free port (see port()). False with `error` set on failure.
    bool listen(const std::string& host, int port, std::string& error);
    [[nodiscard]] int port() const { return m_port; }

    void pump(int timeoutMs = 0);
    // Closes every connection and the listening socket.
    void shutdown();

    [[nodiscard]] Stats stats() const;

  private:
    using Handler = void (RoomServer::*)(Connection&, const nlohmann::json&);

    // network (RoomServer.cpp)
    std::int64_t now() const;
    void log(const std::string& line) const;
    std::string who(const Connection& connection) const;
    void acceptAll();
    void readFrom(Connection& connection);
    void handleLine(Connection& connection, const std::string& line);
    void flushAll();
    void sweep();
    void reap();
    void drop(Connection& connection, const std::string& why);
    void finish(Connection& connection);
    void send(Connection& connection, const nlohmann::json& event);
    void sendEncoded(Connection& connection, const std::string& line);
    Connection* connectionOf(std::uint64_t id);
    Connection* connectionOfUser(const std::string& user);

    // rooms and presence (RoomState.cpp)
    Room* findRoom(const std::string& roomId);
    std::vector<std::uint64_t> audienceOf(const Room& room) const;
    void broadcast(const Room& room, const nlohmann::json& event);
    void broadcast(const Room& room, const std::string& line);
    bool addToRoom(Connection& connection, Room& room);
    void removeFromRoom(Connection& connection, bool notify);
    void removeRoom(Room& room);
    void leavePresence(Connection& connection);
    std::size_t roomsOwnedBy(const std::string& user) const;
    nlohmann::json answer(const nlohmann::json& request, int code) const;

    // requests (RoomRequests.cpp, RoomLogin.cpp)
    static const std::unordered_map<std::string, Handler>& handlers();
    void onConnect(Connection& c, const nlohmann::json& request);
    void onDisconnect(Connection& c, const nlohmann::json& request);
    void onSubscribeLobby(Connection& c, const nlohmann::json& request);
    void onGetLiveLobbyInfo(Connection& c, const nlohmann::json& request);
    void onGetOnlineUsersCount(Connection& c, const nlohmann::json& request);
    void onGetAllRoomsCount(Connection& c, const nlohmann::json& request);
    void onGetOnlineUsers(Connection& c, const nlohmann::json& request);
    void onJoinRoom(Connection& c, const nlohmann::json& request);
    void onJoinRoomWithProperties(Connection& c, const nlohmann::json& request);
    void onJoinRoomInRange(Connection& c, const nlohmann::json& request);
    void onCreateRoom(Connection& c, const nlohmann::json& request);
    void onSubscribeRoom(Connection& c, const nlohmann::json& request);
    void onUnsubscribeRoom(Connection& c, const nlohmann::json& request);
    void onLeaveRoom(Connection& c, const nlohmann::json& request);
    void onDeleteRoom(Connection& c, const nlohmann::json& request);
    void onGetLiveRoomInfo(Connection& c, const nlohmann::json& request);
    void onStartGame(Connection& c, const nlohmann::json& request);
    void onStopGame(Connection& c, const nlohmann::json& request);
    void onSendChat(Connection& c, const nlohmann::json& request);
    void onSendPrivateChat(Connection& c, const nlohmann::json& request);
    void onSendUpdatePeers(Connection& c, const nlohmann::json& request);
    void joinResult(Connection& c, Room* room);
    void relayToRoom(Connection& c, const nlohmann::json& request, const char* field, const char* event);
    void refuseLogin(Connection& c, int code, int why, const std::string& logText);

    ServerSettings m_settings;
    int m_listenFd = -1;
    int m_epollFd = -1;
    int m_port = 0;
    std::uint64_t m_nextConnectionId = 1;
    std::uint64_t m_nextRoomNumber = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> m_connections;
    std::unordered_map<std::string, std::uint64_t> m_users; // user name -> connection id
    std::vector<std::string> m_userOrder;                   // log-in order
    std::map<std::uint64_t, Room> m_rooms;                  // creation order
    std::map<std::string, std::int64_t> m_seenSignatures;   // recent log-ins, refused if replayed
    std::vector<std::uint64_t> m_dirty;                     // connections with output to send
    std::vector<std::uint64_t> m_dead;
    std::vector<std::uint64_t> m_overflowed; // connections that stopped reading
    std::int64_t m_lastSweepMs = 0;
};

} // namespace server
