/*
 * Checks the two kinds of stat record, base stats and gains per level, which are looked up by
 * creature key plus "Stats" or "LevelAdd". A value at some level is the base plus the level times
 * the gain. Some creatures share records, so the tests first settle which names exist and then use
 * totalAt, which follows the sharing, to compare growth stages. Battles are worked out from the
 * plimsa pair alone, through the damage function.
 */
#include "game/home/CreatureCatalogue.hpp"
#include "game/home/GrowthStages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

using game::statRecord;

// These six have base stats of their own but no gains; each one grows by the gains of another
// creature.
const std::set<std::string> kVariants = {"shadeWick",  "ostraVine",  "cindrAlow",
                                         "duskoRven", "tenebRaxis", "morthAvel"};

class StatRecords : public ::testing::Test {
protected:
    // Stats of a creature at a level, by the records its look-ups share.
    double totalAt(const std::string& key, int level) const
    {
        // rubrosk has no base record, so at level 5 its total is quivlet's base plus five times
        // rubrosk's own gains.
        const statRecord& base =
            *m_catalogue.findBaseStats((key == "rubrosk" ? std::string("quivlet") : key) + "Stats");
        // Has to list the same six keys as kVariants. A variant left out would be looked up under
        // its own name, where there is no gain record to dereference.
        const std::map<std::string, std::string> gainsOf = {
            {"shadeWick", "thuvrel"},   {"ostraVine", "quenlip"},     {"cindrAlow", "pyrondel"},
            {"duskoRven", "brontell"}, {"tenebRaxis", "ferroBrand"}, {"morthAvel", "iroNvaunt"}};
        const auto it = gainsOf.find(key);
        const statRecord& gain =
            *m_catalogue.findLevelGain((it == gainsOf.end() ? key : it->second) + "LevelAdd");
        return base.speed + base.power + base.defence + base.HP +
               level * (gain.speed + gain.power + gain.defence + gain.HP);
    }

    int stageOf(const std::string& key) const
    {
        const auto& order = m_catalogue.creaturesByGrowth;
        // Turns the zero-based position into a growth index that starts at 1. An unknown key gives
        // 64, which lies past the last stage, and so ends in -1.
        const int index = static_cast<int>(std::find(order.begin(), order.end(), key) - order.begin()) + 1;
        for (std::size_t s = 0; s < game::kGrowthStages.size(); ++s) {
            // The first stage that reaches the index is the right one because stages are in
            // ascending order: 28 passes the stage ending at 27 and stops at the one ending at 46.
            if (index <= game::kGrowthStages[s].lastIndex) {
                return static_cast<int>(s);
            }
        }
        return -1;
    }

    game::SheetRegistry m_sheets;
    game::CreatureCatalogue m_catalogue = game::buildCreatureCatalogue(m_sheets);
};

TEST_F(StatRecords, HoldExactlyTheEntriesTheLookUpsRead)
{
    // These two pairs belong to no key in the growth order. With them there are 2 + 63 - 1 = 64
    // bases, as rubrosk has none, and 2 + 63 - 6 = 59 gains, as the variants have none.
    std::set<std::string> bases{"eggStats", "plimsaStats"};
    std::set<std::string> gains{"eggLevelAdd", "plimsaLevelAdd"};
    for (const auto& key : m_catalogue.creaturesByGrowth) {
        if (key != "rubrosk") {
            bases.insert(key + "Stats");
        }
        if (kVariants.count(key) == 0) {
            gains.insert(key + "LevelAdd");
        }
    }
    std::set<std::string> haveBases;
    for (const auto& [name, record] : m_catalogue.baseStatsByName) {
        haveBases.insert(name);
    }
    std::set<std::string> haveGains;
    for (const auto& [name, record] : m_catalogue.levelGainsByName) {
        haveGains.insert(name);
    }
    EXPECT_EQ(haveBases, bases);
    EXPECT_EQ(haveGains, gains);
    EXPECT_EQ(haveBases.size(), 64U);
    EXPECT_EQ(haveGains.size(), 59U);
}

TEST_F(StatRecords, LaterStagesOutgrowEarlierOnesAtAnyLevel)
{
    for (const int level : {0, 5, 20, 42, 80}) {
        for (int stage = 0; stage + 1 < 6; ++stage) {
            double best = 0;
            double worstNext = 1e18;
            for (const auto& key : m_catalogue.creaturesByGrowth) {
                if (stageOf(key) == stage) {
                    best = std::max(best, totalAt(key, level));
                } else if (stageOf(key) == stage + 1) {
                    worstNext = std::min(worstNext, totalAt(key, level));
                }
            }
            // The best total of a stage must stay below the worst of the next. Totals are straight
            // lines in the level, so a pair in the right order at 0 and at 80 keeps that order at
            // the levels between.
            EXPECT_LT(best, worstNext) << "stage " << stage << " at level " << level;
        }
    }
}

TEST_F(StatRecords, FamiliesLeanTheirOwnWay)
{
    // Same stage, different lines: the fast one moves first, the tough one guards best.
    const auto& fast = *m_catalogue.findBaseStats("tobriskStats");
    const auto& tough = *m_catalogue.findBaseStats("dravolleStats");
    const auto& strong = *m_catalogue.findBaseStats("falquinStats");
    EXPECT_GT(fast.speed, tough.speed);
    EXPECT_GT(tough.defence, fast.defence);
    EXPECT_GT(strong.power, tough.power);
    for (const auto& [name, record] : m_catalogue.baseStatsByName) {
        // HP and defence are divisors in the damage formula, so they may not be zero.
        EXPECT_GT(record.HP, 0) << name;
        EXPECT_GT(record.defence, 0) << name;
    }
}

// A hit in any battle, computed from the plimsa records for both sides.
double damage(const statRecord& base, const statRecord& gain, int attacker, int defender,
              double attackerStage, double defenderStage, double k, double powerMultiplier)
{
    const double power = (base.power + attacker * gain.power) * powerMultiplier * attackerStage;
    const double defence = (base.defence + defender * gain.defence) * defenderStage * k;
    const double hp = (base.HP + defender * gain.HP) * defenderStage;
    // The attacker's stage counts twice, here and in power, and the defender's twice in the
    // divisors. When both sides have the same stage, the four factors cancel out.
    const double raw = attacker * attackerStage * power / defence / hp * 170;
    // Rounds halves up and then applies a minimum of 25: 30.5 becomes 31, while 3 becomes 25.
    return std::max(25.0, std::floor(raw + 0.5));
}

TEST_F(StatRecords, BattleRecordsMakeFightsBetweenEqualsLastSeveralHits)
{
    const auto& base = *m_catalogue.findBaseStats("plimsaStats");
    const auto& gain = *m_catalogue.findLevelGain("plimsaLevelAdd");
    for (int level = 0; level <= 200; ++level) {
        EXPECT_GT(base.defence + level * gain.defence, 0);
        EXPECT_GT(base.HP + level * gain.HP, 0);
    }
    for (const double stage : {2.3, 2.5, 3.0}) {
        for (const int level : {5, 10, 20, 40, 60, 100}) {
            const double hit = damage(base, gain, level, level, stage, stage, 5, 1);
            // Allows a hit of 42 at most, since 170 / 42 is just over 4 and 170 / 43 is below it.
            // The minimum hit of 25 gives 6.8, inside the upper limit.
            EXPECT_GE(170 / hit, 4) << level;
            EXPECT_LE(170 / hit, 7) << level;
            // Full POWER ends such a fight in two or three hits, never one.
            const double strongHit = damage(base, gain, level, level, stage, stage, 5, 2.5);
            EXPECT_LT(strongHit, 170) << level;
            // Caps the strong hit at 113: 170 / 113 is just above 1.5, and 114 would fall below.
            EXPECT_GE(170 / strongHit, 1.5) << level;
        }
    }
    // A stronger stage and a higher level both hit harder.
    EXPECT_GT(damage(base, gain, 20, 20, 3.0, 2.5, 5, 1), damage(base, gain, 20, 20, 2.5, 2.5, 5, 1));
    // Results are whole numbers with a minimum of 25, so two more levels must add at least a full
    // point and lift the hit above that minimum.
    EXPECT_GT(damage(base, gain, 22, 20, 3.0, 3.0, 5, 1), damage(base, gain, 20, 20, 3.0, 3.0, 5, 1));
}

TEST_F(StatRecords, SharedRecordsDifferOnlyWhereTheyAreOwn)
{
    // rubrosk has quivlet's base but gains of its own.
    EXPECT_EQ(m_catalogue.findBaseStats("rubroskStats"), nullptr);
    ASSERT_NE(m_catalogue.findLevelGain("rubroskLevelAdd"), nullptr);
    EXPECT_NE(m_catalogue.findLevelGain("rubroskLevelAdd")->power,
              m_catalogue.findLevelGain("quivletLevelAdd")->power);
    // A variant has a base of its own and its base creature's gains.
    EXPECT_NE(m_catalogue.findBaseStats("morthAvelStats"), nullptr);
    // The missing entry is intended: totalAt takes morthAvel's gains from iroNvaunt.
    EXPECT_EQ(m_catalogue.findLevelGain("morthAvelLevelAdd"), nullptr);
}

} // namespace
