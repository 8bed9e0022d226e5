/*
 * Runs clients against a server inside one process and checks log-in, refusals, disconnects, lost
 * connections and listener rules. A call on a client only starts a request; the result comes later
 * as a named event, delivered when that client is pumped. The loop's connect and ask start a
 * request and give back its outcome, while pumpUntil waits for a condition set by the test. A
 * Player gives access to its client through the arrow and to its recorded events through the dot.
 */
#include "tests/net/LoopbackHarness.hpp"

using korvex_test::Loopback;
using korvex_test::Player;

namespace {

TEST(ClientConnect, LogsInAndAnswersLobbyQueries)
{
    Loopback loop;
    Player& a = loop.addPlayer();
    Player& b = loop.addPlayer();
    ASSERT_TRUE(loop.connect(a, "alpha"));
    ASSERT_TRUE(loop.connect(b, "bravo"));
    EXPECT_EQ(a->state(), net::Client::State::Connected);
    // A second connect on a live connection is refused and leaves the first one, with its name, in
    // place.
    EXPECT_FALSE(loop.connect(a, "again"));
    EXPECT_EQ(a.last("onConnectDone").result, net::result::BadRequest) << "already connected";
    EXPECT_EQ(a->userName(), "alpha");

    // Only alpha subscribes, which is what sets the lobby's list apart from the list of online
    // users below.
    EXPECT_EQ(loop.ask(a, "onSubscribeLobbyDone", [&] { a->subscribeLobby(); }).result, net::result::Success);
    const auto count = loop.ask(a, "onGetOnlineUsersCountDone", [&] { a->getOnlineUsersCount(); });
    EXPECT_EQ(count.result, net::result::Success);
    EXPECT_EQ(count.count, 2);
    EXPECT_EQ(loop.ask(a, "onGetAllRoomsCountDone", [&] { a->getAllRoomsCount(); }).count, 0);
    const auto users = loop.ask(b, "onGetOnlineUsersDone", [&] { b->getOnlineUsers(); });
    EXPECT_EQ(users.list, (std::vector<std::string>{"alpha", "bravo"}));
    const auto lobby = loop.ask(b, "onGetLiveLobbyInfoDone", [&] { b->getLiveLobbyInfo(); });
    EXPECT_EQ(lobby.list, (std::vector<std::string>{"alpha"}));
    // The count covers both users online, although the list names only the one subscriber.
    EXPECT_EQ(lobby.count, 2);
}

// One log-in the server must turn down. The clock offset is in seconds, negative for a client that
// runs behind.
struct RefusedLogin {
    const char* label;
    std::string appKey;
    std::string secret;
    std::int64_t clockOffsetSeconds;
    std::string name;
    int result;
    int reason;
};

TEST(ClientConnect, RefusedLogInsReportTheirCode)
{
    // The result gives the broad class and the reason the exact cause: a wrong secret, an unknown
    // key and a wrong time share AuthError. A clock an hour slow or an hour fast is refused for
    // the same reason.
    const RefusedLogin cases[] = {
        {"forged signature", korvex_test::kAppKey, "not-the-secret", 0, "mallory", net::result::AuthError,
         net::reason::BadSignature},
        {"unknown application", "no-such-application", "whatever", 0, "mallory", net::result::AuthError,
         net::reason::UnknownKey},
        {"stale time", korvex_test::kAppKey, korvex_test::kSecret, -3600, "late", net::result::AuthError,
         net::reason::StaleTime},
        {"time from the future", korvex_test::kAppKey, korvex_test::kSecret, 3600, "early", net::result::AuthError,
         net::reason::StaleTime},
        {"name with a space", korvex_test::kAppKey, korvex_test::kSecret, 0, "two words", net::result::BadRequest,
         net::reason::BadName},
        {"name already online", korvex_test::kAppKey, korvex_test::kSecret, 0, "taken", net::result::ConnectionError,
         net::reason::NameInUse},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.label);
        // Every case gets a new server with "taken" already online, so the last case meets a name
        // in use and no refusal affects the next.
        Loopback loop;
        Player& holder = loop.addPlayer();
        ASSERT_TRUE(loop.connect(holder, "taken"));
        Player& player = loop.addPlayer(refused.appKey, refused.secret);
        const std::int64_t offset = refused.clockOffsetSeconds;
        // The loop's clock counts milliseconds and the client's seconds, hence the division before
        // the offset is added.
        player->setClock([&loop, offset] { return loop.clockMs() / 1000 + offset; });
        EXPECT_FALSE(loop.connect(player, refused.name));
        const auto done = player.last("onConnectDone");
        EXPECT_EQ(done.result, refused.result);
        EXPECT_EQ(done.reason, refused.reason);
        EXPECT_EQ(player->state(), net::Client::State::Disconnected);
        EXPECT_TRUE(loop.logged("log-in refused"));
        // Whichever secret the player used, real or wrong, must not appear in the log.
        for (const auto& line : loop.logLines()) {
            EXPECT_EQ(line.find(refused.secret), std::string::npos) << line;
        }
        // The refused connection may close on the server after the client has its answer, so wait
        // until just the holder's is left.
        loop.pumpUntil([&] { return loop.server().stats().connections == 1; });
        EXPECT_EQ(loop.server().stats().users, 1U);
    }
}

TEST(ClientConnect, LocalRefusalsArriveThroughThePump)
{
    Loopback loop;
    Player& keyless = loop.addPlayer("", "");
    net::Client bare(loop.clientSettings()); // never initialised, no keys in its settings
    bool refused = false;
    bare.setListener("onConnectDone", [&](const net::Event& e) {
        refused = e.result == net::result::AuthError && e.reason == net::reason::NotInitialized;
    });
    bare.connect("nobody");
    // The refusal is already decided, but the event waits in the client until it is pumped.
    EXPECT_FALSE(refused) << "listeners run only inside pump()";
    bare.pump();
    EXPECT_TRUE(refused);

    // Both the keys and the name are empty, and the answer is the one for the keys.
    keyless->connect("");
    loop.pumpUntil([&] { return keyless.count("onConnectDone") == 1; });
    EXPECT_EQ(keyless.last("onConnectDone").result, net::result::AuthError);

    net::ClientSettings nowhere = loop.clientSettings();
    nowhere.port = 1; // nothing listens there
    net::Client lost(nowhere);
    lost.initialize(korvex_test::kAppKey, korvex_test::kSecret);
    // Minus one marks that no answer has come yet; the wait below ends when the listener
    // overwrites it.
    int code = -1;
    lost.setListener("onConnectDone", [&](const net::Event& e) { code = e.result; });
    lost.connect("lost");
    loop.pumpUntil([&] {
        // This client is not one of the loop's players, so the test has to pump it inside the
        // condition.
        lost.pump();
        return code != -1;
    });
    EXPECT_EQ(code, net::result::ConnectionError);
}

TEST(ClientConnect, RequestsWhileNotConnectedGetNoAnswer)
{
    Loopback loop;
    Player& a = loop.addPlayer();
    // Requests made before the log-in are dropped, not queued: the checks at the end find no
    // answer even after the connection succeeds.
    a->sendChat("too early");
    a->getOnlineUsersCount();
    loop.pumpRounds(50);
    ASSERT_TRUE(loop.connect(a, "alpha"));
    loop.ask(a, "onDisconnectDone", [&] {
        a->disconnect();
        a->getOnlineUsers(); // once a disconnect has begun
    });
    // The same holds once the disconnect is complete.
    a->getAllRoomsCount();
    loop.pumpRounds(50);
    EXPECT_EQ(a.count("onGetOnlineUsersDone"), 0U);
    EXPECT_EQ(a.count("onGetOnlineUsersCountDone"), 0U);
    EXPECT_EQ(a.count("onSendChatDone"), 0U);
    EXPECT_EQ(a.count("onGetAllRoomsCountDone"), 0U);
}

TEST(ClientConnect, DisconnectFreesTheNameForTheNextLogIn)
{
    Loopback loop;
    Player& a = loop.addPlayer();
    ASSERT_TRUE(loop.connect(a, "alpha"));
    EXPECT_EQ(loop.ask(a, "onDisconnectDone", [&] { a->disconnect(); }).result, net::result::Success);
    EXPECT_EQ(a->state(), net::Client::State::Disconnected);
    // The client is done before the server may have noticed, and the name is free only once the
    // server has dropped the user.
    loop.pumpUntil([&] { return loop.server().stats().users == 0; });
    loop.clockMs() += 1000; // a new second, so a new signature
    EXPECT_TRUE(loop.connect(a, "alpha"));
}

TEST(ClientConnect, ConnectingAgainRightAfterADisconnect)
{
    Loopback loop;
    Player& a = loop.addPlayer();
    ASSERT_TRUE(loop.connect(a, "alpha"));
    a->disconnect();
    // Connects without waiting for the disconnect to finish. Its event must still arrive, and only
    // once. The new name avoids a clash with "alpha", which the server may still hold.
    EXPECT_TRUE(loop.connect(a, "alpha2"));
    EXPECT_EQ(a.count("onDisconnectDone"), 1U);
    // Waits for the old user to go, so the list below holds just the new name.
    loop.pumpUntil([&] { return loop.server().stats().users == 1; });
    EXPECT_EQ(loop.ask(a, "onGetOnlineUsersDone", [&] { a->getOnlineUsers(); }).list,
              (std::vector<std::string>{"alpha2"}));
}

TEST(ClientConnect, ADroppedConnectionFailsWhatWasPendingThenReportsItself)
{
    Loopback loop;
    Player& a = loop.addPlayer();
    Player& b = loop.addPlayer();
    ASSERT_TRUE(loop.connect(a, "alpha"));
    ASSERT_TRUE(loop.connect(b, "bravo"));
    b->getOnlineUsersCount();
    // Pumps only this client, so the request leaves but the server does not get to answer before
    // it shuts down.
    b->pump(); // the request is on its way, its answer never comes
    loop.server().shutdown();
    // The first of the two events is the log-in; a lost connection is reported under the same
    // event name.
    loop.pumpUntil([&] { return b.count("onConnectDone") == 2; });
    // A pending request is answered exactly once, with an error, so a caller waiting for it is not
    // left hanging.
    ASSERT_EQ(b.count("onGetOnlineUsersCountDone"), 1U);
    EXPECT_EQ(b.last("onGetOnlineUsersCountDone").result, net::result::ConnectionError);
    EXPECT_EQ(b.last("onConnectDone").result, net::result::ConnectionError);
    EXPECT_EQ(b.last("onConnectDone").reason, net::reason::ConnectionLost);
    // The pending answer came first, then the connection's own report.
    EXPECT_EQ(b.events.back().event, "onConnectDone");
    EXPECT_EQ(b->state(), net::Client::State::Disconnected);
}

TEST(ClientListeners, OnePerNameLastWinsEmptyKeepsRemoveClears)
{
    Loopback loop;
    // A client without keys gives a quick event to test with, since its connect is refused without
    // a server.
    net::Client client(loop.clientSettings());
    std::vector<std::string> calls;
    client.setListener("onConnectDone", [&](const net::Event&) { calls.push_back("first"); });
    client.setListener("onConnectDone", [&](const net::Event&) { calls.push_back("second"); });
    client.setListener("onConnectDone", net::Client::Listener{}); // registering nothing keeps "second"
    client.connect("x");                                          // refused locally: no keys
    client.pump();
    // A single call shows that the second listener replaced the first instead of joining it.
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    client.removeListener("onConnectDone");
    EXPECT_FALSE(client.hasListener("onConnectDone"));
    client.connect("x");
    client.pump();
    // The refusal still happens, but with no listener left the count stays at one.
    EXPECT_EQ(calls.size(), 1U);
}

TEST(ClientListeners, AListenerMayReplaceItselfAndReconnectFromInside)
{
    Loopback loop;
    Player& a = loop.addPlayer();
    int attempts = 0;
    // The start-up rule: a connection error is retried at once under a new name.
    a->setListener("onConnectDone", [&](const net::Event& e) {
        ++attempts;
        // The limit on attempts keeps a lasting error from retrying without end.
        if (e.result == net::result::ConnectionError && attempts < 3) {
            // Traced: "taken" is in use, so attempts becomes 1 and the retry asks for "taken1";
            // that succeeds and attempts becomes 2.
            a->connect("taken" + std::to_string(attempts));
        }
        if (e.result == net::result::Success) {
            // Replaces the listener while it is still running. The new one would add 100, so the
            // final count of 2 shows it was not called for the same event.
            a->setListener("onConnectDone", [&](const net::Event&) { attempts += 100; });
        }
    });
    Player& holder = loop.addPlayer();
    // The holder must be online before the first attempt, or "taken" would be accepted at once.
    ASSERT_TRUE(loop.connect(holder, "taken"));
    a->connect("taken");
    loop.pumpUntil([&] { return a->state() == net::Client::State::Connected; });
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(a->userName(), "taken1");
}

} // namespace
