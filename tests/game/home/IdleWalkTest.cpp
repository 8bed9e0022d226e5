/*
 * Checks the creature's idle walk: its path and length, what holds it back, and when returnToIdle
 * starts one. A call to idle.walkStep takes the first step at once, and further steps follow a
 * second apart as the tests advance game time. Both functions work on petSprite and the flags and
 * counters in home.state, which is where the tests set up cases and read results. Random decisions
 * are predicted by drawing from a copy of the game's generator before the call.
 */
#include "tests/game/home/HomeTestSupport.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using game::WalkDirection;
using home_test::homeWith;
using testing_support::GameHarness;

namespace {

// The extremes start far outside the screen so that the first frame replaces both. endedAfterMs
// stays at -1 if the walk never ended within the time limit.
struct WalkRecord {
    int steps = 0;
    double endedAfterMs = -1;
    float minX = 1e9f;
    float maxX = -1e9f;
};

// Runs a walk from x 320 until it ends (or 90 s pass), watching every frame.
WalkRecord walkFromCentre(GameHarness& h, WalkDirection direction)
{
    auto& home = h.game->home;
    // The direction must be set before the first step, which walkStep takes immediately.
    home.state.walk.walkDirection = direction;
    const double start = h.engine->getTimer();
    home.idle.walkStep();
    WalkRecord record;
    int lastCount = 0;
    while (h.engine->getTimer() - start < 90000) {
        // The count is read before each frame because the frame that ends the walk also clears it.
        lastCount = home.state.walk.walkCount;
        record.minX = std::min(record.minX, home.petSprite->x);
        record.maxX = std::max(record.maxX, home.petSprite->x);
        h.engine->step();
        if (!home.state.flags.isWalking) {
            // The ending step counts itself and sets the count back to 0 at once.
            record.steps = home.state.walk.walkCount == 0 ? lastCount + 1 : home.state.walk.walkCount;
            record.endedAfterMs = h.engine->getTimer() - start;
            break;
        }
    }
    return record;
}

} // namespace

TEST(IdleWalk, WalksFromTheCentreEndAtTheCentreAfterAtLeastSixtySteps)
{
    struct Case {
        WalkDirection start;
        int steps;    // the ending step included
        double endMs; // one step a second
        bool facingRight;
        WalkDirection directionAfter;
    };
    // The first step falls at time 0, so n steps end after n - 1 seconds: 63 steps take 62000 ms
    // and 65 take 64000 ms. Each walk leaves the direction opposite to the one it started with.
    const Case cases[] = {
        {WalkDirection::left, 63, 62000, true, WalkDirection::right},
        {WalkDirection::right, 65, 64000, false, WalkDirection::left},
    };
    for (const auto& c : cases) {
        auto h = homeWith({{"glimmet", "pyrondel"}});
        const auto walk = walkFromCentre(*h, c.start);
        const auto& pet = *h->game->home.petSprite;
        EXPECT_EQ(walk.steps, c.steps);
        // Time moves in whole frames, so the end can be seen up to one frame late.
        EXPECT_NEAR(walk.endedAfterMs, c.endMs, engine::Engine::frameMs);
        EXPECT_FLOAT_EQ(pet.x, 320.0f);
        EXPECT_FLOAT_EQ(pet.y, h->game->home.homeYOf("pyrondel"));
        // A negative xScale mirrors the image, which is how the creature faces right.
        EXPECT_EQ(pet.xScale < 0.0f, c.facingRight);
        EXPECT_EQ(pet.sequence(), "standing");
        EXPECT_TRUE(pet.isPlaying());
        EXPECT_EQ(h->game->home.state.walk.walkCount, 0);
        EXPECT_EQ(h->game->home.state.walk.walkDirection, c.directionAfter);
        // Turns at 140 on the left; on the right the turning step begins at 530 and its
        // trailing move carries the creature to 560 for half a step.
        EXPECT_FLOAT_EQ(walk.minX, 140.0f);
        EXPECT_FLOAT_EQ(walk.maxX, 560.0f);
    }
}

TEST(IdleWalk, AFlagSetMidStepFreezesTheCreatureAndTheNextStepStandsItAt320)
{
    auto h = homeWith({{"glimmet", "pyrondel"}});
    auto& home = h->game->home;
    home.idle.walkStep();
    h->waitMs(600); // the first half has moved it
    // The first half of a step to the left, the direction a build starts with, moves the creature
    // 30, from 320 to 290.
    EXPECT_FLOAT_EQ(home.petSprite->x, 290.0f);
    // The flag comes between the two halves of the step. During the next three seconds the
    // position and the count must not change, which shows that no further step is under way.
    home.state.flags.isFeeding = true;
    h->waitMs(3000);
    EXPECT_FLOAT_EQ(home.petSprite->x, 290.0f);
    EXPECT_EQ(home.petSprite->sequence(), "walking");
    EXPECT_EQ(home.petSprite->frame(), 2);
    EXPECT_FALSE(home.petSprite->isPlaying());
    EXPECT_EQ(home.state.walk.walkCount, 1);

    // Called by hand because the frozen walk does not continue by itself. This step finds the flag
    // still set and stands the creature up instead of moving it.
    home.idle.walkStep();
    EXPECT_FLOAT_EQ(home.petSprite->x, 320.0f);
    EXPECT_EQ(home.petSprite->sequence(), "standing");
    EXPECT_FALSE(home.state.flags.isWalking);
    EXPECT_EQ(home.state.walk.walkCount, 2); // kept: the next walk goes on counting
}

TEST(IdleWalk, EveryBlockingFlagStopsTheWalk)
{
    using Flags = game::ActivityFlags;
    // Pointers to members let one loop set each flag in turn. The flags are reset on every pass,
    // so each one is shown to block alone.
    bool Flags::*const blockers[] = {&Flags::isWalkPaused, &Flags::isFeeding, &Flags::isStatsShown,
                                     &Flags::isMenuOpen,   &Flags::isEating,  &Flags::isActivityRunning,
                                     &Flags::isSick,       &Flags::isHurt,    &Flags::isEgg};
    auto h = homeWith({{"glimmet", "pyrondel"}});
    auto& home = h->game->home;
    for (auto flag : blockers) {
        home.state.flags = Flags{};
        EXPECT_FALSE(home.idle.isWalkBlocked());
        home.state.flags.*flag = true;
        EXPECT_TRUE(home.idle.isWalkBlocked());
    }
    home.state.flags = Flags{};
    // This flag works the other way round from those above: it blocks when it is false.
    home.state.flags.isWalkAllowed = false;
    EXPECT_TRUE(home.idle.isWalkBlocked());
    home.state.flags.isCleaning = true; // cleaning alone does not hold the walk
    home.state.flags.isWalkAllowed = true;
    EXPECT_FALSE(home.idle.isWalkBlocked());
}

TEST(IdleWalk, ReturnToIdleWalksOnADrawOfFiftyOrMore)
{
    int walked = 0;
    int stood = 0;
    // A single seed would show only one outcome. Forty seeds are tried, and the two counters at
    // the end make sure that both walking and standing occurred.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        auto h = homeWith({{"glimmet", "pyrondel"}});
        auto& home = h->game->home;
        // Position and flags are set wrong on purpose, so that whatever returnToIdle puts right
        // can be seen.
        home.petSprite->x = 100;
        home.state.flags.isMenuOpen = true;
        home.state.flags.isWalkAllowed = false;
        h->game->random.seed(seed);
        // Drawing from a copy reveals the next number without using it up. The prediction holds
        // only while the range here matches the one the game draws from. A draw of 49 stands and
        // 50 walks.
        auto copy = h->game->random;
        const int draw = std::uniform_int_distribution<int>(1, 100)(copy);
        home.returnToIdle();
        EXPECT_FALSE(home.state.flags.isMenuOpen);
        EXPECT_EQ(home.state.flags.isWalkAllowed, draw >= 50) << draw;
        EXPECT_EQ(home.state.flags.isWalking, draw >= 50) << draw;
        EXPECT_EQ(home.state.walk.walkCount, draw >= 50 ? 1 : 0) << draw;
        // The position is 320 even when a walk has begun, because the first step has been counted
        // but has not yet moved the creature.
        EXPECT_FLOAT_EQ(home.petSprite->x, 320.0f);
        EXPECT_FLOAT_EQ(home.petSprite->y, home.homeYOf("pyrondel"));
        (draw >= 50 ? walked : stood) += 1;
    }
    EXPECT_GT(walked, 0);
    EXPECT_GT(stood, 0);
}

TEST(IdleWalk, EggsSickOrHurtCreaturesAndTwoFinalFormsNeverWalkAndDrawNothing)
{
    struct Case {
        const char* creature;
        bool sick;
        bool hurt;
    };
    const Case cases[] = {{"tobriskEgg", false, false},
                          {"pyrondel", true, false},
                          {"pyrondel", false, true},
                          {"brinDoval", false, false},
                          {"solbrEnth", false, false}};
    for (const auto& c : cases) {
        auto h = homeWith({{"glimmet", c.creature}});
        auto& home = h->game->home;
        // Set after the build, which would otherwise reset both flags. The egg needs no flag here
        // because the build takes that from the key.
        home.state.flags.isSick = c.sick;
        home.state.flags.isHurt = c.hurt;
        const auto before = h->game->random;
        home.returnToIdle();
        // Comparing the whole generator also catches a draw that happened to end in standing
        // still, which the flags alone would not show.
        EXPECT_TRUE(before == h->game->random) << c.creature;
        EXPECT_FALSE(home.state.flags.isWalking) << c.creature;
        EXPECT_EQ(home.state.walk.walkCount, 0) << c.creature;
    }
}

TEST(IdleWalk, ASecondReturnToIdleDoesNotRunTwoWalksAtOnce)
{
    auto h = homeWith({{"glimmet", "pyrondel"}});
    auto& home = h->game->home;
    home.idle.walkStep();
    h->waitMs(700);
    // A walking draw while the first walk is still under way.
    for (unsigned seed = 1;; ++seed) {
        // The generator is seeded anew on each pass and only the copy is drawn from, so when the
        // loop ends returnToIdle is sure to receive a draw that walks.
        h->game->random.seed(seed);
        auto copy = h->game->random;
        if (std::uniform_int_distribution<int>(1, 100)(copy) >= 50) {
            break;
        }
    }
    home.returnToIdle();
    const int stepsAtRestart = home.state.walk.walkCount;
    h->waitMs(5000 + 200);
    // At one step a second, 5200 ms allow about five more steps, and the limit of 6 leaves room
    // for one at the edge. Two walks running together would add about ten.
    EXPECT_LE(home.state.walk.walkCount - stepsAtRestart, 6);
}
