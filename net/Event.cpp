/*
 * Turns a parsed server line into an Event by copying the fields whose JSON type fits. Missing
 * keys are no error, so one reader serves every kind of event, and a line that is not a JSON
 * object yields an Event with its defaults.
 */
#include "net/Event.hpp"

namespace net {

namespace {

void readText(const nlohmann::json& line, const char* key, std::string& into)
{
    const auto it = line.find(key);
    if (it != line.end() && it->is_string()) {
        into = it->get<std::string>();
    }
}

void readInt(const nlohmann::json& line, const char* key, int& into)
{
    const auto it = line.find(key);
    // A number written with a fraction, such as 3.0, does not count as an integer and leaves the
    // default.
    if (it != line.end() && it->is_number_integer()) {
        into = it->get<int>();
    }
}

} // namespace

Event eventFromWire(const nlohmann::json& line)
{
    Event event;
    readText(line, "ev", event.event);
    readInt(line, "result", event.result);
    readInt(line, "reason", event.reason);
    readText(line, "roomId", event.roomId);
    readText(line, "name", event.name);
    readText(line, "owner", event.owner);
    readText(line, "user", event.user);
    readText(line, "sender", event.sender);
    readText(line, "text", event.text);
    readText(line, "data", event.data);
    readText(line, "nextTurn", event.nextTurn);
    readInt(line, "count", event.count);
    readInt(line, "maxUsers", event.maxUsers);
    readInt(line, "turnTime", event.turnTime);
    if (const auto it = line.find("list"); it != line.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // Entries that are not strings are skipped one by one; the others keep their order.
            if (entry.is_string()) {
                event.list.push_back(entry.get<std::string>());
            }
        }
    }
    if (const auto it = line.find("properties"); it != line.end() && it->is_object()) {
        event.properties = *it;
    }
    return event;
}

} // namespace net
