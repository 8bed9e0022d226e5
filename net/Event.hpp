#pragma once

#include "net/ResultCode.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace net {

// What a listener receives. Each event fills the fields below; the rest keep their defaults.
//
//   "onConnectDone"                  result, reason
//   "onDisconnectDone"               result
//   "onSubscribeLobbyDone"           result
//   "onGetLiveLobbyInfoDone"         result, list (users subscribed to the lobby), count (users online)
//   "onGetOnlineUsersCountDone"      result, count
//   "onGetAllRoomsCountDone"         result, count
//   "onGetOnlineUsersDone"           result, list (every user online, this one included, in log-in order)
//   "onJoinRoomDone"                 result, roomId  (all three ways of joining answer here)
//   "onCreateRoomDone"               result, roomId, name
//   "onSubscribeRoomDone"            result, roomId  ("onUnsubscribeRoomDone" likewise)
//   "onLeaveRoomDone"                result, roomId
//   "onLeaveAndUnsubscribeRoomDone"  result, roomId
//   "onDeleteRoomDone"               result, roomId
//   "onGetLiveRoomInfoDone"          result, roomId, name, owner, maxUsers, turnTime, properties,
//                                    list (the room's users in join order), count (their number)
//   "onStartGameDone" / "onStopGameDone"  result, roomId
//   "onSendChatDone"                 result
//   "onSendPrivateChatDone"          result
//   "onSendUpdatePeersDone"          result
//   "onUserJoinedRoom"               user, roomId
//   "onUserLeftRoom"                 user, roomId
//   "onGameStarted"                  sender, roomId, nextTurn
//   "onGameStopped"                  sender, roomId
//   "onChatReceived"                 sender, text, roomId  (the sender gets its own message too)
//   "onPrivateChatReceived"          sender, text
//   "onUpdatePeersReceived"          data, sender, roomId  (the sender gets its own update too)
//
// `sender` is always the name the service knows the sending connection by, never a name the sender
// wrote, so a receiver can trust it when it skips its own messages or checks who spoke.
struct Event {
    std::string event;
    int result = result::Success;
    int reason = reason::None;
    std::string roomId;
    std::string name;
    std::string owner;
    std::string user;
    std::string sender;
    std::string text;
    std::string data;
    std::string nextTurn;
    int count = 0;
    int maxUsers = 0;
    int turnTime = 0;
    std::vector<std::string> list;
    nlohmann::json properties = nlohmann::json::object();
};

// The event carried by one server line; fields of the wrong type are left at their defaults.
Event eventFromWire(const nlohmann::json& line);

} // namespace net
