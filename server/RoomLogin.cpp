// The log-in: a signed (application key, user name, time) checked against the keys file.
#include "server/RequestArgs.hpp"
#include "server/RoomServer.hpp"

#include <algorithm>

namespace server {

namespace {

// User names are shown to other players and written to logs: printable ASCII, no spaces.
bool validUserName(const std::string& user)
{
    // Bytes of 0x80 and above fail whether char is signed (negative) or unsigned (not below 0x7f),
    // so UTF-8 names are refused too.
    return !user.empty() && user.size() <= net::wire::kMaxNameBytes &&
           std::all_of(user.begin(), user.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

} // namespace

// Queues the refusal and marks the connection as closing instead of closing it here, so that the
// client can still receive the reason. The deadline is 1000 ms ahead.
void RoomServer::refuseLogin(Connection& c, int code, int why, const std::string& logText)
{
    log("log-in refused for " + c.peer + ": " + logText);
    send(c, {{"ev", "onConnectDone"}, {"result", code}, {"reason", why}});
    c.closing = true;
    c.closeByMs = now() + 1000;
}

void RoomServer::onConnect(Connection& c, const nlohmann::json& request)
{
    // A second log-in is answered but changes nothing: the connection stays open under its first
    // name.
    if (c.loggedIn) {
        send(c, answer(request, net::result::BadRequest));
        return;
    }
    const std::string user = textArgument(request, "user");
    const std::string appKey = textArgument(request, "appKey");
    const std::string signature = textArgument(request, "sig");
    const std::string nonce = textArgument(request, "nonce");
    const long long time = numberArgument(request, "time", 0, true);
    // numberArgument accepts booleans, so "time": true would have come through as 1. A time stamp
    // has to be a real integer.
    if (!argument(request, "time").is_number_integer()) {
        throw MalformedRequest{};
    }
    const auto key = m_settings.keys.find(appKey);
    if (key == m_settings.keys.end()) {
        refuseLogin(c, net::result::AuthError, net::reason::UnknownKey, "unknown application key");
        return;
    }
    // The length test comes first, so an oversized nonce is never hashed. If signLogin fails it
    // returns an empty string, which signaturesEqual refuses even against an empty "sig".
    if (nonce.size() > net::wire::kMaxNonceBytes ||
        !net::wire::signaturesEqual(signature, net::wire::signLogin(key->second, appKey, user, time, nonce))) {
        refuseLogin(c, net::result::AuthError, net::reason::BadSignature, "bad signature");
        return;
    }
    const std::int64_t at = now();
    const std::int64_t window = m_settings.loginWindowSeconds;
    const std::int64_t seconds = at / 1000;
    // The stamp is in seconds while now() is in milliseconds. With a window of 30 and now() at
    // 1000999, stamps from 970 to 1030 pass, both ends included.
    if (time < seconds - window || time > seconds + window) {
        refuseLogin(c, net::result::AuthError, net::reason::StaleTime, "time stamp outside the log-in window");
        return;
    }
    // A signature stays valid for the whole window; remembering each one until then stops a copied
    // log-in line from being played back.
    if (!m_seenSignatures.emplace(signature, at + 2 * window * 1000).second) {
        // Only signatures that passed the checks above are remembered. Remembering happens before
        // the name and capacity checks, so a client refused below must sign again with another
        // nonce or time.
        refuseLogin(c, net::result::AuthError, net::reason::Replayed, "replayed log-in");
        return;
    }
    if (!validUserName(user)) {
        refuseLogin(c, net::result::BadRequest, net::reason::BadName, "unusable user name");
        return;
    }
    if (m_users.contains(user)) {
        refuseLogin(c, net::result::ConnectionError, net::reason::NameInUse,
                    "user name " + printable(user) + " is online");
        return;
    }
    if (m_users.size() >= m_settings.maxUsers) {
        refuseLogin(c, net::result::ServiceError, net::reason::ServerFull,
                    std::to_string(m_users.size()) + " users online");
        return;
    }
    // m_users and m_userOrder must hold the same names: counts and the check for a taken name use
    // the first, user lists the second.
    c.loggedIn = true;
    c.user = user;
    m_users.emplace(user, c.id);
    m_userOrder.push_back(user);
    send(c, {{"ev", "onConnectDone"}, {"result", net::result::Success}, {"reason", net::reason::None}});
}

} // namespace server
