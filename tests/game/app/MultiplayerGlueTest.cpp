/*
 * Tests how the game's multiplayer layer connects, names its user, retries and stores answers.
 * Online tests run a room service in the same process and pump it by hand between the game's
 * frames, so one thread drives both ends. Offline tests start the game without a service and
 * either provoke connection errors or call the answer handlers directly. Most checks read the
 * lines the game printed, so the exact wording of those lines is part of what is tested.
 */
#include "tests/game/harness/GameHarness.hpp"

#include "server/RoomServer.hpp"

#include <gtest/gtest.h>

#include <functional>

using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Used by both the service and the game's options, so the two agree unless a test passes another
// secret.
constexpr const char* appKey = "glue-test-app";
constexpr const char* secretKey = "glue-test-secret-0123456789";

// An in-process service on a loopback port, pumped between the game's frames.
class Service final {
public:
    // The settings are built by a lambda that is called at once, because the server needs them
    // complete when it is constructed; the log callback discards its lines.
    Service()
        : m_server([] {
              server::ServerSettings s;
              s.keys[appKey] = secretKey;
              s.log = [](const std::string&) {};
              return s;
          }())
    {
        std::string error;
        // Port 0 lets the system pick a free port, so test runs side by side do not collide;
        // port() then gives the number to connect to.
        EXPECT_TRUE(m_server.listen("127.0.0.1", 0, error)) << error;
    }
    [[nodiscard]] int port() const { return m_server.port(); }
    server::RoomServer& server() { return m_server; }

private:
    server::RoomServer m_server;
};

// The service must already be listening, since its port is copied here. A different secret gives a
// client whose key is known but whose credentials do not match.
HarnessOptions onlineOptions(const Service& service, const std::string& secret = secretKey)
{
    HarnessOptions o;
    o.servicePort = service.port();
    o.appKey = appKey;
    o.secretKey = secret;
    return o;
}

// Steps frames (pumping the service too) until `done` holds or the frame cap runs out.
bool stepUntil(GameHarness& h, Service* service, const std::function<bool()>& done, int maxFrames = 600)
{
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before the first step, so a condition that already holds costs no frame.
        if (done()) {
            return true;
        }
        // Pumping on both sides of the frame lets the service handle waiting traffic before the
        // game runs and what the game sent right after it. A null service just steps the game.
        if (service) {
            service->server().pump(0);
        }
        h.frames(1);
        if (service) {
            service->server().pump(0);
        }
    }
    // The last frame may have been the one that met the condition, so it is tested once more.
    return done();
}

// Counts whole lines only; a line that merely contains the text does not match.
long countLines(const GameHarness& h, const std::string& line)
{
    return std::count(h.lines().begin(), h.lines().end(), line);
}

} // namespace

TEST(MultiplayerGlue, OnlineStartUpConnectsUnderDeviceIdAndClockThenSubscribesTheLobby)
{
    Service service;
    GameHarness h(onlineOptions(service));
    h.boot();
    EXPECT_TRUE(h.printed("Internet access is available"));
    // The device name is followed directly by the clock's seconds: "testdevice" and 1700000000.
    EXPECT_EQ(h.game->multiplayer.USER_NAME, "testdevice1700000000");
    ASSERT_TRUE(stepUntil(h, &service, [&] { return h.game->multiplayer.lobbySubscribed; }));
    EXPECT_TRUE(h.printed("connectDone        resultCode = 0"));
}

TEST(MultiplayerGlue, EachConnectMakesANewNameFromTheCurrentSecond)
{
    GameHarness h;
    h.boot();
    auto& glue = h.game->multiplayer;
    glue.connectMultiplayer();
    const std::string first = glue.USER_NAME;
    // More than a full second, so the clock's whole seconds must differ between the two names.
    h.waitMs(1500);
    glue.connectMultiplayer();
    const std::string second = glue.USER_NAME;
    EXPECT_NE(first, second);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(first.rfind("testdevice", 0), 0u);
    EXPECT_EQ(second.rfind("testdevice", 0), 0u);
}

TEST(MultiplayerGlue, ConnectTakesTheConnectListenerBackFromAScreen)
{
    Service service;
    GameHarness h(onlineOptions(service));
    h.boot();
    ASSERT_TRUE(stepUntil(h, &service, [&] { return h.game->multiplayer.lobbySubscribed; }));
    auto& client = h.game->multiplayer.multiplayerClient;
    client.disconnect();
    // The disconnect needs frames to complete, so the listener is replaced only once the client
    // reports that state.
    ASSERT_TRUE(stepUntil(h, &service, [&] { return client.state() == net::Client::State::Disconnected; }));

    int screenHandlerCalls = 0;
    client.setListener("onConnectDone", [&](const net::Event&) { ++screenHandlerCalls; });
    // Still true from the first connection; left alone, the wait below would succeed at once
    // without a reconnect.
    h.game->multiplayer.lobbySubscribed = false;
    h.waitMs(1100); // a new second, so a new user name
    h.game->multiplayer.connectMultiplayer();
    ASSERT_TRUE(stepUntil(h, &service, [&] { return h.game->multiplayer.lobbySubscribed; }));
    EXPECT_EQ(screenHandlerCalls, 0);
    // One line from start-up and one from the reconnect, which shows that the glue's own handler
    // got the second result.
    EXPECT_EQ(countLines(h, "connectDone        resultCode = 0"), 2);
}

TEST(MultiplayerGlue, ConnectionErrorRetriesOncePerResultWithAGrowingWait)
{
    HarnessOptions keysButNoService; // nothing listens on the service port
    keysButNoService.appKey = appKey;
    keysButNoService.secretKey = secretKey;
    GameHarness h(keysButNoService);
    h.boot();
    EXPECT_TRUE(h.printed("Internet access is not available"));
    EXPECT_EQ(countLines(h, "Connecting to the multiplayer service"), 0);

    h.game->multiplayer.connectMultiplayer();
    ASSERT_TRUE(stepUntil(h, nullptr, [&] { return h.printed("onConnectDone: Failed 5"); }));
    EXPECT_EQ(countLines(h, "Connecting to the multiplayer service"), 1);
    // The first retry comes after the first wait, and exactly one per failed result.
    h.waitMs(game::Multiplayer::firstRetryDelayMs);
    ASSERT_TRUE(stepUntil(h, nullptr, [&] { return countLines(h, "Connecting to the multiplayer service") == 2; }));
    h.waitMs(20'000);
    const long attempts = countLines(h, "Connecting to the multiplayer service");
    const long failures = countLines(h, "onConnectDone: Failed 5");
    // 0.5 + 1 + 2 + 4 + 8 s of waiting fit in about 20 s: a handful of attempts, not hundreds.
    EXPECT_GE(attempts, 4);
    // The waits end after 0.5, 1.5, 3.5, 7.5 and 15.5 s, so the first attempt and five retries
    // make about six; the next would come only after 31.5 s. The bounds leave room for the time
    // each attempt takes.
    EXPECT_LE(attempts, 7);
    EXPECT_GE(attempts, failures);
    // At most one attempt may still be without its result, so attempts can lead failures by one
    // and no more.
    EXPECT_LE(attempts, failures + 1);
}

TEST(MultiplayerGlue, OtherConnectFailuresAreOnlyLogged)
{
    Service service;
    GameHarness h(onlineOptions(service, "not-the-secret"));
    h.boot();
    ASSERT_TRUE(stepUntil(h, &service, [&] {
        // Any failure code ends the wait; the check below then rules out 5, the code that is
        // retried.
        return std::any_of(h.lines().begin(), h.lines().end(),
                           [](const std::string& l) { return l.rfind("onConnectDone: Failed", 0) == 0; });
    }));
    EXPECT_FALSE(h.printed("onConnectDone: Failed 5"));
    // Retries after 0.5, 1.5 and 3.5 s would all fall within this time, so a count of one shows
    // there were none.
    h.waitMs(5000);
    EXPECT_EQ(countLines(h, "Connecting to the multiplayer service"), 1);
}

TEST(MultiplayerGlue, CountAndListAnswersAreTakenWhateverTheirCode)
{
    GameHarness h;
    h.boot();
    auto& glue = h.game->multiplayer;
    net::Event failed;
    // An event that carries both an error and data: the handlers must store the data regardless of
    // the error.
    failed.result = net::result::ConnectionError;
    failed.count = 7;
    glue.onGetOnlineUsersCountDone(failed);
    glue.onGetAllRoomsCountDone(failed);
    EXPECT_EQ(glue.USERS_COUNT, 7);
    EXPECT_EQ(glue.ROOMS_COUNT, 7);
    failed.list = {"a", "b"};
    glue.onGetOnlineUsersDone(failed);
    EXPECT_EQ(glue.USER_NAMES, nlohmann::json({"a", "b"}));
    EXPECT_EQ(glue.USER_TABLE, glue.USER_NAMES);
    EXPECT_TRUE(glue.onlineUsersReceived);
    // No screen handles private chats at start-up: they are dropped.
    EXPECT_FALSE(glue.multiplayerClient.hasListener("onPrivateChatReceived"));
    EXPECT_FALSE(glue.multiplayerClient.hasListener("onSendPrivateChatDone"));
}
