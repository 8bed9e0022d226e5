/*
 * Checks the layout tables, which map creature keys to scales and positions, in three passes:
 * which keys each table holds, what range its values keep to, and a few exact values. The
 * catalogue serves only the first pass, as the source of the creature keys that the tables must
 * match.
 */
#include "game/home/CreatureCatalogue.hpp"
#include "game/home/LayoutTables.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::lookUp;

class LayoutTablesTest : public ::testing::Test {
protected:
    game::SheetRegistry m_sheets;
    game::CreatureCatalogue m_catalogue = game::buildCreatureCatalogue(m_sheets);
    game::LayoutTables m_layout = game::buildLayoutTables();
};

TEST_F(LayoutTablesTest, TablesCoverTheCreaturesTheirReadersAsk)
{
    const std::set<std::string> eggs = {"ostraVineEgg", "quenlipEgg", "dravolleEgg",
                                        "tobriskEgg",   "smerloEgg",  "falquinEgg"};
    // Each table is paired with the keys it must lack. The stats card tables have no ostraVineEgg,
    // and battleX has no eggs, which leaves it 63 of the 69 creatures.
    const std::pair<const game::LayoutTables::Table*, std::set<std::string>> tables[] = {
        {&m_layout.creatureScale, {}},
        {&m_layout.homeY, {}},
        {&m_layout.statsCardScale, {"ostraVineEgg"}},
        {&m_layout.statsCardY, {"ostraVineEgg"}},
        {&m_layout.statsCardX, {"ostraVineEgg"}},
        {&m_layout.battleX, eggs},
    };
    for (const auto& [table, lacking] : tables) {
        std::set<std::string> expected;
        for (const auto& key : m_catalogue.allCreatures) {
            if (lacking.count(key) == 0) {
                expected.insert(key);
            }
        }
        std::set<std::string> keys;
        for (const auto& [key, value] : *table) {
            keys.insert(key);
        }
        // Equal sets rule out a missing creature as well as a key that belongs to none.
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(lookUp(*table, "nothing"), std::nullopt);
    }
}

TEST_F(LayoutTablesTest, ValuesStayInTheirRanges)
{
    for (const auto& [key, scale] : m_layout.creatureScale) {
        EXPECT_GE(scale, 1) << key;
        EXPECT_LE(scale, 2.3) << key;
    }
    for (const auto& [key, scale] : m_layout.statsCardScale) {
        EXPECT_GE(scale, 0.6) << key;
        EXPECT_LE(scale, 1.5) << key;
    }
    for (const auto& [key, x] : m_layout.battleX) {
        EXPECT_GE(x, 105.5) << key;
        EXPECT_LE(x, 300) << key;
    }
    // flarrowen alone stands above the centre; dravolle lowest.
    for (const auto& [key, y] : m_layout.homeY) {
        // Y grows downwards, so a value above kHomeCentreY is lower on the screen.
        if (key != "flarrowen") {
            EXPECT_GT(y, game::kHomeCentreY) << key;
        }
        EXPECT_LE(y, 741) << key;
    }
}

TEST_F(LayoutTablesTest, SpotValues)
{
    EXPECT_EQ(lookUp(m_layout.homeY, "flarrowen"), 476);
    EXPECT_EQ(lookUp(m_layout.homeY, "dravolle"), 741);
    EXPECT_EQ(lookUp(m_layout.homeY, "pyrondel"), 706);
    EXPECT_EQ(lookUp(m_layout.homeY, "quenlipEgg"), 676);
    EXPECT_EQ(lookUp(m_layout.creatureScale, "quenlipEgg"), 1.3);
    EXPECT_EQ(lookUp(m_layout.statsCardX, "pyrondel"), 590);
    EXPECT_EQ(lookUp(m_layout.statsCardY, "pyrondel"), 440);
    EXPECT_EQ(lookUp(m_layout.statsCardScale, "pyrondel"), 1.5);
    EXPECT_EQ(lookUp(m_layout.statsCardX, "falquinEgg"), 440);
    // This and the 300 of flarrowen are the exact ends of the battleX range tested above, so
    // moving either creature outwards breaks that test too.
    EXPECT_EQ(lookUp(m_layout.battleX, "dravolle"), 105.5);
    EXPECT_EQ(lookUp(m_layout.battleX, "clikkard"), 178.5);
    EXPECT_EQ(m_layout.getXOppLocation("flarrowen"), 300);
    // An egg has no battle position, and the look-up reports that as an empty result instead of a
    // default number.
    EXPECT_EQ(m_layout.getXOppLocation("quenlipEgg"), std::nullopt);
    // Called without a key, the method hands out the table itself; comparing addresses proves it
    // is no copy.
    EXPECT_EQ(&m_layout.getXOppLocation(), &m_layout.battleX);
    EXPECT_EQ(lookUp(m_layout.statsCardY, "ostraVineEgg"), std::nullopt);
}

} // namespace
