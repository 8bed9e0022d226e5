#pragma once

// The protocol between net::Client and korvex-roomd: newline-delimited JSON over TCP.
//
// Client -> server, one object per line: {"op": <operation>, ...arguments}. The first line of a
// connection is the log-in {"op":"connect","user","appKey","time","nonce","sig"}, where sig is the
// lower-case hex HMAC-SHA256 of loginMessage() under the application's secret key; the secret never
// travels. The nonce (random per attempt) lets the server refuse a replayed line while a client may
// still log in twice in one second under the same name.
// Server -> client, one object per line: {"ev": <event name>, ...fields}, the fields named as in
// net::Event. Every request gets exactly one "...Done" answer, in request order; notifications
// ("onChatReceived", "onUserJoinedRoom", ...) may come in between. The server sets "sender" itself.
//
// This header is all that the client and the server share.

#include "net/LineBuffer.hpp"
#include "net/LineWriter.hpp"
#include "net/ResultCode.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace net::wire {

inline constexpr std::size_t kMaxRequestLine = 64 * 1024;     // one client line, log-in included
inline constexpr std::size_t kMaxEventLine = 8 * 1024 * 1024; // one server line (user lists can be long)
inline constexpr int kMaxNesting = 16;                        // JSON depth accepted on either side
inline constexpr std::size_t kMaxNameBytes = 64;              // user names, room names, owners
inline constexpr std::size_t kMaxTextBytes = 16 * 1024;       // chat text and peer-update data
inline constexpr std::size_t kMaxNonceBytes = 64;

struct Operation {
    std::string_view op;
    std::string_view doneEvent;
};

// Every request the client may send and the event that answers it.
inline constexpr std::array kOperations{
    Operation{"connect", "onConnectDone"},
    Operation{"disconnect", "onDisconnectDone"},
    Operation{"subscribeLobby", "onSubscribeLobbyDone"},
    Operation{"getLiveLobbyInfo", "onGetLiveLobbyInfoDone"},
    Operation{"getOnlineUsersCount", "onGetOnlineUsersCountDone"},
    Operation{"getAllRoomsCount", "onGetAllRoomsCountDone"},
    Operation{"getOnlineUsers", "onGetOnlineUsersDone"},
    Operation{"joinRoom", "onJoinRoomDone"},
    Operation{"joinRoomWithProperties", "onJoinRoomDone"},
    Operation{"joinRoomInRange", "onJoinRoomDone"},
    Operation{"createRoom", "onCreateRoomDone"},
    Operation{"createTurnRoom", "onCreateRoomDone"},
    Operation{"subscribeRoom", "onSubscribeRoomDone"},
    Operation{"unsubscribeRoom", "onUnsubscribeRoomDone"},
    Operation{"leaveRoom", "onLeaveRoomDone"},
    Operation{"leaveAndUnsubscribeRoom", "onLeaveAndUnsubscribeRoomDone"},
    Operation{"deleteRoom", "onDeleteRoomDone"},
    Operation{"getLiveRoomInfo", "onGetLiveRoomInfoDone"},
    Operation{"startGame", "onStartGameDone"},
    Operation{"stopGame", "onStopGameDone"},
    Operation{"sendChat", "onSendChatDone"},
    Operation{"sendPrivateChat", "onSendPrivateChatDone"},
    Operation{"sendUpdatePeers", "onSendUpdatePeersDone"},
};

inline std::optional<std::string_view> doneEventOf(std::string_view op)
{
    for (const auto& entry : kOperations) {
        if (entry.op == op) {
            return entry.doneEvent;
        }
    }
    return std::nullopt;
}

// ---- log-in signature ----------------------------------------------------------------------------

inline std::string loginMessage(std::string_view appKey, std::string_view user, std::int64_t time,
                                std::string_view nonce)
{
    std::string message;
    message.reserve(appKey.size() + user.size() + nonce.size() + 24);
    message.append(appKey).append("\n").append(user).append("\n").append(std::to_string(time));
    message.append("\n").append(nonce);
    return message;
}

inline std::string toHex(const unsigned char* bytes, std::size_t size)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        hex.push_back(kHex[bytes[i] >> 4]);
        hex.push_back(kHex[bytes[i] & 0x0f]);
    }
    return hex;
}

inline std::string signLogin(std::string_view secret, std::string_view appKey, std::string_view user, std::int64_t time,
                             std::string_view nonce)
{
    const std::string message = loginMessage(appKey, user, time, nonce);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    const unsigned char* ok =
        HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length);
    if (ok == nullptr) {
        return {};
    }
    return toHex(digest.data(), length);
}

// Constant-time comparison, so the time a refusal takes tells nothing about the expected value.
inline bool signaturesEqual(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && !a.empty() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// ---- lines and JSON --------------------------------------------------------------------------------

// True when no array or object in `text` nests deeper than maxDepth (strings are skipped). Checked
// before parsing so a line of a million '[' costs a scan, not a deep parse.
inline bool nestingWithin(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// One line as a JSON object, or nothing when it is not one.
inline std::optional<nlohmann::json> parseObject(std::string_view line)
{
    if (!nestingWithin(line, kMaxNesting)) {
        return std::nullopt;
    }
    nlohmann::json value = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        return std::nullopt;
    }
    return value;
}

// One object as a line. Invalid UTF-8 in a text is replaced instead of throwing.
inline std::string encodeLine(const nlohmann::json& value)
{
    std::string line = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line.push_back('\n');
    return line;
}

// ---- addresses and sockets -------------------------------------------------------------------------

// "host:port" or "[v6]:port"; port 0 to 65535.
inline std::optional<std::pair<std::string, int>> parseHostPort(std::string_view text)
{
    std::string_view host;
    std::string_view port;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':') {
            return std::nullopt;
        }
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        const auto colon = text.rfind(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    int value = -1;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (host.empty() || port.empty() || error != std::errc{} || end != port.data() + port.size() || value < 0 ||
        value > 65535) {
        return std::nullopt;
    }
    return std::pair{std::string(host), value};
}

inline bool setNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

enum class IoStatus { Ok, Closed, Error };

// Reads what the socket holds, up to maxBytes, into `in`. Closed on an orderly end of stream (seen
// by the call after the last data, as the socket stays readable).
inline IoStatus readAvailable(int fd, LineBuffer& in, std::size_t maxBytes)
{
    std::array<char, 64 * 1024> chunk; // not zeroed: recv fills what is used
    std::size_t total = 0;
    while (total < maxBytes) {
        const ssize_t got = ::recv(fd, chunk.data(), chunk.size(), 0);
        if (got > 0) {
            in.append(chunk.data(), static_cast<std::size_t>(got));
            total += static_cast<std::size_t>(got);
            if (static_cast<std::size_t>(got) < chunk.size()) {
                return IoStatus::Ok; // drained for now; asking again would only cost a call
            }
            continue;
        }
        if (got == 0) {
            return IoStatus::Closed;
        }
        if (errno == EINTR) {
            continue;
        }
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? IoStatus::Ok : IoStatus::Error;
    }
    return IoStatus::Ok;
}

// Writes as much of out[offset..] as the socket takes; drops what was written once it is all gone.
inline IoStatus writePending(int fd, std::string& out, std::size_t& offset)
{
    while (offset < out.size()) {
        const ssize_t sent = ::send(fd, out.data() + offset, out.size() - offset, MSG_NOSIGNAL);
        if (sent > 0) {
            offset += static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        return IoStatus::Error;
    }
    if (offset == out.size()) {
        out.clear();
        offset = 0;
    } else if (offset > 256 * 1024) {
        out.erase(0, offset);
        offset = 0;
    }
    return IoStatus::Ok;
}

} // namespace net::wire
