// Rooms and who is in them: membership, subscriptions and the fan-out of room notifications.
#include "server/RoomServer.hpp"

#include <algorithm>
#include <charconv>

namespace server {

// Room ids are decimal numbers in text form, and the whole string has to parse: "12" looks up room
// 12, while "12x", "-1", an empty string or a number too large for 64 bits gives null.
Room* RoomServer::findRoom(const std::string& roomId)
{
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(roomId.data(), roomId.data() + roomId.size(), number);
    if (roomId.empty() || error != std::errc{} || end != roomId.data() + roomId.size()) {
        return nullptr;
    }
    const auto it = m_rooms.find(number);
    return it == m_rooms.end() ? nullptr : &it->second;
}

// Everyone who hears about a room: its users and its subscribers, each once.
std::vector<std::uint64_t> RoomServer::audienceOf(const Room& room) const
{
    std::vector<std::uint64_t> ids(room.subscribers.begin(), room.subscribers.end());
    for (const std::string& user : room.users) {
        if (const auto it = m_users.find(user); it != m_users.end()) {
            ids.push_back(it->second);
        }
    }
    // A user who also subscribes to the room is in the list twice at this point: subscribers 3 and
    // 5 with users 5 and 9 become 3, 5, 9.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void RoomServer::broadcast(const Room& room, const nlohmann::json& event)
{
    // Encoded once here, so all recipients share the same text however large the room is.
    broadcast(room, net::wire::encodeLine(event));
}

void RoomServer::broadcast(const Room& room, const std::string& line)
{
    for (const std::uint64_t id : audienceOf(room)) {
        if (Connection* connection = connectionOf(id); connection != nullptr && connection->loggedIn) {
            sendEncoded(*connection, line);
        }
    }
}

bool RoomServer::addToRoom(Connection& connection, Room& room)
{
    if (connection.room == room.id) {
        return true;
    }
    // Checked before the old room is left, so a refused join changes nothing. Someone already
    // inside gets true above even when the room is full.
    if (static_cast<int>(room.users.size()) >= room.maxUsers) {
        return false;
    }
    if (!connection.room.empty()) {
        removeFromRoom(connection, true); // one room at a time; the old one hears that we left
    }
    room.users.push_back(connection.user);
    room.everJoined = true;
    room.emptySinceMs = -1;
    connection.room = room.id;
    return true;
}

// Takes the user out and may destroy the room, so a caller must not use a Room reference to it
// afterwards.
void RoomServer::removeFromRoom(Connection& connection, bool notify)
{
    Room* room = findRoom(connection.room);
    connection.room.clear();
    if (room == nullptr) {
        return;
    }
    // Erased before the broadcast, so the one leaving hears of it only if still subscribed to the
    // room.
    std::erase(room->users, connection.user);
    if (notify) {
        broadcast(*room, {{"ev", "onUserLeftRoom"}, {"user", connection.user}, {"roomId", room->id}});
    }
    if (room->users.empty()) {
        room->gameStarted = false;
        room->emptySinceMs = now();
        // A delay of zero or less removes the room right away; otherwise emptySinceMs starts the
        // wait that sweep() ends.
        if (std::min(room->cleanupSeconds, m_settings.maxCleanupSeconds) <= 0) {
            removeRoom(*room);
        }
    }
}

// Clears what members and subscribers remember about the room before erasing it, so no connection
// keeps the id of a room that is gone. It sends no notice itself, and `room` is invalid on return.
void RoomServer::removeRoom(Room& room)
{
    for (const std::string& user : room.users) {
        if (Connection* member = connectionOfUser(user)) {
            member->room.clear();
        }
    }
    for (const std::uint64_t id : room.subscribers) {
        if (Connection* subscriber = connectionOf(id)) {
            subscriber->subscriptions.erase(room.id);
        }
    }
    m_rooms.erase(room.number);
}

void RoomServer::leavePresence(Connection& connection)
{
    if (!connection.loggedIn) {
        return;
    }
    // Subscriptions go before the room, which keeps the leaver out of the audience of its own
    // departure.
    for (const std::string& roomId : connection.subscriptions) {
        if (Room* room = findRoom(roomId)) {
            room->subscribers.erase(connection.id);
        }
    }
    connection.subscriptions.clear();
    removeFromRoom(connection, true);
    m_users.erase(connection.user);
    std::erase(m_userOrder, connection.user);
    connection.loggedIn = false;
    connection.inLobby = false;
}

std::size_t RoomServer::roomsOwnedBy(const std::string& user) const
{
    // Counts by owner, not by presence, so rooms the user has left still count for as long as they
    // exist.
    return static_cast<std::size_t>(
        std::count_if(m_rooms.begin(), m_rooms.end(), [&](const auto& entry) { return entry.second.owner == user; }));
}

// The "...Done" answer to a request, carrying its room id when it named one.
nlohmann::json RoomServer::answer(const nlohmann::json& request, int code) const
{
    const auto op = request.find("op");
    const auto done =
        op != request.end() && op->is_string() ? net::wire::doneEventOf(op->get<std::string>()) : std::nullopt;
    // When no "Done" name is found for the op, "ev" is an empty string.
    nlohmann::json event{{"ev", done ? std::string(*done) : std::string()}, {"result", code}};
    if (const auto roomId = request.find("roomId"); roomId != request.end() && roomId->is_string()) {
        event["roomId"] = *roomId;
    }
    return event;
}

} // namespace server
