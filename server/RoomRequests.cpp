// What the service does for each request of a logged-in user.
#include "server/RequestArgs.hpp"
#include "server/RoomServer.hpp"

#include <algorithm>

namespace server {

namespace {

constexpr long long kMaxTurnTime = 3600;
constexpr std::size_t kMaxProperties = 32;
constexpr std::size_t kMaxPropertyBytes = 256;

// Room properties are a flat table of short scalar values, so matching stays simple and cheap.
bool validProperties(const nlohmann::json& properties)
{
    // The type is tested first because the lambda below relies on the items having keys. An empty
    // object is valid.
    if (!properties.is_object() || properties.size() > kMaxProperties) {
        return false;
    }
    return std::all_of(properties.items().begin(), properties.items().end(), [](const auto& item) {
        const auto& value = item.value();
        // Not structured leaves strings, numbers, booleans and null. Only strings need a length
        // limit of their own, and get_ref measures them without a copy.
        return item.key().size() <= net::wire::kMaxNameBytes && !value.is_structured() &&
               (!value.is_string() || value.template get_ref<const std::string&>().size() <= kMaxPropertyBytes);
    });
}

// True when the room has each wanted property with an equal value; further properties of the room
// are ignored. {"mode":"duel"} matches a room with {"mode":"duel","map":3}, and an empty `wanted`
// matches every room.
bool matches(const Room& room, const nlohmann::json& wanted)
{
    for (const auto& item : wanted.items()) {
        const auto it = room.properties.find(item.key());
        if (it == room.properties.end() || *it != item.value()) {
            return false;
        }
    }
    return true;
}

} // namespace

// Maps the "op" of a request to its handler; the table is built once, on the first call.
// createRoom and createTurnRoom share a handler, as do leaveRoom and leaveAndUnsubscribeRoom, and
// those handlers read "op" again to tell the two apart.
const std::unordered_map<std::string, RoomServer::Handler>& RoomServer::handlers()
{
    static const std::unordered_map<std::string, Handler> table{
        {"connect", &RoomServer::onConnect},
        {"disconnect", &RoomServer::onDisconnect},
        {"subscribeLobby", &RoomServer::onSubscribeLobby},
        {"getLiveLobbyInfo", &RoomServer::onGetLiveLobbyInfo},
        {"getOnlineUsersCount", &RoomServer::onGetOnlineUsersCount},
        {"getAllRoomsCount", &RoomServer::onGetAllRoomsCount},
        {"getOnlineUsers", &RoomServer::onGetOnlineUsers},
        {"joinRoom", &RoomServer::onJoinRoom},
        {"joinRoomWithProperties", &RoomServer::onJoinRoomWithProperties},
        {"joinRoomInRange", &RoomServer::onJoinRoomInRange},
        {"createRoom", &RoomServer::onCreateRoom},
        {"createTurnRoom", &RoomServer::onCreateRoom},
        {"subscribeRoom", &RoomServer::onSubscribeRoom},
        {"unsubscribeRoom", &RoomServer::onUnsubscribeRoom},
        {"leaveRoom", &RoomServer::onLeaveRoom},
        {"leaveAndUnsubscribeRoom", &RoomServer::onLeaveRoom},
        {"deleteRoom", &RoomServer::onDeleteRoom},
        {"getLiveRoomInfo", &RoomServer::onGetLiveRoomInfo},
        {"startGame", &RoomServer::onStartGame},
        {"stopGame", &RoomServer::onStopGame},
        {"sendChat", &RoomServer::onSendChat},
        {"sendPrivateChat", &RoomServer::onSendPrivateChat},
        {"sendUpdatePeers", &RoomServer::onSendUpdatePeers},
    };
    return table;
}

void RoomServer::onDisconnect(Connection& c, const nlohmann::json& request)
{
    // The answer is queued before the user is taken offline, and the connection is only marked as
    // closing, which leaves time for that answer to go out.
    send(c, answer(request, net::result::Success));
    leavePresence(c);
    c.closing = true;
    c.closeByMs = now() + 1000;
}

void RoomServer::onSubscribeLobby(Connection& c, const nlohmann::json& request)
{
    // This flag is what puts the user on the list of getLiveLobbyInfo. Subscribing twice changes
    // nothing and succeeds again.
    c.inLobby = true;
    send(c, answer(request, net::result::Success));
}

void RoomServer::onGetLiveLobbyInfo(Connection& c, const nlohmann::json& request)
{
    nlohmann::json event = answer(request, net::result::Success);
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& user : m_userOrder) {
        if (const Connection* other = connectionOfUser(user); other != nullptr && other->inLobby) {
            list.push_back(user);
        }
    }
    event["list"] = std::move(list);
    // Counts everyone logged in, not the entries of "list": with three users online and one of
    // them subscribed to the lobby, the list has one name and the count is 3.
    event["count"] = m_users.size();
    send(c, event);
}

void RoomServer::onGetOnlineUsersCount(Connection& c, const nlohmann::json& request)
{
    nlohmann::json event = answer(request, net::result::Success);
    event["count"] = m_users.size();
    send(c, event);
}

void RoomServer::onGetAllRoomsCount(Connection& c, const nlohmann::json& request)
{
    nlohmann::json event = answer(request, net::result::Success);
    // Includes rooms without users, such as one just created that nobody has joined yet.
    event["count"] = m_rooms.size();
    send(c, event);
}

void RoomServer::onGetOnlineUsers(Connection& c, const nlohmann::json& request)
{
    nlohmann::json event = answer(request, net::result::Success);
    // Names come in log-in order, since onConnect appends each new one at the end.
    event["list"] = m_userOrder;
    send(c, event);
}

// ---- joining -----------------------------------------------------------------------------------------

void RoomServer::joinResult(Connection& c, Room* room)
{
    // All three kinds of join end here, which is why the event name is fixed. NotFound stands
    // unless a room was passed in, so callers hand over a null pointer when their search finds
    // nothing.
    nlohmann::json event{{"ev", "onJoinRoomDone"}, {"result", net::result::NotFound}};
    // Has to be read before addToRoom, after which c.room no longer tells a new join from a
    // repeated one. A repeated join is not announced to the room again.
    const bool alreadyIn = room != nullptr && c.room == room->id;
    if (room != nullptr) {
        event["roomId"] = room->id;
    }
    if (room != nullptr && !addToRoom(c, *room)) {
        event["result"] = net::result::NotAllowed;
        // Clearing the pointer keeps the notice below from announcing a user who was turned away.
        // The answer still carries the roomId set above.
        room = nullptr;
    } else if (room != nullptr) {
        event["result"] = net::result::Success;
    }
    send(c, event);
    if (room != nullptr && !alreadyIn) {
        broadcast(*room, {{"ev", "onUserJoinedRoom"}, {"user", c.user}, {"roomId", room->id}});
    }
}

void RoomServer::onJoinRoom(Connection& c, const nlohmann::json& request)
{
    joinResult(c, findRoom(textArgument(request, "roomId")));
}

void RoomServer::onJoinRoomWithProperties(Connection& c, const nlohmann::json& request)
{
    const nlohmann::json& wanted = objectArgument(request, "properties");
    // Two kinds of bad input are treated differently: a missing or non-object "properties" has
    // already thrown MalformedRequest, while a table that breaks the limits gets an answer.
    if (!validProperties(wanted)) {
        send(c, answer(request, net::result::BadRequest));
        return;
    }
    // The first room that fits wins. The caller's own room is passed over, so the request always
    // means a change of room, and finding none leads to NotFound.
    Room* found = nullptr;
    for (auto& [number, room] : m_rooms) {
        // A room nobody is in yet is not open: its creator is still on the way in and would miss
        // the notice that someone else joined first.
        if (room.id != c.room && !room.users.empty() && static_cast<int>(room.users.size()) < room.maxUsers &&
            matches(room, wanted)) {
            found = &room;
            break;
        }
    }
    joinResult(c, found);
}

void RoomServer::onJoinRoomInRange(Connection& c, const nlohmann::json& request)
{
    const long long low = numberArgument(request, "min", 0, true);
    const long long high = numberArgument(request, "max", 0, true);
    // Any non-zero preference asks for the fullest room in the range, and a missing one counts as
    // 0.
    const bool fullest = numberArgument(request, "preference", 0, false) != 0;
    if (low < 0 || high < low) {
        send(c, answer(request, net::result::BadRequest));
        return;
    }
    Room* found = nullptr;
    for (auto& [number, room] : m_rooms) {
        const auto users = static_cast<long long>(room.users.size());
        // Both ends of the range are included, but a full room is skipped even when its count lies
        // within it. With "min" 0 an empty room qualifies here, unlike in
        // onJoinRoomWithProperties.
        if (room.id == c.room || users < low || users > high || users >= room.maxUsers) {
            continue;
        }
        // With open rooms of 1, 3 and 2 users, met in that order, and a range of 1 to 3, the
        // fullest is the one with 3; without the preference the search stops at the first. The
        // strict comparison lets the earlier room win a tie.
        if (found == nullptr || (fullest && users > static_cast<long long>(found->users.size()))) {
            found = &room;
        }
        if (!fullest) {
            break;
        }
    }
    joinResult(c, found);
}

// ---- rooms -------------------------------------------------------------------------------------------

void RoomServer::onCreateRoom(Connection& c, const nlohmann::json& request)
{
    const bool turn = request.at("op") == "createTurnRoom";
    const std::string name = textArgument(request, "name");
    textArgument(request, "owner"); // must be there, but the owner is whoever asks
    const long long maxUsers = numberArgument(request, "maxUsers", 0, true);
    const nlohmann::json& properties = objectArgument(request, "properties");
    // A turn room must bring "turnTime" and has any "cleanup" ignored; for an ordinary room
    // "cleanup" is optional and "turnTime" is ignored. The unused value is 0.
    const long long turnTime = turn ? numberArgument(request, "turnTime", 0, true) : 0;
    const long long cleanup = turn ? 0 : numberArgument(request, "cleanup", 0, false);
    // Starts out as a refusal, so the checks below only set the result where it differs from
    // BadRequest.
    nlohmann::json event = answer(request, net::result::BadRequest);
    // The ranges are tested on the long long values, before maxUsers and turnTime are narrowed to
    // int further down.
    if (name.empty() || name.size() > net::wire::kMaxNameBytes || maxUsers < 1 || maxUsers > m_settings.maxRoomUsers ||
        !validProperties(properties) || turnTime < 0 || turnTime > kMaxTurnTime || cleanup < 0) {
        send(c, event);
        return;
    }
    if (m_rooms.size() >= m_settings.maxRooms) {
        event["result"] = net::result::ServiceError;
        log("room refused for " + who(c) + ": " + std::to_string(m_rooms.size()) + " rooms exist");
        send(c, event);
        return;
    }
    // Counts the rooms this user created, whether or not the user is in them. The limit for the
    // whole server comes first, so a user over both limits gets ServiceError.
    if (roomsOwnedBy(c.user) >= m_settings.maxRoomsPerUser) {
        event["result"] = net::result::NotAllowed;
        send(c, event);
        return;
    }
    // The creator is not put into the room: it starts without users, and the creator has to send a
    // join request like anyone else.
    Room room;
    room.number = m_nextRoomNumber++;
    room.id = std::to_string(room.number);
    room.name = name;
    room.owner = c.user;
    room.maxUsers = static_cast<int>(maxUsers);
    room.isTurnRoom = turn;
    room.turnTime = static_cast<int>(turnTime);
    room.cleanupSeconds = cleanup;
    room.properties = properties;
    room.createdMs = now();
    event["result"] = net::result::Success;
    // The answer must be filled in before the room is moved into m_rooms, because the strings of
    // the local `room` can't be relied on afterwards.
    event["roomId"] = room.id;
    event["name"] = room.name;
    m_rooms.emplace(room.number, std::move(room));
    send(c, event);
}

void RoomServer::onSubscribeRoom(Connection& c, const nlohmann::json& request)
{
    Room* room = findRoom(textArgument(request, "roomId"));
    if (room == nullptr || room->id != c.room) {
        // Only users of a room hear its chat, so no one can listen in on a room by its number.
        send(c, answer(request, room == nullptr ? net::result::NotFound : net::result::NotAllowed));
        return;
    }
    // A subscription is recorded on both sides, by connection id in the room and by room id in the
    // connection. Change the two together, or one will point at something the other no longer
    // knows. As both are sets, subscribing again is harmless.
    room->subscribers.insert(c.id);
    c.subscriptions.insert(room->id);
    send(c, answer(request, net::result::Success));
}

void RoomServer::onUnsubscribeRoom(Connection& c, const nlohmann::json& request)
{
    Room* room = findRoom(textArgument(request, "roomId"));
    // Looks at the subscription, not at membership of the room. An unknown room and one without a
    // subscription get the same answer.
    if (room == nullptr || !c.subscriptions.contains(room->id)) {
        send(c, answer(request, net::result::NotFound));
        return;
    }
    room->subscribers.erase(c.id);
    c.subscriptions.erase(room->id);
    send(c, answer(request, net::result::Success));
}

void RoomServer::onLeaveRoom(Connection& c, const nlohmann::json& request)
{
    const bool unsubscribe = request.at("op") == "leaveAndUnsubscribeRoom";
    Room* room = findRoom(textArgument(request, "roomId"));
    const bool member = room != nullptr && c.room == room->id;
    const bool subscribed = room != nullptr && c.subscriptions.contains(room->id);
    // leaveRoom needs membership, while leaveAndUnsubscribeRoom is content with either. For a
    // connection that is subscribed but not in the room, the first is answered NotFound and the
    // second drops the subscription and succeeds.
    if (!member && !(unsubscribe && subscribed)) {
        send(c, answer(request, net::result::NotFound));
        return;
    }
    if (unsubscribe && subscribed) {
        room->subscribers.erase(c.id);
        c.subscriptions.erase(room->id);
    }
    // Sent before the user is removed, so the answer goes ahead of anything the removal itself
    // sends out.
    send(c, answer(request, net::result::Success));
    if (member) {
        removeFromRoom(c, true); // may remove the room: `room` is not used after this
    }
}

void RoomServer::onDeleteRoom(Connection& c, const nlohmann::json& request)
{
    Room* room = findRoom(textArgument(request, "roomId"));
    if (room == nullptr) {
        send(c, answer(request, net::result::NotFound));
        return;
    }
    // The owner may delete the room from outside it, and any user currently in the room may delete
    // it as well.
    if (room->owner != c.user && c.room != room->id) {
        send(c, answer(request, net::result::NotAllowed));
        return;
    }
    // Everyone still in it hears each user leave, the way they would had each one left.
    for (const std::string& user : std::vector<std::string>(room->users)) {
        // The users stay listed in the room while these notices go out, so the log line below
        // still reports the full number.
        broadcast(*room, {{"ev", "onUserLeftRoom"}, {"user", user}, {"roomId", room->id}});
    }
    log("room " + room->id + " deleted by " + who(c) + " with " + std::to_string(room->users.size()) + " users in it");
    // Ends the life of the room, so `room` must not be used from here on; the notices and the log
    // line need it and therefore come first.
    removeRoom(*room);
    send(c, answer(request, net::result::Success));
}

void RoomServer::onGetLiveRoomInfo(Connection& c, const nlohmann::json& request)
{
    // Membership is not required: any room can be looked up by its id. For an unknown one the
    // answer has none of the fields below.
    const Room* room = findRoom(textArgument(request, "roomId"));
    nlohmann::json event = answer(request, room == nullptr ? net::result::NotFound : net::result::Success);
    if (room != nullptr) {
        event["name"] = room->name;
        event["owner"] = room->owner;
        event["maxUsers"] = room->maxUsers;
        event["turnTime"] = room->turnTime;
        event["properties"] = room->properties;
        event["list"] = room->users;
        event["count"] = room->users.size();
    }
    send(c, event);
}

void RoomServer::onStartGame(Connection& c, const nlohmann::json& request)
{
    // The room is taken from the connection, not from the request, so a user can only start the
    // game of the room they are in. They need not be its owner. That someone is in the room is
    // also what users.front() below depends on, as it needs a non-empty list.
    Room* room = findRoom(c.room);
    // BadRequest is the answer when a game is already running; it is replaced once the start goes
    // through.
    nlohmann::json event = answer(request, room == nullptr ? net::result::NotFound : net::result::BadRequest);
    if (room == nullptr || room->gameStarted) {
        send(c, event);
        return;
    }
    room->gameStarted = true;
    event["result"] = net::result::Success;
    event["roomId"] = room->id;
    send(c, event);
    // The first user in join order moves first.
    broadcast(*room,
              {{"ev", "onGameStarted"}, {"sender", c.user}, {"roomId", room->id}, {"nextTurn", room->users.front()}});
}

void RoomServer::onStopGame(Connection& c, const nlohmann::json& request)
{
    // Mirrors onStartGame: any user of the room may stop the game, not just the one who started
    // it, and stopping when none is running gives BadRequest.
    Room* room = findRoom(c.room);
    nlohmann::json event = answer(request, room == nullptr ? net::result::NotFound : net::result::BadRequest);
    if (room == nullptr || !room->gameStarted) {
        send(c, event);
        return;
    }
    room->gameStarted = false;
    event["result"] = net::result::Success;
    event["roomId"] = room->id;
    send(c, event);
    broadcast(*room, {{"ev", "onGameStopped"}, {"sender", c.user}, {"roomId", room->id}});
}

// ---- messages ----------------------------------------------------------------------------------------

// Room chat and peer updates: to everyone of the sender's room, the sender included, stamped with
// the sender's own name.
void RoomServer::relayToRoom(Connection& c, const nlohmann::json& request, const char* field, const char* event)
{
    // Read before the room is looked up, so a missing or non-text field throws even when the
    // sender is in no room.
    const std::string payload = textArgument(request, field);
    const Room* room = findRoom(c.room);
    // The limit is in bytes, so a character of several UTF-8 bytes counts more than once. An empty
    // text passes. When both conditions hold, NotFound is the answer.
    if (payload.size() > m_settings.maxTextBytes || room == nullptr) {
        send(c, answer(request, room == nullptr ? net::result::NotFound : net::result::BadRequest));
        return;
    }
    // `field` names both the argument read above and the field sent on, so the payload reaches the
    // room under the name it came in with.
    broadcast(*room, net::wire::LineWriter()
                         .text("ev", event)
                         .text("sender", c.user)
                         .text("roomId", room->id)
                         .text(field, payload)
                         .finish());
    // doneEventOf is dereferenced without a test, so every operation routed to this function must
    // be listed in kOperations. For "sendChat" it gives "onSendChatDone". The relayed message is
    // handed out first, ahead of this answer.
    sendEncoded(c, net::wire::LineWriter()
                       .text("ev", *net::wire::doneEventOf(request.at("op").get_ref<const std::string&>()))
                       .number("result", net::result::Success)
                       .finish());
}

void RoomServer::onSendChat(Connection& c, const nlohmann::json& request)
{
    relayToRoom(c, request, "text", "onChatReceived");
}

void RoomServer::onSendUpdatePeers(Connection& c, const nlohmann::json& request)
{
    relayToRoom(c, request, "data", "onUpdatePeersReceived");
}

void RoomServer::onSendPrivateChat(Connection& c, const nlohmann::json& request)
{
    const std::string user = textArgument(request, "user");
    const std::string text = textArgument(request, "text");
    // The receiver is looked up among all users online, so the two need not share a room. Users
    // may write to themselves and then get both the message and the answer.
    Connection* target = connectionOfUser(user);
    if (text.size() > m_settings.maxTextBytes || target == nullptr) {
        send(c, answer(request, target == nullptr ? net::result::NotFound : net::result::BadRequest));
        return;
    }
    // The sender is the name from the log-in; a "sender" in the request is never read.
    send(*target, {{"ev", "onPrivateChatReceived"}, {"sender", c.user}, {"text", text}});
    send(c, answer(request, net::result::Success));
}

} // namespace server
