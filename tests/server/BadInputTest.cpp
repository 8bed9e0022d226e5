/*
 * Runs a server over loopback and sends it broken, oversized, unfinished, replayed or excessive
 * input. The fixture keeps two logged-in players in one room; the bad input usually comes from a
 * separate raw socket, and most tests end by proving that the two can still chat. Progress is made
 * by pumping the loop, and timeouts and rate limits are reached by moving its clock by hand. The
 * result of pumpUntil is not used, so the assertion after it decides whether the awaited thing
 * happened.
 */
#include "tests/net/LoopbackHarness.hpp"

using korvex_test::Loopback;
using korvex_test::Player;
using korvex_test::RawSocket;

namespace {

// Two well-behaved players in one room, who must not notice anything that happens to others.
class Bystanders : public ::testing::Test {
  protected:
    // The settings have to be adjusted here, while loop is being built; TightLimits passes its own
    // function through this parameter.
    explicit Bystanders(const std::function<void(server::ServerSettings&)>& adjust = {}) : loop(adjust) {}

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test starts with a
        // player who is not connected.
        ASSERT_TRUE(loop.connect(a, "alpha"));
        ASSERT_TRUE(loop.connect(b, "bravo"));
        // The room's id is known only from the server's reply, and both joins need it, so each
        // step waits for its answer before the next begins.
        roomId = loop.ask(a, "onCreateRoomDone", [&] { a->createRoom("r", "alpha", 8, {}, 0); }).roomId;
        loop.ask(a, "onJoinRoomDone", [&] { a->joinRoom(roomId); });
        loop.ask(b, "onJoinRoomDone", [&] { b->joinRoom(roomId); });
    }

    void expectUnharmed()
    {
        // Counted before sending, so a chat that arrived earlier cannot pass for this one. The
        // sender's confirmation and the other player's delivery are separate events, hence the
        // extra pumping after the reply.
        const std::size_t before = b.count("onChatReceived");
        EXPECT_EQ(loop.ask(a, "onSendChatDone", [&] { a->sendChat("still here"); }).result, net::result::Success);
        loop.pumpUntil([&] { return b.count("onChatReceived") > before; });
        EXPECT_EQ(b.last("onChatReceived").text, "still here");
        EXPECT_EQ(a->state(), net::Client::State::Connected);
        EXPECT_EQ(b->state(), net::Client::State::Connected);
    }

    // Pumps until the server has closed `raw`.
    bool closedByServer(RawSocket& raw)
    {
        // Set through the reference by receive; whatever data arrives is discarded. If pumping
        // ends before the connection closes, this is still false and the caller's expectation
        // fails.
        bool closed = false;
        loop.pumpUntil([&] {
            raw.receive(closed);
            return closed;
        });
        return closed;
    }

    // Must stay declared before a and b: members are initialised in declaration order, and both
    // references come from this object.
    Loopback loop;
    Player& a = loop.addPlayer();
    Player& b = loop.addPlayer();
    std::string roomId;
};

TEST_F(Bystanders, GarbageClosesOnlyTheConnectionThatSentIt)
{
    // The lines fail at different stages: not a JSON object, op of the wrong type, an op that does
    // not exist, a known op before log-in, a connect with a wrong field type, and nesting that is
    // too deep. The expected log text tells which stage refused the line.
    const struct {
        const char* line;
        const char* logged;
    } garbage[] = {
        {"hello\n", "malformed request"},
        {"[1,2,3]\n", "malformed request"},
        {"{\"op\":42}\n", "malformed request"},
        {"{\"op\":\"explode\"}\n", "unknown request"},
        {"{\"op\":\"sendChat\",\"text\":\"hi\"}\n", "request before log-in"},
        {"{\"op\":\"connect\",\"user\":5}\n", "malformed connect request"},
        {"{\"a\":[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]}\n", "malformed request"},
    };
    for (const auto& each : garbage) {
        SCOPED_TRACE(each.line);
        // A fresh connection for each line, since the server closes the one before.
        RawSocket raw(loop.server().port());
        ASSERT_TRUE(raw.connected());
        raw.sendSome(each.line);
        EXPECT_TRUE(closedByServer(raw));
        EXPECT_TRUE(loop.logged(each.logged));
    }
    expectUnharmed();
}

TEST_F(Bystanders, GarbageAfterLogInAlsoTakesTheUserOutOfItsRoom)
{
    RawSocket raw(loop.server().port());
    // The log-in line takes seconds while the clock counts milliseconds. The join is sent without
    // waiting for the log-in's answer, so the server has to handle the two lines in order.
    raw.sendSome(korvex_test::loginLine("mallory", loop.clockMs() / 1000));
    raw.sendSome(net::wire::encodeLine({{"op", "joinRoom"}, {"roomId", roomId}}));
    // The count is checked first so that last has an event to return. The name is checked too,
    // because bravo's join may already have raised the same event.
    loop.pumpUntil([&] { return a.count("onUserJoinedRoom") > 0 && a.last("onUserJoinedRoom").user == "mallory"; });
    raw.sendSome(R"({"op":"sendChat","text":7})"
                 "\n");
    EXPECT_TRUE(closedByServer(raw));
    // Closing the socket is not enough: the room must also be told, once, that the user has gone.
    loop.pumpUntil([&] { return a.count("onUserLeftRoom") == 1; });
    EXPECT_EQ(a.last("onUserLeftRoom").user, "mallory");
    expectUnharmed();
}

TEST_F(Bystanders, ATenMegabyteLineIsCutOffAndMemoryStaysBounded)
{
    RawSocket raw(loop.server().port());
    const std::string chunk(64 * 1024, 'x');
    std::size_t sent = 0;
    std::size_t mostBuffered = 0;
    bool refused = false;
    // Stops at 10 MiB (160 full chunks), when the socket refuses data, or after 20000 rounds, so a
    // server that merely stops reading cannot hang the test.
    for (int round = 0; round < 20000 && sent < 10 * 1024 * 1024 && !refused; ++round) {
        // A negative result means the connection is gone. Zero or a short count only means the
        // socket is full for now, and pumping lets the server drain it.
        const long took = raw.sendSome(chunk);
        refused = took < 0;
        sent += took > 0 ? static_cast<std::size_t>(took) : 0;
        loop.pumpOnce();
        // The peak is sampled in each round, since the figure after the connection is dropped
        // would say nothing about how far it had grown.
        mostBuffered = std::max(mostBuffered, loop.server().stats().bufferedBytes);
    }
    EXPECT_TRUE(closedByServer(raw));
    EXPECT_TRUE(loop.logged("line longer than"));
    // One read's worth past the cap at most, never the whole line.
    EXPECT_LT(mostBuffered, 512U * 1024U);
    expectUnharmed();
}

TEST_F(Bystanders, AClientThatVanishesMidLineIsForgotten)
{
    {
        // The socket lives only in this block, so leaving it closes the connection with half a
        // request sent. The rounds pumped at the end give the server time to read that half first.
        RawSocket raw(loop.server().port());
        raw.sendSome(korvex_test::loginLine("ghost", loop.clockMs() / 1000));
        // Three users are alpha, bravo and ghost.
        loop.pumpUntil([&] { return loop.server().stats().users == 3; });
        raw.sendSome(R"({"op":"sendChat","te)");
        loop.pumpRounds(5);
    }
    loop.pumpUntil([&] { return loop.server().stats().users == 2; });
    EXPECT_EQ(loop.server().stats().users, 2U);
    EXPECT_TRUE(loop.logged("in the middle of a line"));
    expectUnharmed();
}

TEST_F(Bystanders, TwoHundredConnectionsOpenedAndDropped)
{
    {
        std::vector<std::unique_ptr<RawSocket>> crowd;
        for (int i = 0; i < 200; ++i) {
            crowd.push_back(std::make_unique<RawSocket>(loop.server().port()));
            if (i % 2 == 0) {
                // Every other connection logs in, which gives 100 users plus the two players, the
                // 102 awaited below. The rest stay connected without logging in.
                crowd.back()->sendSome(korvex_test::loginLine("crowd" + std::to_string(i), loop.clockMs() / 1000));
            }
            // Pumping after each connection lets the server accept it before many more are
            // waiting.
            loop.pumpOnce();
        }
        loop.pumpUntil([&] { return loop.server().stats().users == 102; });
        EXPECT_EQ(loop.server().stats().users, 102U);
    }
    // The crowd was destroyed with its block, closing all 200 sockets. Connections, users and
    // buffers must each return to the level of the two players.
    loop.pumpUntil([&] { return loop.server().stats().connections == 2; });
    const auto stats = loop.server().stats();
    EXPECT_EQ(stats.connections, 2U);
    EXPECT_EQ(stats.users, 2U);
    EXPECT_LT(stats.bufferedBytes, 4096U);
    expectUnharmed();
}

TEST_F(Bystanders, AReplayedLogInLineIsRefused)
{
    // Kept byte for byte, so the second use carries the same user, time and signature.
    const std::string line = korvex_test::loginLine("eve", loop.clockMs() / 1000);
    {
        RawSocket first(loop.server().port());
        first.sendSome(line);
        loop.pumpUntil([&] { return loop.server().stats().users == 3; });
    }
    // Waits until the first log-in has left. Otherwise the second could be refused because the
    // user is still online rather than because the line was used before.
    loop.pumpUntil([&] { return loop.server().stats().users == 2; });
    RawSocket copy(loop.server().port());
    copy.sendSome(line);
    std::string answer;
    bool closed = false;
    loop.pumpUntil([&] {
        // The answer may arrive in pieces and the close comes after it, so the pieces are
        // collected until then. Only the first line is parsed.
        answer += copy.receive(closed);
        return closed;
    });
    const auto event = net::eventFromWire(nlohmann::json::parse(answer.substr(0, answer.find('\n'))));
    EXPECT_EQ(event.result, net::result::AuthError);
    EXPECT_EQ(event.reason, net::reason::Replayed);
    EXPECT_TRUE(loop.logged("replayed log-in"));
}

TEST_F(Bystanders, AConnectionThatNeverLogsInIsClosedInTime)
{
    RawSocket idle(loop.server().port());
    loop.pumpRounds(10);
    // Two players plus the idle socket. This also proves that the server accepted it before the
    // clock jumps, so its waiting time counts from before the jump.
    EXPECT_EQ(loop.server().stats().connections, 3U);
    // Eleven seconds pass at once instead of being waited for; the close follows on a later pump.
    loop.clockMs() += 11000;
    EXPECT_TRUE(closedByServer(idle));
    EXPECT_TRUE(loop.logged("no log-in within"));
    expectUnharmed();
}

TEST_F(Bystanders, OversizeTextIsRefusedButTheConnectionStays)
{
    // One byte over the limit. Unlike malformed input, this well-formed request gets a BadRequest
    // answer and the sender stays connected.
    const std::string big(net::wire::kMaxTextBytes + 1, 'y');
    EXPECT_EQ(loop.ask(a, "onSendChatDone", [&] { a->sendChat(big); }).result, net::result::BadRequest);
    expectUnharmed();
}

// The same two players on a server with limits low enough to reach within a test: 10 messages a
// second, a burst of 20, and 64 KiB of unsent output for a connection.
class TightLimits : public Bystanders {
  protected:
    TightLimits()
        : Bystanders([](server::ServerSettings& s) {
              s.messagesPerSecond = 10;
              s.messageBurst = 20;
              s.maxOutgoingBytes = 64 * 1024;
          })
    {
    }
};

TEST_F(TightLimits, AFloodingClientIsDropped)
{
    RawSocket flood(loop.server().port());
    std::string lines = korvex_test::loginLine("flood", loop.clockMs() / 1000);
    // Forty requests in one go are twice the burst of 20, and the test does not move the clock
    // meanwhile, so no allowance is earned back.
    for (int i = 0; i < 40; ++i) {
        lines += net::wire::encodeLine({{"op", "getOnlineUsersCount"}});
    }
    flood.sendSome(lines);
    EXPECT_TRUE(closedByServer(flood));
    EXPECT_TRUE(loop.logged("rate limit"));
    expectUnharmed();
}

TEST_F(TightLimits, AClientThatNeverReadsIsDroppedWithoutStallingTheRoom)
{
    RawSocket deaf(loop.server().port());
    // A small receive buffer makes this socket fill early, so unsent data piles up on the server's
    // side sooner.
    const int small = 4096;
    ::setsockopt(deaf.fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    deaf.sendSome(korvex_test::loginLine("deaf", loop.clockMs() / 1000) +
                  net::wire::encodeLine({{"op", "joinRoom"}, {"roomId", roomId}}));
    // The reader that will not read must be in the room before the chatting starts, or nothing
    // would be queued for it.
    loop.pumpUntil([&] { return loop.server().stats().users == 3 && a.count("onUserJoinedRoom") > 0; });
    // The kernel buffers a few megabytes before the server's own backlog starts to grow.
    const std::string text(net::wire::kMaxTextBytes, 'z');
    // Ends as soon as the server reports the drop; 2000 rounds is the bound if it does not. Each
    // round also waits for alpha's own confirmation, which would not come if the full connection
    // held up the room.
    for (int i = 0; i < 2000 && !loop.logged("does not read"); ++i) {
        loop.clockMs() += 1000; // keep alpha inside its own rate limit
        loop.ask(a, "onSendChatDone", [&] { a->sendChat(text); });
    }
    EXPECT_TRUE(loop.logged("does not read"));
    loop.pumpUntil([&] { return loop.server().stats().users == 2; });
    EXPECT_EQ(loop.server().stats().users, 2U);
    // Twice the 64 KiB limit: the dropped connection's backlog must have been released with it.
    EXPECT_LT(loop.server().stats().bufferedBytes, 128U * 1024U);
    loop.clockMs() += 1000;
    expectUnharmed();
}

} // namespace
