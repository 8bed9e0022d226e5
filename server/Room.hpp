#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace server {

struct Room {
    std::uint64_t number = 0; // creation order; its text is the room id
    std::string id;
    std::string name;
    std::string owner; // the user who created it
    int maxUsers = 2;
    bool isTurnRoom = false;
    int turnTime = 0;
    std::int64_t cleanupSeconds = 0;
    nlohmann::json properties = nlohmann::json::object();
    std::vector<std::string> users;      // in join order
    std::set<std::uint64_t> subscribers; // connection ids
    bool gameStarted = false;
    bool everJoined = false;
    std::int64_t createdMs = 0;
    std::int64_t emptySinceMs = -1; // when the last user left; -1 while someone is in it
};

} // namespace server
