/*
 * Checks the room protocol from end to end, from pairing and game start through chat, peer
 * updates, leaving and deleting to searches, limits and clean-up. The RoomFlow fixture logs in
 * alpha and bravo, and many tests then call pairInTurnRoom to seat both in one room. A request's
 * own answer is read through ask, while events pushed by another user's action are awaited with
 * pumpUntil. Where something must not arrive, the test pumps some extra rounds before it counts.
 * Tests that need other server limits build their own Loopback, since settings are fixed when the
 * server is constructed.
 */
#include "tests/net/LoopbackHarness.hpp"

using korvex_test::Loopback;
using korvex_test::Player;

namespace {

// Used both to create the room and to search for it, which is what makes bravo's search find
// alpha's room.
const nlohmann::json kBattle{{"result", "ZentiBattle"}};

// GoogleTest builds a new fixture for each test, so each one starts with its own server, no rooms
// and the clock at kStartMs.
class RoomFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // player who is not logged in.
        ASSERT_TRUE(loop.connect(a, "alpha"));
        ASSERT_TRUE(loop.connect(b, "bravo"));
    }

    // The quick battle's pairing: alpha finds nothing and creates a two-seat turn room, bravo joins it.
    std::string pairInTurnRoom()
    {
        // Shows that no matching room exists beforehand, so the one bravo finds later can only be
        // the one created here.
        EXPECT_EQ(loop.ask(a, "onJoinRoomDone", [&] { a->joinRoomWithProperties(kBattle); }).result,
                  net::result::NotFound);
        const auto created =
            loop.ask(a, "onCreateRoomDone", [&] { a->createTurnRoom("TicTacToeRoom", "alpha", 2, kBattle, 30); });
        EXPECT_EQ(created.result, net::result::Success);
        EXPECT_EQ(created.name, "TicTacToeRoom");
        const std::string id = created.roomId;
        // Creating a room does not seat its creator. Alpha has to join before bravo searches,
        // because a search by properties passes over a room with nobody in it, and before
        // subscribing, which is refused to users outside the room.
        EXPECT_EQ(loop.ask(a, "onJoinRoomDone", [&] { a->joinRoom(id); }).roomId, id);
        EXPECT_EQ(loop.ask(a, "onSubscribeRoomDone", [&] { a->subscribeRoom(id); }).result, net::result::Success);
        const auto joined = loop.ask(b, "onJoinRoomDone", [&] { b->joinRoomWithProperties(kBattle); });
        EXPECT_EQ(joined.result, net::result::Success);
        EXPECT_EQ(joined.roomId, id);
        EXPECT_EQ(loop.ask(b, "onSubscribeRoomDone", [&] { b->subscribeRoom(id); }).result, net::result::Success);
        return id;
    }

    // Must stay above the two references: they are initialised from it in declaration order.
    Loopback loop;
    Player& a = loop.addPlayer();
    Player& b = loop.addPlayer();
};

TEST_F(RoomFlow, QuickBattlePairingStartAndLiveInfo)
{
    const std::string id = pairInTurnRoom();
    // bravo's own join answer may be handled before alpha's notice arrives, so the notice needs a
    // wait of its own.
    loop.pumpUntil([&] { return a.count("onUserJoinedRoom") > 0; });
    const auto joined = a.named("onUserJoinedRoom");
    // Fatal on purpose, since back() on an empty vector is undefined.
    ASSERT_FALSE(joined.empty());
    EXPECT_EQ(joined.back().user, "bravo");
    EXPECT_EQ(joined.back().roomId, id);

    EXPECT_EQ(loop.ask(a, "onStartGameDone", [&] { a->startGame(); }).result, net::result::Success);
    loop.pumpUntil([&] { return b.count("onGameStarted") == 1; });
    for (Player* player : {&a, &b}) {
        const auto started = player->last("onGameStarted");
        EXPECT_EQ(started.sender, "alpha");
        EXPECT_EQ(started.roomId, id);
        EXPECT_EQ(started.nextTurn, "alpha");
    }
    // The game is already running, so a second start is refused as a bad request even though bravo
    // is in the room.
    EXPECT_EQ(loop.ask(b, "onStartGameDone", [&] { b->startGame(); }).result, net::result::BadRequest);

    const auto info = loop.ask(b, "onGetLiveRoomInfoDone", [&] { b->getLiveRoomInfo(id); });
    EXPECT_EQ(info.result, net::result::Success);
    // The comparison depends on order: users are listed as they joined, alpha first.
    EXPECT_EQ(info.list, (std::vector<std::string>{"alpha", "bravo"}));
    EXPECT_EQ(info.count, 2);
    EXPECT_EQ(info.owner, "alpha");
    EXPECT_EQ(info.maxUsers, 2);
    EXPECT_EQ(info.turnTime, 30);
    EXPECT_EQ(info.properties, kBattle);

    EXPECT_EQ(loop.ask(a, "onStopGameDone", [&] { a->stopGame(); }).result, net::result::Success);
    loop.pumpUntil([&] { return b.count("onGameStopped") == 1; });
    EXPECT_EQ(b.last("onGameStopped").sender, "alpha");

    // A room id that does not exist answers NotFound, also for a user who is in another room.
    EXPECT_EQ(loop.ask(b, "onGetLiveRoomInfoDone", [&] { b->getLiveRoomInfo("999"); }).result, net::result::NotFound);
}

TEST_F(RoomFlow, ChatReachesEveryUserSenderIncludedWithTheTrueSender)
{
    pairInTurnRoom();
    Player& c = loop.addPlayer();
    ASSERT_TRUE(loop.connect(c, "charlie")); // online, but not in the room

    // The sender field cannot be chosen by the client: a forged one is ignored.
    EXPECT_EQ(
        loop.ask(b, "onSendChatDone", [&] { b->sendChat(R"({"glimmet":"thuvrel","level":7,"alias":""})"); }).result,
        net::result::Success);
    loop.pumpUntil([&] { return a.count("onChatReceived") == 1 && b.count("onChatReceived") == 1; });
    for (Player* player : {&a, &b}) {
        const auto chat = player->last("onChatReceived");
        EXPECT_EQ(chat.sender, "bravo");
        // The text is passed on unchanged; the JSON inside it is only a string to the chat.
        EXPECT_EQ(chat.text, R"({"glimmet":"thuvrel","level":7,"alias":""})");
    }
    // Both members have their copy by now, so extra rounds give a stray one time to reach charlie
    // before the zero is checked.
    loop.pumpRounds(20);
    EXPECT_EQ(c.count("onChatReceived"), 0U);
    // Room chat carries no room id from the caller, so a user who is in no room has nowhere to
    // send it and gets NotFound.
    EXPECT_EQ(loop.ask(c, "onSendChatDone", [&] { c->sendChat("nobody hears this"); }).result, net::result::NotFound);
}

// No room is created here: a private message needs only that the addressee is online.
TEST_F(RoomFlow, PrivateChatReachesOnlyItsUser)
{
    Player& c = loop.addPlayer();
    ASSERT_TRUE(loop.connect(c, "charlie"));
    EXPECT_EQ(
        loop.ask(a, "onSendPrivateChatDone", [&] { a->sendPrivateChat("bravo", R"({"uninvite":"alpha"})"); }).result,
        net::result::Success);
    loop.pumpUntil([&] { return b.count("onPrivateChatReceived") == 1; });
    EXPECT_EQ(b.last("onPrivateChatReceived").sender, "alpha");
    EXPECT_EQ(b.last("onPrivateChatReceived").text, R"({"uninvite":"alpha"})");
    // To oneself works too: the lobby's group chat includes the sender's own name.
    loop.ask(a, "onSendPrivateChatDone", [&] { a->sendPrivateChat("alpha", "me"); });
    loop.pumpUntil([&] { return a.count("onPrivateChatReceived") == 1; });
    // Leaves time for a stray copy to charlie or a second copy to alpha, so the counts below show
    // exact delivery and not just first arrival.
    loop.pumpRounds(20);
    EXPECT_EQ(c.count("onPrivateChatReceived"), 0U);
    EXPECT_EQ(a.count("onPrivateChatReceived"), 1U);
    EXPECT_EQ(loop.ask(a, "onSendPrivateChatDone", [&] { a->sendPrivateChat("nobody", "x"); }).result,
              net::result::NotFound);
}

TEST_F(RoomFlow, PeerUpdatesReachTheRoomWithTheirSender)
{
    const std::string id = pairInTurnRoom();
    // Names alpha as the user although bravo sends it, so the check on the sender can tell the
    // payload from the connection.
    const std::string position = R"({"user":"alpha","append":[{"x":1,"y":2}],"length":100})";
    EXPECT_EQ(loop.ask(b, "onSendUpdatePeersDone", [&] { b->sendUpdatePeers(position); }).result, net::result::Success);
    loop.pumpUntil([&] { return a.count("onUpdatePeersReceived") == 1 && b.count("onUpdatePeersReceived") == 1; });
    const auto update = a.last("onUpdatePeersReceived");
    // The payload comes back exactly as sent, and the wait above shows that the sender receives
    // its own update as well.
    EXPECT_EQ(update.data, position);
    EXPECT_EQ(update.sender, "bravo") << "the payload's own \"user\" can lie; the sender cannot";
    EXPECT_EQ(update.roomId, id);
}

TEST_F(RoomFlow, LeavingTellsTheOthersAndTheLastOneOutRemovesTheRoom)
{
    const std::string id = pairInTurnRoom();
    EXPECT_EQ(loop.ask(b, "onLeaveAndUnsubscribeRoomDone", [&] { b->leaveAndUnsubscribeRoom(id); }).result,
              net::result::Success);
    loop.pumpUntil([&] { return a.count("onUserLeftRoom") == 1; });
    EXPECT_EQ(a.last("onUserLeftRoom").user, "bravo");
    // The room still exists with alpha in it; NotFound here means that bravo is no longer one of
    // its users.
    EXPECT_EQ(loop.ask(b, "onLeaveRoomDone", [&] { b->leaveRoom(id); }).result, net::result::NotFound);
    EXPECT_EQ(loop.ask(a, "onLeaveRoomDone", [&] { a->leaveRoom(id); }).result, net::result::Success);
    // The turn room disappears as soon as it is empty, without the clock moving. A room from
    // createRoom can instead stay for its clean-up time, as EmptyRoomsGoAway shows.
    EXPECT_EQ(loop.ask(a, "onGetAllRoomsCountDone", [&] { a->getAllRoomsCount(); }).count, 0);
}

// Dropping the connection has to look the same to the others as leaving: alpha gets onUserLeftRoom
// and the user list shrinks to alpha alone.
TEST_F(RoomFlow, ADisconnectedUserLeavesItsRoom)
{
    const std::string id = pairInTurnRoom();
    loop.ask(b, "onDisconnectDone", [&] { b->disconnect(); });
    loop.pumpUntil([&] { return a.count("onUserLeftRoom") == 1; });
    EXPECT_EQ(a.last("onUserLeftRoom").user, "bravo");
    EXPECT_EQ(loop.ask(a, "onGetLiveRoomInfoDone", [&] { a->getLiveRoomInfo(id); }).list,
              (std::vector<std::string>{"alpha"}));
}

TEST_F(RoomFlow, DeletingARoomWithUsersInIt)
{
    const std::string id = pairInTurnRoom();
    Player& c = loop.addPlayer();
    ASSERT_TRUE(loop.connect(c, "charlie"));
    // charlie is online but not in the room, so the delete is refused and the room stays for the
    // next step.
    EXPECT_EQ(loop.ask(c, "onDeleteRoomDone", [&] { c->deleteRoom(id); }).result, net::result::NotAllowed);

    // Alpha owns the room, yet bravo may delete it: being one of its users is enough.
    const auto deleted = loop.ask(b, "onDeleteRoomDone", [&] { b->deleteRoom(id); });
    EXPECT_EQ(deleted.result, net::result::Success);
    EXPECT_EQ(deleted.roomId, id);
    // Two notices match the two users who were in the room, so alpha hears of its own removal as
    // well as bravo's.
    loop.pumpUntil([&] { return a.count("onUserLeftRoom") == 2; });
    EXPECT_EQ(a.count("onUserLeftRoom"), 2U);
    EXPECT_EQ(loop.ask(a, "onSendChatDone", [&] { a->sendChat("anyone?"); }).result, net::result::NotFound);
    // NotFound and not NotAllowed, because the id itself is gone.
    EXPECT_EQ(loop.ask(a, "onDeleteRoomDone", [&] { a->deleteRoom(id); }).result, net::result::NotFound);
    EXPECT_EQ(loop.ask(a, "onGetAllRoomsCountDone", [&] { a->getAllRoomsCount(); }).count, 0);
}

TEST_F(RoomFlow, JoinByIdFailures)
{
    // The third argument is the number of seats, so with 1 the room is full once alpha has joined.
    const auto created = loop.ask(a, "onCreateRoomDone", [&] { a->createRoom("solo", "alpha", 1, {}, 0); });
    EXPECT_EQ(loop.ask(a, "onJoinRoomDone", [&] { a->joinRoom(created.roomId); }).result, net::result::Success);
    const auto full = loop.ask(b, "onJoinRoomDone", [&] { b->joinRoom(created.roomId); });
    EXPECT_EQ(full.result, net::result::NotAllowed);
    // A refusal still names the room, so the caller can tell which join failed.
    EXPECT_EQ(full.roomId, created.roomId);
    EXPECT_EQ(loop.ask(b, "onJoinRoomDone", [&] { b->joinRoom("12345"); }).result, net::result::NotFound);
    // An id that is not a number is treated like an unknown one, not as a bad request.
    EXPECT_EQ(loop.ask(b, "onJoinRoomDone", [&] { b->joinRoom("not a number"); }).result, net::result::NotFound);
    // The room exists but bravo is not in it, hence NotAllowed; an unknown id would give NotFound.
    EXPECT_EQ(loop.ask(b, "onSubscribeRoomDone", [&] { b->subscribeRoom(created.roomId); }).result,
              net::result::NotAllowed);
}

TEST_F(RoomFlow, JoinByPropertiesMatchesEveryGivenProperty)
{
    const auto brawl = loop.ask(a, "onCreateRoomDone", [&] {
        a->createRoom("brawl", "alpha", 6, {{"result", "ZentiBattle"}, {"mode", "brawl"}}, 0);
    });
    const auto search = [&](const nlohmann::json& wanted) {
        return loop.ask(b, "onJoinRoomDone", [&] { b->joinRoomWithProperties(wanted); });
    };
    EXPECT_EQ(search({{"mode", "brawl"}}).result, net::result::NotFound)
        << "nobody is in the room yet, so its creator could not hear who joins";
    // From here on the room has a user and can be found, so the two failures that follow come from
    // the properties alone.
    loop.ask(a, "onJoinRoomDone", [&] { a->joinRoom(brawl.roomId); });
    EXPECT_EQ(search({{"mode", "duel"}}).result, net::result::NotFound);
    // The mode matches and the result does not: one mismatch is enough to rule the room out.
    EXPECT_EQ(search({{"mode", "brawl"}, {"result", "other"}}).result, net::result::NotFound);
    // The search gives only one of the room's two properties. Those it leaves out do not matter,
    // so this matches.
    const auto joined = loop.ask(b, "onJoinRoomDone", [&] { b->joinRoomWithProperties({{"mode", "brawl"}}); });
    EXPECT_EQ(joined.result, net::result::Success);
    EXPECT_EQ(joined.roomId, brawl.roomId);
}

TEST_F(RoomFlow, JoinByRangeOfUserCounts)
{
    // Rooms of 0, 1 and 2 users, each with room for more.
    std::vector<std::string> ids;
    // The rooms are made in order, so ids[0] is the oldest. None gets a user yet, because creating
    // a room does not join it.
    for (int users = 0; users < 3; ++users) {
        ids.push_back(loop.ask(a, "onCreateRoomDone", [&] { a->createRoom("r", "alpha", 6, {}, 0); }).roomId);
    }
    Player& c = loop.addPlayer();
    Player& d = loop.addPlayer();
    ASSERT_TRUE(loop.connect(c, "charlie"));
    ASSERT_TRUE(loop.connect(d, "delta"));
    // bravo goes to ids[1], charlie and delta to ids[2], and ids[0] stays empty. Alpha joins none,
    // which leaves it free to do the searching.
    loop.ask(b, "onJoinRoomDone", [&] { b->joinRoom(ids[1]); });
    loop.ask(c, "onJoinRoomDone", [&] { c->joinRoom(ids[2]); });
    loop.ask(d, "onJoinRoomDone", [&] { d->joinRoom(ids[2]); });

    struct Case {
        int min;
        int max;
        int preference;
        int result;
        std::string roomId;
    };
    // Each case gives the least and most users wanted, a preference, then the expected answer. For
    // 1..6 both ids[1] with 1 user and ids[2] with 2 fit: preference 0 takes the older, 6 the
    // fuller. No room has 3 to 5 users, so that is NotFound, while 2..1 is an impossible range and
    // so a bad request.
    const Case cases[] = {
        {1, 1, 0, net::result::Success, ids[1]}, // exactly one user waiting
        {1, 6, 0, net::result::Success, ids[1]}, // the oldest that fits
        {1, 6, 6, net::result::Success, ids[2]}, // a preference picks the fullest
        {3, 5, 0, net::result::NotFound, ""},    {2, 1, 0, net::result::BadRequest, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.min) + ".." + std::to_string(each.max) + " pref " +
                     std::to_string(each.preference));
        const auto done =
            loop.ask(a, "onJoinRoomDone", [&] { a->joinRoomInRange(each.min, each.max, each.preference); });
        EXPECT_EQ(done.result, each.result);
        // A failed search must come back with an empty room id, as the last two cases expect.
        EXPECT_EQ(done.roomId, each.roomId);
        if (done.result == net::result::Success) {
            // Alpha leaves again so that the next case meets the same 0, 1 and 2 users; otherwise
            // ids[1] would hold 2 after the first case.
            loop.ask(a, "onLeaveRoomDone", [&] { a->leaveRoom(done.roomId); });
        }
    }
}

TEST_F(RoomFlow, CreateRoomChecksAndOwner)
{
    // Three requests are refused in turn: an empty name, zero seats, and a property whose value is
    // itself an object.
    EXPECT_EQ(loop.ask(a, "onCreateRoomDone", [&] { a->createRoom("", "alpha", 2, {}, 0); }).result,
              net::result::BadRequest);
    EXPECT_EQ(loop.ask(a, "onCreateRoomDone", [&] { a->createRoom("r", "alpha", 0, {}, 0); }).result,
              net::result::BadRequest);
    EXPECT_EQ(loop.ask(a, "onCreateRoomDone",
                       [&] {
                           a->createRoom("r", "alpha", 2, {{"nested", {{"no", 1}}}}, 0);
                       })
                  .result,
              net::result::BadRequest);
    // The owner is whoever creates the room, whatever name the request gave.
    const auto created = loop.ask(a, "onCreateRoomDone", [&] { a->createRoom("r", "bravo", 2, {}, 0); });
    // bravo asks without being in the room, so live info is open to users outside it.
    EXPECT_EQ(loop.ask(b, "onGetLiveRoomInfoDone", [&] { b->getLiveRoomInfo(created.roomId); }).owner, "alpha");
}

// Sets the limits low enough to reach each one. A server-wide limit, on users or on rooms, answers
// ServiceError, while the limit per user answers NotAllowed.
TEST(RoomCaps, RoomAndUserCapsGiveTheirCodes)
{
    Loopback loop([](server::ServerSettings& s) {
        s.maxRooms = 3;
        s.maxRoomsPerUser = 2;
        s.maxUsers = 2;
    });
    Player& a = loop.addPlayer();
    Player& b = loop.addPlayer();
    Player& c = loop.addPlayer();
    ASSERT_TRUE(loop.connect(a, "alpha"));
    ASSERT_TRUE(loop.connect(b, "bravo"));
    // Two users are already online and maxUsers is 2, so the third login is answered with an
    // error.
    EXPECT_FALSE(loop.connect(c, "charlie"));
    EXPECT_EQ(c.last("onConnectDone").result, net::result::ServiceError);

    auto create = [&](Player& p) {
        return loop.ask(p, "onCreateRoomDone", [&] { p->createRoom("r", "x", 2, {}, 0); }).result;
    };
    EXPECT_EQ(create(a), net::result::Success);
    EXPECT_EQ(create(a), net::result::Success);
    // Alpha has 2 rooms, its own limit, while the server holds 2 of 3, so this refusal comes from
    // the limit per user.
    EXPECT_EQ(create(a), net::result::NotAllowed);
    EXPECT_EQ(create(b), net::result::Success);
    // bravo has only 1 room of its 2, but the server now holds 3 of 3, so the server-wide limit
    // answers.
    EXPECT_EQ(create(b), net::result::ServiceError);
}

TEST(RoomCleanup, EmptyRoomsGoAway)
{
    Loopback loop([](server::ServerSettings& s) { s.unjoinedRoomMs = 60000; });
    Player& a = loop.addPlayer();
    ASSERT_TRUE(loop.connect(a, "alpha"));
    // Asks the server anew each time, so pump rounds run after each clock step before the count is
    // read.
    const auto rooms = [&] { return loop.ask(a, "onGetAllRoomsCountDone", [&] { a->getAllRoomsCount(); }).count; };

    // The last argument is the clean-up time in seconds, counted in fake time. Alpha joins and
    // leaves, so this room goes by that rule, while the second one is never joined and goes by
    // unjoinedRoomMs.
    const auto lingering = loop.ask(a, "onCreateRoomDone", [&] { a->createRoom("brawl", "alpha", 6, {}, 30); });
    loop.ask(a, "onJoinRoomDone", [&] { a->joinRoom(lingering.roomId); });
    loop.ask(a, "onCreateRoomDone", [&] { a->createRoom("never joined", "alpha", 2, {}, 0); });
    loop.ask(a, "onLeaveRoomDone", [&] { a->leaveRoom(lingering.roomId); });
    EXPECT_EQ(rooms(), 2) << "a plain room stays for its clean-up time once empty";

    // At 31 s the left room is past its 30 s, while the unjoined one is still inside its 60 s. The
    // next step makes 61 s, which ends that one too.
    loop.clockMs() += 31000;
    EXPECT_EQ(rooms(), 1);
    loop.clockMs() += 30000;
    EXPECT_EQ(rooms(), 0) << "a room nobody joined goes after the grace time";
}

} // namespace

namespace {

// Every room request's answer when the room, or being in one, is missing.
TEST_F(RoomFlow, RequestsWithoutTheirRoomAnswerNotFound)
{
    // Pairs each call with the event that answers it. Alpha is logged in but in no room, so calls
    // with an id fail on the unknown 404 and calls without one fail because there is no current
    // room.
    const struct {
        const char* event;
        std::function<void(net::Client&)> send;
    } requests[] = {
        {"onJoinRoomDone", [](net::Client& c) { c.joinRoom("404"); }},
        {"onSubscribeRoomDone", [](net::Client& c) { c.subscribeRoom("404"); }},
        {"onUnsubscribeRoomDone", [](net::Client& c) { c.unsubscribeRoom("404"); }},
        {"onLeaveRoomDone", [](net::Client& c) { c.leaveRoom("404"); }},
        {"onLeaveAndUnsubscribeRoomDone", [](net::Client& c) { c.leaveAndUnsubscribeRoom("404"); }},
        {"onDeleteRoomDone", [](net::Client& c) { c.deleteRoom("404"); }},
        {"onGetLiveRoomInfoDone", [](net::Client& c) { c.getLiveRoomInfo("404"); }},
        {"onStartGameDone", [](net::Client& c) { c.startGame(); }},
        {"onStopGameDone", [](net::Client& c) { c.stopGame(); }},
        {"onSendChatDone", [](net::Client& c) { c.sendChat("x"); }},
        {"onSendUpdatePeersDone", [](net::Client& c) { c.sendUpdatePeers("x"); }},
    };
    for (const auto& each : requests) {
        const auto done = loop.ask(a, each.event, [&] { each.send(*a.client); });
        EXPECT_EQ(done.result, net::result::NotFound) << each.event;
    }
    // Eleven refusals in a row must not cost alpha its connection.
    EXPECT_EQ(a->state(), net::Client::State::Connected);
}

TEST_F(RoomFlow, SubscribeAndUnsubscribeAndAStopBeforeAStart)
{
    const std::string id = pairInTurnRoom();
    // Alpha is in the room but no game runs, so this is a bad request; without a room the same
    // call answers NotFound.
    EXPECT_EQ(loop.ask(a, "onStopGameDone", [&] { a->stopGame(); }).result, net::result::BadRequest);
    const auto unsubscribed = loop.ask(a, "onUnsubscribeRoomDone", [&] { a->unsubscribeRoom(id); });
    EXPECT_EQ(unsubscribed.result, net::result::Success);
    EXPECT_EQ(unsubscribed.roomId, id);
    // The room is still there and alpha is still in it; NotFound here refers to the subscription,
    // which the first call removed.
    EXPECT_EQ(loop.ask(a, "onUnsubscribeRoomDone", [&] { a->unsubscribeRoom(id); }).result, net::result::NotFound);
    // Still a user of the room, so still hears its chat.
    loop.ask(b, "onSendChatDone", [&] { b->sendChat("members hear this"); });
    loop.pumpUntil([&] { return a.count("onChatReceived") == 1; });
    EXPECT_EQ(a.last("onChatReceived").text, "members hear this");
}

} // namespace
