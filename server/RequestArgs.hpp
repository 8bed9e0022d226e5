#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace server {

// Thrown by the argument readers: the request is malformed and its connection is dropped.
struct MalformedRequest {};

inline const nlohmann::json& argument(const nlohmann::json& request, const char* key)
{
    const auto it = request.find(key);
    if (it == request.end()) {
        throw MalformedRequest{};
    }
    return *it;
}

inline std::string textArgument(const nlohmann::json& request, const char* key)
{
    const auto& value = argument(request, key);
    if (!value.is_string()) {
        throw MalformedRequest{};
    }
    return value.get<std::string>();
}

// A whole number; booleans count as 0 and 1 (a "no preference" may come as false).
inline long long numberArgument(const nlohmann::json& request, const char* key, long long fallback, bool required)
{
    const auto it = request.find(key);
    if (it == request.end()) {
        if (required) {
            throw MalformedRequest{};
        }
        return fallback;
    }
    if (it->is_boolean()) {
        return it->get<bool>() ? 1 : 0;
    }
    if (!it->is_number_integer()) {
        throw MalformedRequest{};
    }
    return it->get<long long>();
}

inline const nlohmann::json& objectArgument(const nlohmann::json& request, const char* key)
{
    const auto& value = argument(request, key);
    if (!value.is_object()) {
        throw MalformedRequest{};
    }
    return value;
}

// User and room names for log lines: printable ASCII only, so a name cannot forge a log line.
inline std::string printable(const std::string& text)
{
    std::string out;
    for (const char c : text.substr(0, 64)) {
        out.push_back(c > 0x20 && c < 0x7f ? c : '?');
    }
    return out;
}

} // namespace server
