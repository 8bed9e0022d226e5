#pragma once

namespace net {

// Result codes handed to every "...Done" listener as Event::result. The game tests 0, 2, 5 and 6;
// the others only get printed, but each one has a single meaning so a log line can be read.
namespace result {
inline constexpr int Success = 0;
// Log-in refused: unknown application key, bad signature, stale or replayed time, or the client was
// never initialised with keys. Not retried by the game (a retry would fail the same way).
inline constexpr int AuthError = 1;
// No such resource: no room matched a join, unknown room id, unknown user, not in a room.
inline constexpr int NotFound = 2;
// The request's arguments are out of range or not allowed in this state (connect while connected,
// an empty room name, min above max, a game already started).
inline constexpr int BadRequest = 3;
// Not permitted: the room is full, the user is not a member or owner, too many rooms of one user.
inline constexpr int NotAllowed = 4;
// Connection error: the service could not be reached, the connection dropped, the attempt timed out
// or the user name is already online. The game retries at once under a new name.
inline constexpr int ConnectionError = 5;
// The service is at one of its caps (users or rooms); asking again later may succeed.
inline constexpr int ServiceError = 6;
} // namespace result

// Second argument of "onConnectDone" (Event::reason): why a log-in failed.
namespace reason {
inline constexpr int None = 0;
inline constexpr int NameInUse = 1;
inline constexpr int BadSignature = 2;
inline constexpr int UnknownKey = 3;
inline constexpr int StaleTime = 4;
inline constexpr int Replayed = 5;
inline constexpr int Network = 6;        // could not connect, or the attempt timed out
inline constexpr int ConnectionLost = 7; // an established connection dropped
inline constexpr int NotInitialized = 8; // connect before initialize(), or no keys configured
inline constexpr int BadName = 9;
inline constexpr int ServerFull = 10;
} // namespace reason

} // namespace net
