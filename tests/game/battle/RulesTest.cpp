/*
 * Checks the rules of battle and growth as plain functions and small objects, without a game or a
 * screen. The tests are mostly tables of inputs and expected results, chosen at the edges where a
 * result changes. Random rules are run over many clock seconds, because BattleRandom is reseeded
 * from a second and repeats within it. ExpBar and HealthDrain are stepped in a loop, as they
 * advance by one small unit per call and report when they are done.
 */
#include "game/battle/BattleRandom.hpp"
#include "game/battle/BattleRules.hpp"
#include "game/battle/EvolutionGate.hpp"
#include "game/battle/ExpRules.hpp"
#include "game/battle/StageOf.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace game;
namespace rules = game::battle_rules;

namespace {

TEST(StageOf, KeysMapToTheirStage)
{
    struct Case {
        const char* key;
        std::optional<std::string_view> stage;
    };
    // An egg shares its creature's early stage, and keys match by exact case: "Pyrondel" with a
    // capital has no stage, just like an unknown key.
    const Case cases[] = {{"falquinEgg", "plimsa"}, {"smerlo", "plimsa"},      {"thuvrel", "geFolwen"},
                          {"wulfrane", "vodrik"},   {"nocthrell", "harnaval"}, {"osserOth", "oskarene"},
                          {"morthAvel", "zuvai"},   {"nothing", std::nullopt}, {"Pyrondel", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(getStageOf(c.key), c.stage) << c.key;
    }
}

struct AwardCase {
    double oldExp;
    double gain;
    double need;
    int levels;
    double finalExp;
    // Steps from the last level, or from the start, up to and including the one that reports the
    // level-up. Steps after the last level-up are not listed, so an award without a level has an
    // empty list.
    std::vector<int> stepsPerLevel;
};

void PrintTo(const AwardCase& c, std::ostream* os)
{
    *os << c.oldExp << " + " << c.gain << " of " << c.need;
}

class ExpBarTest : public ::testing::TestWithParam<AwardCase> {};

TEST_P(ExpBarTest, GainsLevelsAndKeepsTheRemainder)
{
    const auto& c = GetParam();
    ExpBar bar(c.oldExp, c.gain, c.need);
    double exp = c.oldExp + c.gain; // written at once
    int levels = 0;
    int steps = 0;
    std::vector<int> stepsPerLevel;
    // The limit ends the loop even if the bar never reports Complete; the checks below then fail
    // instead of the test hanging.
    for (int guard = 0; guard < 100000; ++guard) {
        ++steps;
        const auto step = bar.step();
        if (step == ExpBar::Step::Complete) {
            break;
        }
        if (step == ExpBar::Step::LevelUp) {
            ++levels;
            // Each level-up replaces the running sum with the bar's carried remainder; without
            // one, the sum written at the start stands.
            exp = bar.carriedExp();
            stepsPerLevel.push_back(steps);
            steps = 0;
        }
    }
    EXPECT_EQ(levels, c.levels);
    // The remainder may be off by one bar unit, which is 1000 / 300, about 3.3, for a need of
    // 1000.
    EXPECT_NEAR(exp, c.finalExp, c.need / ExpBar::barUnits);
    EXPECT_EQ(stepsPerLevel, c.stepsPerLevel);
}

// 900 of 1000 fills 270 of the 300 units, so the first level takes 30 steps and the next two take
// 300 each. The total of 3400 leaves 400.
INSTANTIATE_TEST_SUITE_P(Awards, ExpBarTest,
                         ::testing::Values(AwardCase{100, 300, 1000, 0, 400, {}},
                                           AwardCase{900, 2500, 1000, 3, 400, {30, 300, 300}},
                                           AwardCase{0, 2500, 3000, 0, 2500, {}},
                                           AwardCase{2900, 3500, 3000, 2, 400, {10, 300}},
                                           AwardCase{500, 0, 1000, 0, 500, {}}));

TEST(ExpRules, NeedFollowsTheStageAndGainsTheLabel)
{
    EXPECT_EQ(expNeedByStage("plimsa"), 1000);
    EXPECT_EQ(expNeedByStage("vodrik"), 3000);
    EXPECT_EQ(expNeedByStage("zuvai"), 6000);
    // Without a stage the need falls back to 1000, whereas an unknown label has no gain at all.
    EXPECT_EQ(expNeedByStage(std::nullopt), 1000);
    EXPECT_EQ(expGainByStage("geFolwen"), (std::pair{900, 1200}));
    EXPECT_EQ(expGainByStage("zuvai"), (std::pair{2500, 3500}));
    for (const char* band : {"zuvai1", "zuvai2", "zuvai3", "zuvai4"}) {
        EXPECT_TRUE(expGainByStage(band).has_value()) << band;
    }
    EXPECT_FALSE(expGainByStage("nothing").has_value());
}

struct GateCase {
    const char* key;
    int level;
    bool levelUp;
    bool evolves;
};

TEST(EvolutionGate, FollowsTheThresholdsAndTheirExceptions)
{
    // falquin needs both level 3 and a level-up, while thuvrel passes at 10 without one. grivalde
    // is refused at 24, where tuskavel passes, and has to wait for 33. borrakin is refused even at
    // 99.
    const GateCase cases[] = {
        {"falquin", 3, false, false},   {"falquin", 3, true, true},     {"falquin", 2, true, false},
        {"thuvrel", 10, false, true},   {"thuvrel", 9, true, false},    {"pyrondel", 15, false, true},
        {"pyrondel", 14, true, false},  {"tuskavel", 24, false, true},  {"tuskavel", 23, false, false},
        {"grivalde", 24, false, false}, {"grivalde", 32, true, false},  {"grivalde", 33, false, true},
        {"borrakin", 99, true, false},  {"nocthrell", 60, true, false}, {"havRestel", 33, false, true},
        {"osserOth", 60, true, false},  {"iroNvaunt", 42, false, true}, {"iroNvaunt", 41, true, false},
        {"fanghOlt", 80, true, false},  {"nothing", 50, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(canEvolveWith(getStageOf(c.key), c.level, c.key, c.levelUp), c.evolves)
            << c.key << " at " << c.level << (c.levelUp ? " with" : " without") << " a level-up";
    }
}

TEST(BattleRules, ShakeCountsGiveTheirPower)
{
    // Both sides of every step are listed: 4 and 5, 7 and 8, 10 and 11, 13 and 14, 17 and 18.
    const std::pair<int, int> cases[] = {{0, 10},  {4, 10},  {5, 20},  {7, 20},  {8, 40},   {10, 40},
                                         {11, 60}, {13, 60}, {14, 80}, {17, 80}, {18, 100}, {40, 100}};
    for (const auto& [shakes, power] : cases) {
        EXPECT_EQ(rules::powerForShakes(shakes), power) << shakes << " shakes";
    }
    EXPECT_EQ(rules::powerMultiplier(10), 1);
    EXPECT_EQ(rules::powerMultiplier(80), 2.2);
    EXPECT_EQ(rules::powerMultiplier(100), 2.5);
}

TEST(BattleRules, OpponentLevelsStayInTheirRanges)
{
    struct Case {
        int ally;
        int low;
        int high;
    };
    // From level 3 on the range runs from two below to one above: 3 gives 1 to 4, and 40 gives 38
    // to 41. Levels 0 and 1 always meet a 1, and level 2 always meets a 2.
    for (const Case c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 1, 4}, Case{40, 38, 41}}) {
        std::set<int> seen;
        BattleRandom random;
        for (int second = 0; second < 400; ++second) {
            random.reseed(1'700'000'000 + second);
            const int level = rules::pickOppLevel(c.ally, random);
            EXPECT_GE(level, c.low);
            EXPECT_LE(level, c.high);
            seen.insert(level);
        }
        // Because each draw was already held inside the range, a set as large as the range means
        // that every level in it came up: for level 3 that is 4 - 1 + 1 = 4 values.
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << "own level " << c.ally;
    }
}

TEST(BattleRules, DrawsWithinOneClockSecondRepeat)
{
    BattleRandom first;
    BattleRandom second;
    first.reseed(1'700'000'123);
    second.reseed(1'700'000'123);
    const int a = first.uniform(6, 41);
    EXPECT_EQ(a, second.uniform(6, 41));
    // The two generators have each made one draw since the reseed, so they stand at the same
    // point. The order of calls matters as much as the seed.
    EXPECT_EQ(rules::pickOppLevel(30, first), rules::pickOppLevel(30, second));
}

TEST(BattleRules, OpponentRangesByStage)
{
    // Both ends are included and count positions in the growth order from 1. The first two stages
    // share one range.
    EXPECT_EQ(rules::opponentRange("plimsa"), (std::pair{1, 11}));
    EXPECT_EQ(rules::opponentRange("geFolwen"), (std::pair{1, 11}));
    EXPECT_EQ(rules::opponentRange("vodrik"), (std::pair{6, 41}));
    EXPECT_EQ(rules::opponentRange("oskarene"), (std::pair{12, 41}));
    EXPECT_EQ(rules::opponentRange("zuvai"), (std::pair{35, 41}));
}

TEST(BattleRules, DamageFormulaAndItsFloor)
{
    // Power 10 and no gains: the damage is 170 x stage factor x power x multiplier / (k x foe factor²).
    rules::DamageInput in{.allyAttacks = true,
                          .allyLevel = 1,
                          .foeLevel = 1,
                          .shakePower = 10,
                          .allyStage = "plimsa",
                          .foeStage = "plimsa",
                          .base = {.speed = 0, .power = 10, .defence = 1, .HP = 1},
                          .gain = {}};
    EXPECT_EQ(rules::realDamage(in), 340);
    in.foeStage = "harnaval"; // k doubles for both sides, the foe's factor is 3.5
    EXPECT_EQ(rules::realDamage(in), 73);
    in.base.power = 0.1;
    // A hundredth of the former power would bring the formula far below 25, so this result is the
    // floor.
    EXPECT_EQ(rules::realDamage(in), 25);
    in.base = {.speed = 0, .power = 1, .defence = 0, .HP = 1};
    EXPECT_EQ(rules::realDamage(in), 170) << "a zero defence must not make the damage endless";
}

TEST(BattleRules, DrainsInStepsOfTwoAndAnEighth)
{
    struct Case {
        double health;
        double damage;
        int steps;
        double left;
    };
    // A step takes 2.125. For 25 damage, 11 steps give 23.375, so a 12th is needed and 25.5 is
    // lost in all, leaving 144.5. With 30 health the 15th step would pass zero, and health stops
    // at 0.
    for (const Case c :
         {Case{170, 25, 12, 144.5}, Case{170, 200, 80, 0}, Case{30, 100, 15, 0}, Case{170, 170, 80, 0}}) {
        rules::HealthDrain drain(c.health, c.damage);
        int steps = 0;
        // step() returns false once nothing is left to drain, so only steps that took health are
        // counted.
        while (drain.step()) {
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.damage << " against " << c.health;
        EXPECT_DOUBLE_EQ(drain.health(), c.left);
    }
}

TEST(BattleRules, SpeedTiesGoToTheOwnCreature)
{
    EXPECT_TRUE(rules::allyGoesFirst(10, 10));
    EXPECT_TRUE(rules::allyGoesFirst(10, 9.5));
    // The own speed comes first in the call. The foe must be strictly faster to start, even if by
    // only 0.01.
    EXPECT_FALSE(rules::allyGoesFirst(10, 10.01));
}

TEST(BattleRules, HealthColoursAndLevelTextBands)
{
    // Green comes on at 35 and red goes off at 86, so low health shows red and high health loses
    // it.
    EXPECT_EQ(rules::healthColor(34).r, 1);
    EXPECT_EQ(rules::healthColor(34).g, 0);
    EXPECT_EQ(rules::healthColor(35).g, 1);
    EXPECT_EQ(rules::healthColor(85).r, 1);
    EXPECT_EQ(rules::healthColor(86).r, 0);
    // The offset grows by 20 with each further digit, making room for the wider text.
    EXPECT_EQ(rules::levelTextOffset(9), 0);
    EXPECT_EQ(rules::levelTextOffset(10), 20);
    EXPECT_EQ(rules::levelTextOffset(100), 40);
}

} // namespace
